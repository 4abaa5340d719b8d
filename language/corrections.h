// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word meant by a text that neither list has, nor its base form: typed in another
// Esperanto notation (chambro, c^ambro, cambro for ĉambro), German without umlauts or with
// the other s (Muenchen, Schloß), or slightly misspelt (Wörterbch). A guess counts only
// where it names a headword, so a wrong guess never shows.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base_forms.h"
#include "dictionary.h"
#include "near_misses.h"
#include "word_list.h"

namespace brivelo {

struct Correction {
    enum class Kind {
        Notation,  // another way of writing the Esperanto letters
        Umlaut,    // German umlauts spelt out, ß and ss
        Distance,  // the nearest headword by a slip of one or two letters
    };
    Direction list = Direction::EspaDeut;  // the list of the word's language
    std::string headword;                  // as that list writes it: cxambro
    Kind kind = Kind::Notation;
    std::string shown;      // the word as the Enter line shows it: ĉambro
    std::string_view rule;  // where the corrected word's base form is the headword, what
                            // was undone; else empty
};

// Resolves a candidate in one list: the headword it is, or failing that the headword of
// its base form, as a base form (an empty rule for the headword itself); nothing where
// neither is a headword of that list.
using CandidateResolver =
    std::function<std::optional<BaseForm>(Direction list, std::string_view candidate)>;

class Corrections {
  public:
    // Keeps references to both lists; the near-miss index is built here, once.
    Corrections(const WordList& espa, const WordList& deut);

    // The first candidate the resolver accepts, trying in this order:
    //  1. Esperanto notations (not for a text with ä ö ü ß), in the Esperanto list;
    //  2. German umlaut and ß spellings (not for a text with ĉ ĝ ĥ ĵ ŝ ŭ), in the German list;
    //  3. the nearest headword of either list: at most one edit for a text of up to four
    //     letters, two beyond; of equally near ones the first in its list's order, and
    //     between the lists the German one where the text has ä ö ü ß or starts with a
    //     capital as German nouns do, else the Esperanto one.
    // Nothing for an empty text, or for one that either list resolves as it stands.
    std::optional<Correction> Find(std::string_view text, const CandidateResolver& resolve) const;

    // The most edits a near miss of the text may be away.
    static int MaxDistance(std::string_view text);

  private:
    std::optional<Correction> Nearest(std::string_view text) const;

    const WordList& espa_;
    const WordList& deut_;
    NearMisses espaNear_;
    NearMisses deutNear_;
};

}  // namespace brivelo
