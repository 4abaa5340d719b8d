// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headwords of one list nearest to a misspelt text, counted in edits of one letter:
// an insertion, a deletion, a substitution or two neighbours swapped (optimal string
// alignment, each part of the text edited at most once). Letters compare without regard
// to case; x-notation counts as the one letter it stands for.
//
// The headwords are kept folded and sorted, which makes them a trie without pointers: the
// distance table of a prefix serves every headword that starts with it, and a prefix
// already too far off skips all of them at once. With 500,000 headwords a look-up visits
// some thousands of prefixes instead of every headword.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "word_list.h"

namespace brivelo {

// Longer headwords and texts take no part: a typing slip is looked for in words, and the
// distance table stays small.
inline constexpr std::size_t kMaxNearMissLetters = 64;

// The text's letters as the index compares them: code points (each byte of broken UTF-8
// one of its own), small letters, and with readXNotation cx ... ux as ĉ ... ŭ.
std::u32string FoldedLetters(std::string_view text, bool readXNotation);

class NearMisses {
  public:
    // readXNotation: the list writes Esperanto letters in x-notation.
    NearMisses(const WordList& list, bool readXNotation);

    struct Match {
        std::int32_t entry;  // index into the list
        int distance;
    };
    // The nearest headword at most maxDistance edits away; of equally near ones the first
    // in the list's order.
    std::optional<Match> Nearest(std::string_view text, int maxDistance) const;

    std::size_t Size() const { return entries_.size(); }

  private:
    std::u32string_view Word(std::size_t i) const {
        return {letters_.data() + starts_[i], starts_[i + 1] - starts_[i]};
    }
    std::optional<Match> Search(const std::u32string& text, int maxDistance) const;

    bool readXNotation_;
    std::u32string letters_;             // the folded headwords, sorted, one after another
    std::vector<std::uint32_t> starts_;  // where each begins; one more at the end
    std::vector<std::int32_t> entries_;  // the entry each came from (the first of equals)
};

}  // namespace brivelo
