// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search: the typed text, without the white space around it, rewritten into x-notation
// and looked up in both lists.

#include <cstdint>
#include <string>
#include <string_view>

#include "word_list.h"

namespace brivelo {

// ĉ ĝ ĥ ĵ ŝ ŭ and their capitals become cx gx hx jx sx ux / Cx Gx Hx Jx Sx Ux.
std::string ToXNotation(std::string_view text);

// The text without the spaces, tabs and line breaks around it: a selection with its space
// or a pasted line with its line end is the same question as the word alone.
std::string_view WithoutSurroundingSpace(std::string_view text);

// What the search looks the typed text up with: without the white space around it, in
// x-notation. The field keeps what was typed.
std::string SearchText(std::string_view typed);

// The look-up index clamped to the last entry (-1 for an empty list).
std::int32_t SearchCursor(const WordList& list, std::string_view xText);

}  // namespace brivelo
