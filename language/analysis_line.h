// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Enter line of a word analysis: the parts, then each part's entry with its first
// translation, "ek·prov·as = ek~ Beginn + provi versuchen + ~as Präsens". Where the line
// would be longer than there is room for, the translations are shortened, never the parts.

#include <cstddef>
#include <limits>
#include <string>

#include "word_analysis.h"

namespace brivelo {

inline constexpr std::string_view kPartSeparator = "·";

// maxChars counts characters, not bytes.
std::string AnalysisLine(const WordAnalysis& analysis,
                         std::size_t maxChars = std::numeric_limits<std::size_t>::max());

}  // namespace brivelo
