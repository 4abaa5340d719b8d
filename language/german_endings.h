// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The German noun and adjective endings the spelling dictionary's stemmer does not undo
// reliably (Katzen, Augen, Äpfel, Tage, schöneren, größten, besten), as one table of rules.
// Each rule takes an ending off, puts the last umlaut back to its vowel where it says so,
// and names what it undid for the Enter line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brivelo::german {

inline constexpr std::string_view kPluralName = "Plural / pluralo";
inline constexpr std::string_view kGenitiveName = "Genitiv / genitivo";
inline constexpr std::string_view kDeclensionName = "Beugung / fleksio";
inline constexpr std::string_view kComparativeName = "Komparativ / komparativo";
inline constexpr std::string_view kSuperlativeName = "Superlativ / superlativo";

enum class WordClass { Noun, Adjective };

struct EndingCandidate {
    std::string text;  // a noun with a capital, an adjective in small letters
    WordClass wordClass;
    std::string_view rule;
};

// The letters of the longest ending the rules take off (all endings are ASCII).
std::size_t LongestEndingLetters();

// Every reading the rules give, nouns first for a word with a capital, adjectives first
// for one without; without duplicates and without the word itself.
std::vector<EndingCandidate> EndingCandidates(std::string_view word);

}  // namespace brivelo::german
