// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Large, realistic dictionary files for measuring: word-like headwords (German with
// umlauts and ß, Esperanto in x-notation), affix entries, multi-word phrases, translation
// lists, mixed case and a few duplicates. The same seed gives the same lines.

#include <cstdint>
#include <string>
#include <vector>

namespace brivelo::bench {

enum class Language { Esperanto, Deutsch };

std::vector<std::string> SyntheticLines(Language language, std::size_t count, std::uint32_t seed);

// The lines as the text of a file, each ended by LF.
std::string JoinLines(const std::vector<std::string>& lines);

// The lines in the dictionary order of the current locale.
std::vector<std::string> InDictionaryOrder(const std::vector<std::string>& lines);

}  // namespace brivelo::bench
