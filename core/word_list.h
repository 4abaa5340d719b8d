// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word list: the entry lines of one dictionary file, in one text arena.
//
// Entries are raw byte strings (never validated). Reading an entry outside
// 0..Count()-1 throws ListIndexError with the message "List index (%d) out of bounds".

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text_buffer.h"

namespace brivelo {

class ListIndexError : public std::out_of_range {
  public:
    explicit ListIndexError(std::int64_t index);
};

class WordList {
  public:
    WordList() = default;
    // Entries are copied into the list's own arena, in the given order.
    explicit WordList(const std::vector<std::string>& lines);
    // Splits a whole text into lines.
    static WordList FromText(std::string_view text);
    // Takes over a buffer and splits its bytes from position begin on, without copying.
    static WordList FromBuffer(TextBuffer text, std::size_t begin);

    std::int32_t Count() const { return static_cast<std::int32_t>(spans_.size()); }
    bool Empty() const { return spans_.empty(); }
    std::string_view Entry(std::int32_t index) const;
    // Entry access without the bounds check, for the hot loops that already know the bounds.
    std::string_view EntryUnchecked(std::int32_t index) const {
        const Span& s = spans_[static_cast<std::size_t>(index)];
        return {text_.data() + s.offset, s.length};
    }

    bool Sorted() const { return sorted_; }
    void MarkSorted() { sorted_ = true; }

    // Puts the entries in the given order: order[i] is the old index of the new entry i.
    void Reorder(const std::vector<std::uint32_t>& order);

  private:
    struct Span {
        std::size_t offset;
        std::size_t length;
    };
    TextBuffer text_;
    std::vector<Span> spans_;
    bool sorted_ = false;
};

}  // namespace brivelo
