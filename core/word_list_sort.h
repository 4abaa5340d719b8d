// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sort of a word list into the dictionary order (dictionary_order.h): a list already
// in order is only checked, any other is merge-sorted over cached headword forms.

#include "word_list.h"

namespace brivelo {

// Sorts the entries and marks the list sorted, so that it can be searched.
void SortWordList(WordList& list);

}  // namespace brivelo
