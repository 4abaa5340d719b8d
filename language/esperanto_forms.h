// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Esperanto grammar as rules on the endings of one word: which dictionary forms an
// inflected word may come from. The rules only strip and append ASCII endings, so a
// candidate keeps the letters the user wrote (ĉ stays ĉ, cx stays cx).

#include <string>
#include <string_view>
#include <vector>

namespace brivelo {

struct EsperantoCandidate {
    std::string text;
    // True where only inflection was undone (case, number, tense); false where the word
    // class changes (rapide -> rapida) or a participle becomes its verb, which are
    // guesses of a lower rank.
    bool inflection;
    // What was undone, for the Enter line: "Vergangenheit / pasinteco".
    std::string_view rule;
};

// Most likely first, without duplicates and without the word itself. Endings match in
// any case; appended endings follow the case of the letter before them.
std::vector<EsperantoCandidate> EsperantoCandidates(std::string_view word);

}  // namespace brivelo
