// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spellings a typed word may stand for where people type without the letters the
// dictionary uses: Esperanto in h-notation, with carets, apostrophes or combining marks, or
// without diacritics at all; German without umlauts, or with ß and ss the other way round.
// Each list is bounded, in the order the corrections try it, and never holds the word
// itself. The variants write Esperanto letters as letters (ĉ), never in x-notation.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brivelo {

// A word has at most this many places that may or may not be meant as another letter
// (2^8 variants); places after these stay as typed.
inline constexpr std::size_t kMaxSpellingPlaces = 8;

// In this order: the h-notation read as letters, the most letters first (whoever writes
// ch for ĉ writes every ĉ so; a literal gh as in flughaveno is the exception); then carets,
// apostrophes and combining marks read as letters (one variant); then plain c g h j s and
// the u of au/eu given their diacritics, the fewest first (most plain letters are meant).
std::vector<std::string> EsperantoNotationVariants(std::string_view word);

// ae oe ue (Ae, AE ...) read as ä ö ü, ss as ß and ß as ss, case kept; the fewest changes
// first.
std::vector<std::string> GermanSpellingVariants(std::string_view word);

}  // namespace brivelo
