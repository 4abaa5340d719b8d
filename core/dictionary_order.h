#pragma once
// The dictionary order: both texts upper-cased in the current locale, NUL read as a
// space, then collated with strcoll. Sorting and the halving look-up use it.

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "word_list.h"

namespace brivelo {

class UnsortedListError : public std::logic_error {
  public:
    UnsortedListError() : std::logic_error("Cannot use find on unsorted list") {}
};

// -1, 0 or 1.
int CompareDictionaryText(std::string_view a, std::string_view b);

void SortWordList(WordList& list);

struct FindResult {
    bool found;
    std::int32_t index;
};
// Index of an equal entry, or of the first entry that sorts after the text.
FindResult FindEntry(const WordList& list, std::string_view text);

}  // namespace brivelo
