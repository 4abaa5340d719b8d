#include "word_list.h"

#include <string>

namespace brivelo {

namespace {

std::string IndexMessage(std::int64_t index) {
    return "List index (" + std::to_string(index) + ") out of bounds";
}

}  // namespace

ListIndexError::ListIndexError(std::int64_t index) : std::out_of_range(IndexMessage(index)) {}

WordList::WordList(const std::vector<std::string>& lines) {
    std::size_t total = 0;
    for (const std::string& line : lines) total += line.size();
    text_.reserve(total);
    spans_.reserve(lines.size());
    for (const std::string& line : lines) {
        spans_.push_back({text_.size(), line.size()});
        text_ += line;
    }
}

WordList WordList::FromText(std::string text) {
    WordList list;
    list.text_ = std::move(text);
    const char* data = list.text_.data();
    const std::size_t size = list.text_.size();
    std::size_t start = 0;
    while (start < size) {
        std::size_t end = start;
        while (end < size && data[end] != '\n' && data[end] != '\r') ++end;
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
    for (std::uint32_t old : order) reordered.push_back(spans_[old]);
    spans_ = std::move(reordered);
}

}  // namespace brivelo
