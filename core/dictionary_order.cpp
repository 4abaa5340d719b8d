// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary_order.h"

#include <string>

#include "collation_form.h"
#include "entry_line.h"
#include "upper_case.h"

namespace brivelo {

namespace {

int Sign(int value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

}  // namespace

int CompareDictionaryText(std::string_view a, std::string_view b) {
    const UpperCaser caser;
    return Sign(Collator()(CollationForm(caser, a).c_str(), CollationForm(caser, b).c_str()));
}

int CompareEntries(std::string_view a, std::string_view b) {
    const int c = CompareDictionaryText(Headword(a), Headword(b));
    return c != 0 ? c : CompareDictionaryText(a, b);
}

FindResult FindEntry(const WordList& list, std::string_view text) {
    if (!list.Sorted()) throw UnsortedListError();
    // The text's form is made once; each probed headword's form reuses one buffer.
    const UpperCaser caser;
    const Collator collate;
    const std::string textForm = CollationForm(caser, text);
    std::string headForm;
    std::int32_t left = 0;
    std::int32_t right = list.Count() - 1;
    // The answer is the last probe whose headword did not sort before the text, so that
    // probe's comparison tells whether the headword is equal.
    bool found = false;
    while (left <= right) {
        const std::int32_t middle = left + (right - left) / 2;
        headForm.clear();
        AppendCollationForm(caser, Headword(list.EntryUnchecked(middle)), headForm);
        const int c = collate(textForm.c_str(), headForm.c_str());
        if (c > 0) {
            left = middle + 1;
        } else {
            right = middle - 1;
            found = c == 0;
        }
    }
    return {found, left};
}

FindResult FindHeadword(const WordList& list, std::string_view text) {
    const FindResult first = FindEntry(list, text);
    if (!first.found) return first;
    for (std::int32_t i = first.index; i < list.Count(); ++i) {
        const std::string_view headword = Headword(list.EntryUnchecked(i));
        if (headword == text) return {true, i};
        if (CompareDictionaryText(headword, text) != 0) break;
    }
    return first;
}

}  // namespace brivelo
