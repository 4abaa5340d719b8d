// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_buffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>

namespace brivelo {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

// Where the system has no transparent huge pages the block works the same. A large file
// then costs a few hundred page faults instead of a few hundred thousand.
void AdviseHugePages(void* bytes, std::size_t size) {
    if (size < 2 * kHugePage) return;
    const auto start = reinterpret_cast<std::uintptr_t>(bytes);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + size) & ~(kHugePage - 1);
    if (last > first) {
        (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
}

TextBuffer::TextBuffer(std::size_t capacity)
    : bytes_(new char[capacity == 0 ? 1 : capacity]), capacity_(capacity) {
    AdviseHugePages(bytes_.get(), capacity_);
}

TextBuffer TextBuffer::CopyOf(std::string_view text) {
    TextBuffer buffer(text.size());
    if (!text.empty()) std::memcpy(buffer.data(), text.data(), text.size());
    buffer.SetSize(text.size());
    return buffer;
}

void TextBuffer::Grow(std::size_t capacity) {
    if (capacity <= capacity_) return;
    TextBuffer larger(capacity);
    if (size_ != 0) std::memcpy(larger.data(), data(), size_);
    larger.SetSize(size_);
    *this = std::move(larger);
}

}  // namespace brivelo
