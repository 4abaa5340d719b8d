// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headwords of one list nearest to a misspelt text, counted in edits of one letter:
// an insertion, a deletion, a substitution or two neighbours swapped (optimal string
// alignment, each part of the text edited at most once). Letters compare without regard
// to case; x-notation counts as the one letter it stands for.
//
// The headwords are kept folded and sorted, which makes them a trie without pointers: the
// distance table of a prefix serves every headword that starts with it, and a prefix
// already too far off skips all of them at once. Two edits would keep too many prefixes
// alive, so they are split: one edit at most in the text's first half (a walk that prunes
// early), or both there and the second half unchanged, found among the headwords sorted by
// their endings. With 500,000 headwords a look-up visits thousands of prefixes, not every
// headword.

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
    static constexpr int kNoSplit = -1;
    // The walk over the sorted headwords; until column oneEditUntil of the text (unless
    // kNoSplit) a path may have made one edit at most.
    std::optional<Match> Walk(const std::u32string& text, int maxDistance, int oneEditUntil) const;
    // Headwords that end in the text's letters from half on, and whose start is at most two
    // edits from the text's start.
    void Endings(const std::u32string& text, std::size_t half, std::optional<Match>& best) const;
    // Takes the word where it is nearer than the best so far, or as near and first in the
    // list.
    void Keep(std::optional<Match>& best, std::size_t word, int distance) const;

    bool readXNotation_;
    std::u32string letters_;               // the folded headwords, sorted, one after another
    std::vector<std::uint32_t> starts_;    // where each begins; one more at the end
    std::vector<std::int32_t> entries_;    // the entry each came from (the first of equals)
    std::vector<std::uint32_t> byEnding_;  // the words sorted by their letters read backwards
};

}  // namespace brivelo
