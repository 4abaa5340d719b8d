// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How Esperanto is written, once: the six letters with a circumflex or breve and the
// x-notation the dictionary files use for them, the other ways people type those letters
// (h-notation, caret, apostrophe, combining marks, none at all), the apostrophe that
// stands for an elided ending (hom', l'), and the mark that writes an affix on its own
// (mal~, ~eg~, ~o). The search rewrites typed letters with these; the language library
// builds on them.

#include <span>
#include <string>
#include <string_view>

namespace brivelo::esperanto {

struct SpecialLetter {
    std::string_view letter;  // "ĉ": two bytes of UTF-8
    std::string_view x;       // "cx"
    char base;                // 'c': the letter without its diacritic
};

// ĉ ĝ ĥ ĵ ŝ ŭ and their capitals.
std::span<const SpecialLetter> SpecialLetters();

// The letter that follows a base letter in x-notation.
inline constexpr char kXMark = 'x';
// The affix mark: a prefix is written "mal~", a suffix "~eg~", an ending "~o".
inline constexpr std::string_view kAffixMark = "~";

// The special letter a base letter takes with its diacritic: 'c' -> ĉ, 'U' -> Ŭ; null for
// any other character.
const SpecialLetter* WithDiacritic(char base);

// The other notations, for a text that is no headword as typed.
// h-notation: ĉ ĝ ĥ ĵ ŝ written ch gh hh jh sh (the h in either case); ŭ has no h-form and
// is written u, which in Esperanto stands only in aŭ and eŭ.
inline constexpr char kHMark = 'h';
// The caret before or after the base letter: c^, ^c.
inline constexpr char kCaret = '^';
// The apostrophe after the base letter: c' (see IsApostrophe).
// A base letter with a combining circumflex (U+0302) or breve (U+0306).
inline constexpr std::string_view kCombiningCircumflex = "\xCC\x82";
inline constexpr std::string_view kCombiningBreve = "\xCC\x86";
// Whether ŭ may stand after this letter: a, e and their capitals (aŭ, eŭ).
bool TakesBreveAfter(char letter);

// The letters back from x-notation: "cxambro" -> "ĉambro", "CX" -> "Ĉ"; for showing a
// headword as the user would write it.
std::string FromXNotation(std::string_view text);
// Whether the text writes one of the special letters in x-notation.
bool HasXNotation(std::string_view text);

// The straight and the typographic apostrophe.
bool IsApostrophe(std::string_view text);
// The apostrophe the text starts with, or an empty view.
std::string_view LeadingApostrophe(std::string_view text);
// The apostrophe the text ends with, or an empty view.
std::string_view TrailingApostrophe(std::string_view text);

// Whether the text holds one of the special letters (then it is Esperanto).
bool HasSpecialLetter(std::string_view text);

}  // namespace brivelo::esperanto
