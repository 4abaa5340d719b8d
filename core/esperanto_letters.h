// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Esperanto text as a reader wants it on screen and in a pasted text: the x-notation of
// the word lists (cxambro) written with the real letters (ĉambro). For showing and
// copying only; searching, order and landing go on reading the lists as written.

#include <string>
#include <string_view>

namespace brivelo {

// Each x-notation pair (cx, Cx, cX, CX, ..., ux, Ux, uX, UX) as its letter, as
// esperanto::FromXNotation reads it; every other byte stays. Each pair and its letter are
// two bytes of UTF-8, so the text keeps its length: a text cut to a number of bytes is
// converted first, then cut.
std::string WithEsperantoLetters(std::string_view xNotation);

}  // namespace brivelo
