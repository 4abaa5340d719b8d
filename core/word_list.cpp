// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_list.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace brivelo {

namespace {

std::size_t CountByte(const char* data, std::size_t from, std::size_t size, char c) {
    std::size_t n = 0;
    while (from < size) {
        const void* hit = std::memchr(data + from, c, size - from);
        if (hit == nullptr) break;
        ++n;
        from = static_cast<std::size_t>(static_cast<const char*>(hit) - data) + 1;
    }
    return n;
}

// The next position of one line-break byte, found with memchr and remembered until the
// split has passed it, so that a file of only CR (or only LF) stays one linear scan.
class BreakFinder {
  public:
    BreakFinder(const char* data, std::size_t size, char c) : data_(data), size_(size), c_(c) {}
    std::size_t NextFrom(std::size_t from) {
        if (next_ < from || !found_) {
            const void* hit = std::memchr(data_ + from, c_, size_ - from);
            next_ = hit == nullptr
                        ? size_
                        : static_cast<std::size_t>(static_cast<const char*>(hit) - data_);
            found_ = true;
        }
        return next_;
    }

  private:
    const char* data_;
    std::size_t size_;
    char c_;
    std::size_t next_ = 0;
    bool found_ = false;
};

std::string IndexMessage(std::int64_t index) {
    return "List index (" + std::to_string(index) + ") out of bounds";
}

}  // namespace

ListIndexError::ListIndexError(std::int64_t index) : std::out_of_range(IndexMessage(index)) {}

WordList::WordList(const std::vector<std::string>& lines) {
    std::size_t total = 0;
    for (const std::string& line : lines) total += line.size();
    text_ = TextBuffer(total);
    spans_.reserve(lines.size());
    std::size_t at = 0;
    for (const std::string& line : lines) {
        if (!line.empty()) std::memcpy(text_.data() + at, line.data(), line.size());
        spans_.push_back({at, line.size()});
        at += line.size();
    }
    text_.SetSize(at);
}

WordList WordList::FromText(std::string_view text) {
    return FromBuffer(TextBuffer::CopyOf(text), 0);
}

WordList WordList::FromBuffer(TextBuffer text, std::size_t begin) {
    WordList list;
    list.text_ = std::move(text);
    const char* data = list.text_.data();
    const std::size_t size = list.text_.size();
    // Counting the breaks first sizes the line table once (it is a large part of the
    // memory of a big list). Files end their lines with LF, CR LF or CR, so the larger
    // count is right for all three; mixed line ends merely let the table grow.
    list.spans_.reserve(
        std::max(CountByte(data, begin, size, '\n'), CountByte(data, begin, size, '\r')) + 1);
    BreakFinder lf(data, size, '\n');
    BreakFinder cr(data, size, '\r');
    std::size_t start = begin;
    while (start < size) {
        std::size_t end = std::min(lf.NextFrom(start), cr.NextFrom(start));
        list.spans_.push_back({start, end - start});
        // One CR, then one LF: CR LF, LF and CR each end one line; LF CR ends two.
        if (end < size && data[end] == '\r') ++end;
        if (end < size && data[end] == '\n') ++end;
        start = end;
    }
    return list;
}

std::string_view WordList::Entry(std::int32_t index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return EntryUnchecked(index);
}

void WordList::Reorder(const std::vector<std::uint32_t>& order) {
    std::vector<Span> reordered;
    reordered.reserve(order.size());
    // The old places are scattered: start their reads a few entries early.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + kAhead < order.size()) __builtin_prefetch(&spans_[order[i + kAhead]]);
        reordered.push_back(spans_[order[i]]);
    }
    spans_ = std::move(reordered);
}

}  // namespace brivelo
