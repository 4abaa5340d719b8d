// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dictionary order. Two texts compare upper-cased in the current locale, NUL read as
// a space, collated with strcoll. Entries compare by their headwords first and by their
// whole lines only where the headwords are equal: most locales' collation passes over
// spaces and punctuation at first, so whole lines would let the translation text decide
// where a headword stands, and a typed headword would not land on its own entry.

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "word_list.h"
// Some callers still reach the sort through this header.

namespace brivelo {

class UnsortedListError : public std::logic_error {
  public:
    UnsortedListError() : std::logic_error("Cannot use find on unsorted list") {}
};

// -1, 0 or 1.
int CompareDictionaryText(std::string_view a, std::string_view b);
// Headwords first, whole lines to break a tie; -1, 0 or 1.
int CompareEntries(std::string_view a, std::string_view b);

struct FindResult {
    bool found;
    std::int32_t index;
};
// Index of the first entry whose headword does not sort before the text (the count when
// there is none); found when that headword compares equal to the text.
FindResult FindEntry(const WordList& list, std::string_view text);
// As FindEntry, but among the headwords equal to the text the one written byte for byte
// like it, where there is one: the verb sprechen rather than the noun Sprechen before it.
FindResult FindHeadword(const WordList& list, std::string_view text);

}  // namespace brivelo
