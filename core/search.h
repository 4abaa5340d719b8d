// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search: the typed text rewritten into x-notation and looked up in both lists.

#include <cstdint>
#include <string>
#include <string_view>

#include "word_list.h"

namespace brivelo {

// ĉ ĝ ĥ ĵ ŝ ŭ and their capitals become cx gx hx jx sx ux / Cx Gx Hx Jx Sx Ux.
std::string ToXNotation(std::string_view text);

// The look-up index clamped to the last entry (-1 for an empty list).
std::int32_t SearchCursor(const WordList& list, std::string_view xText);

}  // namespace brivelo
