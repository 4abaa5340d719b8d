// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How German is written, once: the umlauts with their capitals, the vowels they come from
// and their spelling without umlauts (ä, Ä, a, ae), and the sharp s with its spelling ss,
// which the spelling reform also made the right one after a short vowel (Schloß, Schloss).

#include <span>
#include <string>
#include <string_view>

namespace brivelo::german {

struct Umlaut {
    std::string_view small;              // "ä"
    std::string_view capital;            // "Ä"
    std::string_view vowel;              // "a"
    std::string_view spelledOut;         // "ae", where a keyboard has no umlauts
    std::string_view capitalSpelledOut;  // "Ae"
    std::string_view shoutedSpelledOut;  // "AE", in a word of capitals
};
std::span<const Umlaut> Umlauts();

inline constexpr std::string_view kSharpS = "ß";
inline constexpr std::string_view kSharpSSpelledOut = "ss";

// Small letters for ASCII and the umlauts; everything else stays.
std::string LowerGerman(std::string_view word);
// Small letters with the umlauts undone, so that Häuser and Haus share their start.
std::string FoldedGerman(std::string_view word);
// The word in small letters with its last umlaut put back to its vowel (Bäume -> Baume),
// or nothing where it has none.
std::string WithoutLastUmlaut(std::string_view word);
// The first letter a capital (ASCII or an umlaut), the rest as it is: taschen -> Taschen.
std::string CapitalizedGerman(std::string_view word);
bool StartsWithCapital(std::string_view word);
// Whether the text holds an umlaut or ß (then it is German).
bool HasGermanLetter(std::string_view text);

}  // namespace brivelo::german
