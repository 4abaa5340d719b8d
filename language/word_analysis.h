// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word that no list holds, explained by its parts: an Esperanto word by its roots,
// affixes and endings, a German compound by its members. The parts' forms, joined, give
// the word exactly as it was typed.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "dictionary.h"

namespace brivelo {

struct AnalysisPart {
    std::string form;  // this part of the word as typed
    std::optional<std::string>
        headword;             // the entry that explains it; none for a German linking element
    std::string translation;  // that entry's translation
};

struct WordAnalysis {
    Direction list = Direction::EspaDeut;  // the list whose language the word is in
    std::vector<AnalysisPart> parts;
    std::string landing;  // the longest listed word the analysis contains, in that list
};

}  // namespace brivelo
