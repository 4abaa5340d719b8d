// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A German compound explained by its members, each a headword of the German list:
// Manteltaschen = Mantel + Tasche, Arbeitsplatz = Arbeit + s + Platz, Schreibtisch =
// schreiben + Tisch, himmelblau = Himmel + blau. The last member may be inflected (its base
// form is the headword: Obstbäume = Obst + Baum), the first may be a verb stem standing for
// its infinitive, and a linking element may stand between two members. A word that does
// not split into members entirely, or that is one member alone, has no analysis.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "word_analysis.h"
#include "word_list.h"

namespace brivelo {

class GermanCompounds {
  public:
    // The German headword a word is an inflected form of (Taschen -> Tasche), or nothing.
    using BaseFormOf = std::function<std::optional<std::string>(std::string_view)>;

    // Shorter members are mostly function words and abbreviations, which would let almost
    // any word fall apart into fragments.
    static constexpr std::size_t kMinimumMemberLetters = 3;

    // No German word is longer; a longer text (a paste) is no compound, and its analysis
    // would cost time in proportion to the square of its length.
    static constexpr std::size_t kLongestWordLetters = 100;

    // The list must be sorted; it and the callback must outlive this object.
    GermanCompounds(const WordList& deutsch, BaseFormOf baseForm);

    std::optional<WordAnalysis> Of(std::string_view word) const;

  private:
    const WordList& deutsch_;
    BaseFormOf baseForm_;
};

}  // namespace brivelo
