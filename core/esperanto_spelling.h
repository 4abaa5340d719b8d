// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How Esperanto is written, once: the six letters with a circumflex or breve and the
// x-notation the dictionary files use for them, the apostrophe that stands for an elided
// ending (hom', l'), and the mark that writes an affix on its own (mal~, ~eg~, ~o). The
// search rewrites typed letters with these; the language library builds on them.

#include <span>
#include <string>
#include <string_view>

namespace brivelo::esperanto {

struct SpecialLetter {
    std::string_view letter;  // "ĉ": two bytes of UTF-8
    std::string_view x;       // "cx"
};

// ĉ ĝ ĥ ĵ ŝ ŭ and their capitals.
std::span<const SpecialLetter> SpecialLetters();

// The letter that follows a base letter in x-notation.
inline constexpr char kXMark = 'x';
// The affix mark: a prefix is written "mal~", a suffix "~eg~", an ending "~o".
inline constexpr std::string_view kAffixMark = "~";

// The straight and the typographic apostrophe.
bool IsApostrophe(std::string_view text);
// The apostrophe the text ends with, or an empty view.
std::string_view TrailingApostrophe(std::string_view text);

// Whether the text holds one of the special letters (then it is Esperanto).
bool HasSpecialLetter(std::string_view text);

// The special letters for their x-notation (kuragxa -> kuraĝa), to show a headword the way
// the user writes.
std::string FromXNotation(std::string_view text);

}  // namespace brivelo::esperanto
