// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes of a whole dictionary file: allocated without zeroing them first (they are
// read over at once), with huge pages asked for where the buffer is large.

#include <cstddef>
#include <memory>
#include <string_view>

namespace brivelo {

// Asks for huge pages for the whole 2 MiB pages inside a large block; only advice.
void AdviseHugePages(void* bytes, std::size_t size);

class TextBuffer {
  public:
    TextBuffer() = default;
    explicit TextBuffer(std::size_t capacity);
    static TextBuffer CopyOf(std::string_view text);

    char* data() { return bytes_.get(); }
    const char* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    std::string_view view() const { return {bytes_.get(), size_}; }

    // At most capacity().
    void SetSize(std::size_t size) { size_ = size; }
    // Keeps the content.
    void Grow(std::size_t capacity);

  private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace brivelo
