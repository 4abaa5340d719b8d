// SPDX-License-Identifier: GPL-3.0-or-later
// The corrections on any bytes: the near-miss index gives the same nearest headword and
// distance as a plain distance table over every headword; a correction names a headword of
// its list and never comes for a text that a list has; the spelling variants are bounded
// and never the text itself.
//
// Input: the first byte picks the locale, the second the most edits; then LF-separated
// texts: the typed text, then the lines of the list (used as both lists).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corrections.h"
#include "dictionary_order.h"
#include "entry_line.h"
#include "fuzz_support.h"
#include "near_misses.h"
#include "reference_distance.h"
#include "search.h"
#include "spelling_variants.h"
#include "word_list.h"
#include "word_list_sort.h"

namespace {

using brivelo::test::ReferenceDistance;

void CheckNearest(const brivelo::WordList& list, std::string_view text, int most, bool x) {
    const std::u32string folded = brivelo::FoldedLetters(text, x);
    std::optional<brivelo::NearMisses::Match> expected;
    if (!folded.empty() && folded.size() <= brivelo::kMaxNearMissLetters) {
        for (std::int32_t i = 0; i < list.Count(); ++i) {
            const std::u32string word = brivelo::FoldedLetters(brivelo::Headword(list.Entry(i)), x);
            if (word.empty() || word.size() > brivelo::kMaxNearMissLetters) continue;
            const int d = ReferenceDistance(word, folded);
            if (d <= most && (!expected || d < expected->distance))
                expected = brivelo::NearMisses::Match{i, d};
        }
    }
    const std::optional<brivelo::NearMisses::Match> found =
        brivelo::NearMisses(list, x).Nearest(text, most);
    BRIVELO_FUZZ_CHECK(found.has_value() == expected.has_value());
    if (!found) return;
    BRIVELO_FUZZ_CHECK(found->distance == expected->distance);
    BRIVELO_FUZZ_CHECK(found->entry == expected->entry);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    brivelo::fuzz::UseLocale(data[0]);
    const int most = data[1] % 4;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::vector<std::string_view> texts = brivelo::fuzz::SplitTexts(rest, 40);
    const std::string_view typed = texts[0];
    std::vector<std::string> lines(texts.begin() + 1, texts.end());

    brivelo::WordList list(lines);
    brivelo::SortWordList(list);
    CheckNearest(list, typed, most, true);
    CheckNearest(list, typed, most, false);

    for (const auto& variants :
         {brivelo::EsperantoNotationVariants(typed), brivelo::GermanSpellingVariants(typed)}) {
        BRIVELO_FUZZ_CHECK(variants.size() < (1u << brivelo::kMaxSpellingPlaces) * 2);
        for (const std::string& v : variants) BRIVELO_FUZZ_CHECK(v != typed);
    }

    // A resolver that knows headwords only.
    const auto resolve = [&list](brivelo::Direction,
                                 std::string_view candidate) -> std::optional<brivelo::BaseForm> {
        if (list.Empty()) return std::nullopt;
        const brivelo::FindResult found =
            brivelo::FindHeadword(list, brivelo::ToXNotation(candidate));
        if (!found.found) return std::nullopt;
        return brivelo::BaseForm{
            std::string(brivelo::Headword(list.Entry(found.index))), std::string(candidate), {}};
    };
    const brivelo::Corrections corrections(list, list);
    const std::optional<brivelo::Correction> c = corrections.Find(typed, resolve);
    if (c) {
        BRIVELO_FUZZ_CHECK(!typed.empty() && !resolve(brivelo::Direction::EspaDeut, typed));
        // A headword of the list, written as the list writes it.
        bool listed = false;
        for (std::int32_t i = 0; i < list.Count() && !listed; ++i)
            listed = brivelo::Headword(list.Entry(i)) == c->headword;
        BRIVELO_FUZZ_CHECK(listed);
    }
    return 0;
}
