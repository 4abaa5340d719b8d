// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An Esperanto word explained by its morphemes, from the Esperanto list alone: roots are the
// list's headwords without their ending (hundo, sana, provi give hund, san, prov), affixes
// the list's affix entries (mal~, ~ul~, ~ej~), words that stand as prefixes the list's
// prepositions, numerals and correlatives (el, kun, du, ĉiu), endings and linking vowels
// the grammar's. Among the ways to cut a word the one a grammar teaches wins: every part
// known and in its place, one root where a compound of two would also fit, affixes split
// off a listed derivation (lern-ej-o), but a root that only looks built kept whole (kolego:
// its German word is the same international word, and Hals, for kolo, has nothing of it).
//
// The index over the list is built once; one analysis then costs a few hundred hash
// look-ups, whatever the size of the list.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "word_analysis.h"
#include "word_list.h"

namespace brivelo {

class EsperantoAnalysis {
  public:
    // The list must outlive the analysis and stay unchanged.
    explicit EsperantoAnalysis(const WordList& espa);

    // The word cut into parts whose forms, joined, give the word as typed (any case, ĉ or
    // x-notation); nothing where it cannot be cut entirely into known parts, or is one part.
    std::optional<WordAnalysis> Of(std::string_view word) const;

    // Where the analysis was built on: a list reloaded since needs a new one.
    const WordList& List() const { return list_; }

    static constexpr std::int32_t kNone = -1;

    // One root's entries: the headword and the ending it is listed with.
    struct RootEntry {
        std::int32_t index;  // in the list
        char ending;         // o, a, e or i
        std::int32_t next;   // the next entry of the same root in roots_, or kNone
    };
    // What a run of letters (lower case, x-notation) can be.
    struct Element {
        std::int32_t prefix = kNone;    // mal~
        std::int32_t suffix = kNone;    // ~ul~
        std::int32_t particle = kNone;  // kun, hieraux, cxiu
        std::int32_t firstRoot = kNone;
        std::uint8_t classes = 0;  // the word classes the root is listed in (WordClass)
    };

  private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Index = std::unordered_map<std::string, std::int32_t, KeyHash, std::equal_to<>>;
    Element& ElementFor(std::string_view key);
    const Element* Find(std::string_view key) const;
    // Whether a German word of one listed root is built on one of another's (Dampfer on
    // Dampf), and whether one is the stem's own international word (Kollege for koleg).
    bool BuiltOn(const Element& word, const Element& root) const;
    // same: the very word (Format for format), else a near one (Kollege for koleg).
    bool Cognate(const Element& word, std::string_view stem, bool same) const;
    std::string_view Translation(std::int32_t root) const;

    const WordList& list_;
    Index index_;  // key -> elements_
    std::vector<Element> elements_;
    std::vector<RootEntry> roots_;
    Index endings_;  // "as" -> the entry ~as
    std::size_t longestKey_ = 0;
};

}  // namespace brivelo
