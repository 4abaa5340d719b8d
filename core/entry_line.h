// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of an entry line: the headword, the separator " ;" (its first occurrence),
// and the translation text. A line without the separator is all headword.

#include <string_view>

namespace brivelo {

inline constexpr std::string_view kEntrySeparator = " ;";

// The bytes before the first " ;", or the whole line.
std::string_view Headword(std::string_view line);
// The headword with the space of the first " ;"; a line without it is shown whole.
std::string_view CellText(std::string_view line);
// Everything behind the ";" of the first " ;"; empty for a line without it.
std::string_view TranslationText(std::string_view line);

}  // namespace brivelo
