// SPDX-License-Identifier: GPL-3.0-or-later
// The word meant by a text typed as people type: what each text must reach, and the texts
// that must stay as they are.
#include "corrections.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dictionary_order.h"
#include "entry_line.h"
#include "near_misses.h"
#include "reference_distance.h"
#include "search.h"
#include "spelling_variants.h"
#include "test_support.h"
#include "word_list_sort.h"

namespace brivelo {
namespace {

using test::operator<<;
using Kind = Correction::Kind;

// Pairs that one notation or spelling tells apart (si, ŝi; Masse, Maße), h-notation that
// is no notation (flughaveno), words one letter apart in one list (dome, domo) and across
// both (hundo, Hund).
const std::vector<std::string> kEsperanto = {
    "ankaux ;auch",
    "auxto ;Auto",
    "cxambro ;Zimmer",
    "dome ;im Haus",
    "domo ;Haus",
    "Euxropo ;Europa",
    "flughaveno ;Flughafen",
    "gxardeno ;Garten",
    "haveno ;Hafen",
    "hundo ;Hund",
    "kato ;Katze",
    "katolika ;katholisch",
    "si ;sich",
    "sxangxi ;ändern",
    "sxi ;sie",
    "ecx ;sogar",
};
const std::vector<std::string> kDeutsch = {
    "Haus ;domo",     "Hund ;hundo",         "Masse ;amaso",     "Maße ;mezuroj",
    "Mauer ;muro",    "München ;Munkeno",    "Schloss ;kastelo", "Schlüssel ;sxlosilo",
    "Straße ;strato", "Wörterbuch ;vortaro", "Übung ;ekzerco",
};

WordList Sorted(const std::vector<std::string>& lines) {
    WordList list(lines);
    SortWordList(list);
    return list;
}

struct Case {
    const char* name;
    std::string typed;
    std::optional<Kind> kind;  // none: the text must stay as it is
    Direction list = Direction::EspaDeut;
    std::string headword;
    std::string shown;
};

Case Espa(const char* name, std::string typed, Kind kind, std::string headword, std::string shown) {
    return {
        name, std::move(typed), kind, Direction::EspaDeut, std::move(headword), std::move(shown)};
}
Case Deut(const char* name, std::string typed, Kind kind, std::string headword,
          std::string shown = "") {
    if (shown.empty()) shown = headword;
    return {
        name, std::move(typed), kind, Direction::DeutEspa, std::move(headword), std::move(shown)};
}
Case Stays(const char* name, std::string typed) {
    return {name, std::move(typed), std::nullopt, Direction::EspaDeut, "", ""};
}

class Find : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        if (!locale_.ok()) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
        espa_ = Sorted(kEsperanto);
        deut_ = Sorted(kDeutsch);
        corrections_.emplace(espa_, deut_);
    }
    // Headwords only: base forms are the lookup's part (lookup_test).
    std::optional<BaseForm> Resolve(Direction list, std::string_view candidate) const {
        const WordList& words = list == Direction::EspaDeut ? espa_ : deut_;
        const FindResult found = FindHeadword(words, ToXNotation(candidate));
        if (!found.found) return std::nullopt;
        return BaseForm{
            std::string(Headword(words.Entry(found.index))), std::string(candidate), {}};
    }
    test::ScopedLocale locale_{"de_DE.UTF-8"};
    WordList espa_;
    WordList deut_;
    std::optional<Corrections> corrections_;
};

TEST_P(Find, ReachesTheWordMeantOrNone) {
    const Case& c = GetParam();
    const std::optional<Correction> found = corrections_->Find(
        c.typed,
        [this](Direction list, std::string_view candidate) { return Resolve(list, candidate); });
    ASSERT_EQ(found.has_value(), c.kind.has_value()) << (found ? found->headword : "");
    if (!found) return;
    EXPECT_EQ(found->kind, *c.kind);
    EXPECT_EQ(found->list, c.list);
    EXPECT_EQ(found->headword, c.headword);
    EXPECT_EQ(found->shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    EsperantoNotations, Find,
    testing::Values(
        Espa("HNotation", "chambro", Kind::Notation, "cxambro", "ĉambro"),
        Espa("HNotationCapital", "Chambro", Kind::Notation, "cxambro", "Ĉambro"),
        Espa("HNotationTwice", "shanghi", Kind::Notation, "sxangxi", "ŝanĝi"),
        Espa("HNotationAu", "ankau", Kind::Notation, "ankaux", "ankaŭ"),
        Espa("HNotationEuCapital", "Europo", Kind::Notation, "Euxropo", "Eŭropo"),
        Espa("CaretAfter", "c^ambro", Kind::Notation, "cxambro", "ĉambro"),
        Espa("CaretBefore", "^cambro", Kind::Notation, "cxambro", "ĉambro"),
        Espa("Apostrophe", "c'ambro", Kind::Notation, "cxambro", "ĉambro"),
        Espa("TypographicApostrophe", "c’ambro", Kind::Notation, "cxambro", "ĉambro"),
        Espa("CombiningCircumflex", "c\u0302ambro", Kind::Notation, "cxambro", "ĉambro"),
        Espa("CombiningBreve", "anka\u0075\u0306", Kind::Notation, "ankaux", "ankaŭ"),
        Espa("CaretOnU", "au^to", Kind::Notation, "auxto", "aŭto"),
        Espa("NoDiacritics", "cambro", Kind::Notation, "cxambro", "ĉambro"),
        Espa("NoDiacriticsTwice", "sangi", Kind::Notation, "sxangxi", "ŝanĝi"),
        Espa("NoDiacriticsBreve", "auto", Kind::Notation, "auxto", "aŭto"),
        Espa("NoDiacriticsMixedWithALetter", "ŝangi", Kind::Notation, "sxangxi", "ŝanĝi"),
        Espa("NoDiacriticsEndOfWord", "ec", Kind::Notation, "ecx", "eĉ"),
        // Headwords stay themselves, whatever another notation would make of them.
        Stays("FlughavenoStays", "flughaveno"), Stays("SiStays", "si"),
        Stays("HavenoStays", "haveno")),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    GermanSpellings, Find,
    testing::Values(Deut("Umlaut", "Muenchen", Kind::Umlaut, "München"),
                    Deut("UmlautCapital", "Uebung", Kind::Umlaut, "Übung"),
                    Deut("UmlautShouted", "UEBUNG", Kind::Umlaut, "Übung", "ÜBUNG"),
                    Deut("UmlautInTheMiddle", "Woerterbuch", Kind::Umlaut, "Wörterbuch"),
                    Deut("SsAsSharpS", "Strasse", Kind::Umlaut, "Straße"),
                    Deut("SharpSAsSs", "Schloß", Kind::Umlaut, "Schloss"),
                    Deut("BothAtOnce", "Schluessel", Kind::Umlaut, "Schlüssel"),
                    Deut("SharpSAndUmlaut", "Schlüßel", Kind::Umlaut, "Schlüssel"),
                    Stays("MasseStaysNotMasze", "Masse"), Stays("MauerStays", "Mauer")),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    NearMisses, Find,
    testing::Values(Deut("DeletedLetter", "Wörterbch", Kind::Distance, "Wörterbuch"),
                    Deut("TwoSlips", "Wörtrbch", Kind::Distance, "Wörterbuch"),
                    Deut("SmallLetters", "wörterbch", Kind::Distance, "Wörterbuch"),
                    Espa("SwappedNeighbours", "hnudo", Kind::Distance, "hundo", "hundo"),
                    Espa("InsertedInAShortWord", "kto", Kind::Distance, "kato", "kato"),
                    Espa("SwappedInAShortWord", "ktao", Kind::Distance, "kato", "kato"),
                    // hundo and Hund are both one slip away: the Esperanto list, as the text has
                    // no German letter and starts small; else the German list.
                    Espa("TieBetweenListsEsperanto", "hundp", Kind::Distance, "hundo", "hundo"),
                    Deut("TieBetweenListsGermanLetter", "hundö", Kind::Distance, "Hund"),
                    Deut("TieBetweenListsCapital", "Hundp", Kind::Distance, "Hund"),
                    // dome and domo are both one slip away: the first in the list.
                    Espa("TieInAListFirstInOrder", "domu", Kind::Distance, "dome", "dome"),
                    // Shown in the user's way of writing the letters.
                    Espa("ShownInXNotation", "cxambrp", Kind::Distance, "cxambro", "cxambro"),
                    Espa("ShownInLetters", "ĉambrp", Kind::Distance, "cxambro", "ĉambro"),
                    Stays("TwoSlipsInAShortWord", "kzzo"), Stays("NoNearHeadword", "Quatsch"),
                    Stays("Empty", ""), Stays("Spaces", "   "), Stays("AHeadwordItself", "kato")),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The order of the candidates where both would be headwords.
TEST(SpellingVariants, OrderAndBounds) {
    // h-notation: all places first, then fewer.
    const std::vector<std::string> h = EsperantoNotationVariants("shangho");
    ASSERT_GE(h.size(), 3u);
    EXPECT_EQ(h[0], "ŝanĝo");
    EXPECT_EQ(h[1], "ŝangho");
    EXPECT_EQ(h[2], "shanĝo");
    // Plain letters: the fewest first.
    const std::vector<std::string> plain = EsperantoNotationVariants("sago");
    EXPECT_EQ(plain, (std::vector<std::string>{"ŝago", "saĝo", "ŝaĝo"}));
    // German: the fewest changes first, case kept.
    EXPECT_EQ(GermanSpellingVariants("Fuesse"),
              (std::vector<std::string>{"Füsse", "Fueße", "Füße"}));
    // A word never stands among its own variants, and places beyond the bound stay.
    EXPECT_TRUE(GermanSpellingVariants("Haus").empty());
    const std::string many = "cccccccccccc";  // twelve places
    const std::vector<std::string> bounded = EsperantoNotationVariants(many);
    EXPECT_EQ(bounded.size(), (1u << kMaxSpellingPlaces) - 1);
    for (const std::string& v : bounded) EXPECT_TRUE(v.ends_with("cccc")) << v;
}

// The index against the plain distance table over every headword, on words built to be
// near each other: the same nearest headword and distance for every text.
TEST(NearMisses, AgreesWithAPlainScan) {
    const auto& distance = test::ReferenceDistance;
    BRIVELO_REQUIRE_LOCALE(locale, "C");
    // Two words in five of one to five letters over a small alphabet, some in capitals and
    // some in x-notation: near neighbours, ties and swaps; every text of one to six letters
    // over that alphabet is looked for.
    std::vector<std::string> lines;
    std::vector<std::string> texts;
    std::vector<std::string> words = {""};
    for (int length = 1; length <= 6; ++length) {
        std::vector<std::string> longer;
        for (const std::string& word : words)
            for (const char letter : {'a', 'b', 'c'}) longer.push_back(word + letter);
        words = longer;
        for (const std::string& word : words) {
            texts.push_back(word);
            if (length == 6 || (texts.size() * 7) % 5 >= 2) continue;
            lines.push_back(word + " ;" + std::to_string(lines.size()));
            if (word[0] == 'b') lines.push_back("B" + word.substr(1) + " ;capital");
            if (word[0] == 'c') lines.push_back("cx" + word.substr(1) + " ;x");
        }
    }
    // Longer words that share their first and last six letters.
    for (const std::string middle : {"a", "b", "ab", "ba", "cc"}) {
        lines.push_back("abcabc" + middle + "abcabc ;long");
        lines.push_back("cabcab" + middle + "cabcab ;long");
        texts.push_back("abcabc" + middle + "abcab");
        texts.push_back("cabcab" + middle + middle + "cabcab");
        // Two slips at the start, the long end unchanged.
        texts.push_back("cc" + ("abcabc" + middle + "abcabc").substr(2));
    }
    texts.insert(texts.end(), {"cxab", "ĉab", "Bcab", "z", "abcabcab", "zzzzzz", "xxxx"});
    const WordList list = Sorted(lines);
    const NearMisses index(list, true);
    for (const std::string& typed : texts) {
        for (int most = 0; most <= 2; ++most) {
            std::optional<NearMisses::Match> expected;
            const std::u32string text = FoldedLetters(typed, true);
            for (std::int32_t i = 0; i < list.Count(); ++i) {
                const int d = distance(FoldedLetters(Headword(list.Entry(i)), true), text);
                if (d <= most && (!expected || d < expected->distance))
                    expected = NearMisses::Match{i, d};
            }
            const std::optional<NearMisses::Match> found = index.Nearest(typed, most);
            ASSERT_EQ(found.has_value(), expected.has_value()) << typed << " " << most;
            if (!found) continue;
            EXPECT_EQ(found->distance, expected->distance) << typed << " " << most;
            EXPECT_EQ(found->entry, expected->entry) << typed << " " << most;
        }
    }
}

// The index keeps its words in the order of their letters, where ĉ comes after z; a tie
// still goes to the first in the list's order.
TEST(NearMisses, TiesGoToTheFirstInTheList) {
    BRIVELO_REQUIRE_LOCALE(locale, "C");
    const WordList list = Sorted({"cz ;z", "cxa ;x"});
    ASSERT_EQ(Headword(list.Entry(0)), "cxa");
    const std::optional<NearMisses::Match> found = NearMisses(list, true).Nearest("ca", 1);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->entry, 0);
    EXPECT_EQ(found->distance, 1);
}

// Two edits, one a swap across the middle of the text: chmabro is cxambro with x as h and
// am swapped, seen without reading x-notation.
TEST(NearMisses, SwapAcrossTheMiddle) {
    BRIVELO_REQUIRE_LOCALE(locale, "C");
    const WordList list = Sorted({"cxambro ;Zimmer", "ch ;x"});
    const std::optional<NearMisses::Match> found = NearMisses(list, false).Nearest("chmabro", 2);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(Headword(list.Entry(found->entry)), "cxambro");
    EXPECT_EQ(found->distance, 2);
}

TEST(NearMisses, FoldsCaseAndXNotation) {
    EXPECT_EQ(FoldedLetters("ĈambrO", true), FoldedLetters("cxambro", true));
    EXPECT_EQ(FoldedLetters("ÜBUNG", false), FoldedLetters("übung", false));
    // Without x-notation read, cx stays two letters.
    EXPECT_EQ(FoldedLetters("cx", false).size(), 2u);
    // A broken byte is a letter of its own, never equal to a real one.
    EXPECT_EQ(FoldedLetters("a\xFF", false).size(), 2u);
    EXPECT_NE(FoldedLetters("\xC3", false), FoldedLetters("Ã", false));
}

}  // namespace
}  // namespace brivelo
