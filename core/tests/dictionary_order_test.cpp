// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <random>
#include <string>
#include <vector>

#include "entry_line.h"
#include "reference_upper_case.h"
#include "test_support.h"
#include "upper_case.h"
#include "word_list_sort.h"

namespace brivelo {
namespace {

using test::operator<<;
using test::ReferenceUpperCase;

using std::string_literals::operator""s;

// Texts that reach every branch: ASCII, two-, three- and four-byte characters, broken and
// cut-off sequences, overlong forms, surrogates, NUL.
std::vector<std::string> TrickyTexts() {
    std::vector<std::string> texts = {"",
                                      "abc xyz ~o",
                                      "straße ÄÖÜ äöü ß",
                                      "ĉĝĥĵŝŭ ĈĜĤĴŜŬ",
                                      "ǆ ǅ Ǆ ﬀ ŉ",
                                      "ω σς ǰ",
                                      "\xC3",
                                      "\xC3\x28",
                                      "\xE2\x82",
                                      "\xE2\x82\xAC",
                                      "\xF0\x9F\x98\x80",
                                      "\xF0\x9F\x98",
                                      "\xC0\x80",
                                      "\xED\xA0\x80",
                                      "\xF8\x88\x80\x80\x80",
                                      "\xFF\xFE",
                                      "a\0b"s,
                                      "\x80\xBF",
                                      "ı i İ",
                                      "ａｂｃ",
                                      "\xC3\xA4\xC3",
                                      "x\xE2\x82\xACy\xE2\x82"};
    std::mt19937 random(20261215);
    const std::string alphabet = "aZ ;~\x80\xBF\xC3\xA4\xC4\x89\xE2\x82\xAC\xF0\x9F\xFF\x00"s;
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        const int length = static_cast<int>(random() % 12);
        for (int k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
        texts.push_back(text);
    }
    return texts;
}

class InEveryLocale : public testing::TestWithParam<const char*> {};

TEST_P(InEveryLocale, UpperCaseFollowsTheCharacterRule) {
    BRIVELO_REQUIRE_LOCALE(locale, GetParam());
    for (const std::string& text : TrickyTexts()) {
        EXPECT_EQ(UpperCaseLocale(text), ReferenceUpperCase(text)) << testing::PrintToString(text);
    }
}

TEST_P(InEveryLocale, ComparisonIsAntisymmetricAndCaseBlind) {
    BRIVELO_REQUIRE_LOCALE(locale, GetParam());
    const std::vector<std::string> texts = TrickyTexts();
    for (std::size_t i = 0; i + 1 < 400; ++i) {
        const std::string& a = texts[i];
        const std::string& b = texts[i + 1];
        EXPECT_EQ(CompareDictionaryText(a, b), -CompareDictionaryText(b, a));
    }
    for (const char* pair : {"cx", "cX", "Cx", "CX"}) {
        EXPECT_EQ(CompareDictionaryText(pair, "cx"), 0) << pair;
    }
    EXPECT_EQ(CompareDictionaryText("a\0b"s, "a b"), 0);
}

TEST_P(InEveryLocale, SortGivesASortedPermutation) {
    BRIVELO_REQUIRE_LOCALE(locale, GetParam());
    std::vector<std::string> lines = TrickyTexts();
    lines.resize(1500);
    for (int order = 0; order < 3; ++order) {
        if (order == 1) std::sort(lines.begin(), lines.end());
        if (order == 2) std::reverse(lines.begin(), lines.end());
        WordList list(lines);
        SortWordList(list);
        ASSERT_TRUE(list.Sorted());
        std::vector<std::string> sorted;
        for (std::int32_t i = 0; i < list.Count(); ++i) {
            sorted.emplace_back(list.Entry(i));
            if (i > 0) {
                ASSERT_LE(CompareEntries(list.Entry(i - 1), list.Entry(i)), 0) << i;
            }
        }
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::string> original = lines;
        std::sort(original.begin(), original.end());
        EXPECT_EQ(sorted, original);
        // Every headword lands on the first entry with an equal headword.
        for (std::int32_t i = 0; i < list.Count(); i += 7) {
            const std::string_view headword = Headword(list.Entry(i));
            const FindResult r = FindEntry(list, headword);
            ASSERT_TRUE(r.found);
            EXPECT_EQ(CompareDictionaryText(Headword(list.Entry(r.index)), headword), 0);
            if (r.index > 0) {
                EXPECT_LT(CompareDictionaryText(Headword(list.Entry(r.index - 1)), headword), 0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, InEveryLocale,
                         testing::Values("C", "C.UTF-8", "de_DE.UTF-8", "eo.UTF-8"),
                         test::LocaleTestName);

struct OrderCase {
    const char* name;
    const char* locale;
    std::string a;
    std::string b;
    int expected;
};

class Order : public testing::TestWithParam<OrderCase> {};

TEST_P(Order, ComparesAsTheLocaleSays) {
    BRIVELO_REQUIRE_LOCALE(locale, GetParam().locale);
    EXPECT_EQ(CompareDictionaryText(GetParam().a, GetParam().b), GetParam().expected);
    EXPECT_EQ(CompareDictionaryText(GetParam().b, GetParam().a), -GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Order,
    testing::Values(OrderCase{"C_HeadwordBeforeLongerForms", "C", "hund ;x", "hunde ;x", -1},
                    OrderCase{"C_HundeBeforeHundo", "C", "hunde ;x", "hundo ;x", -1},
                    OrderCase{"C_AsciiCaseIgnored", "C", "Hund ;HUNDO", "hund ;hundo", 0},
                    OrderCase{"C_TildeAfterLetters", "C", "~o ;x", "zz", 1},
                    OrderCase{"C_UmlautAfterZ", "C", "Ärger", "Zorn", 1},
                    OrderCase{"C_CapitalUmlautBeforeSmall", "C", "Ä", "ä", -1},
                    OrderCase{"C_NulLikeSpace", "C", "a\0b"s, "a b", 0},
                    OrderCase{"C_InvalidUtf8ByBytes", "C", "a\xFF", "a\xFE", 1},
                    OrderCase{"C_EmptyFirst", "C", "", "a", -1},
                    OrderCase{"De_UmlautCaseIgnored", "de_DE.UTF-8", "ärger", "ÄRGER", 0},
                    OrderCase{"De_UmlautBeforeZ", "de_DE.UTF-8", "Ärger", "Zorn", -1},
                    OrderCase{"De_SharpSWithUmlaut", "de_DE.UTF-8", "Straße", "strasse", 1},
                    OrderCase{"De_InvalidUtf8StillCompares", "de_DE.UTF-8", "a\xFF", "a", 1},
                    OrderCase{"De_EmptyFirst", "de_DE.UTF-8", "", " ", -1},
                    OrderCase{"Eo_XNotationCaseBlind", "eo.UTF-8", "CXu ;ob", "cxu ;ob", 0}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

class EntryOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(EntryOrder, HeadwordsFirstThenWholeLines) {
    BRIVELO_REQUIRE_LOCALE(locale, GetParam().locale);
    EXPECT_EQ(CompareEntries(GetParam().a, GetParam().b), GetParam().expected);
    EXPECT_EQ(CompareEntries(GetParam().b, GetParam().a), -GetParam().expected);
}

// Whole lines would order most of these the other way round outside "C": the locales'
// collation passes over " ;" and lets the translation text decide.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryOrder,
    testing::Values(
        OrderCase{"C_HeadwordBeforeLongerForms", "C", "hund ;z", "hunde ;a", -1},
        OrderCase{"C_ControlCharacterAfterHeadword", "C", "a ;y", "a\t ;x", -1},
        OrderCase{"C_NoSeparatorIsAllHeadword", "C", "a b", "a ;c", 1},
        OrderCase{"De_AbendBeforeAbendessen", "de_DE.UTF-8", "Abend ;vespero",
                  "Abendessen ;vespermangxo", -1},
        OrderCase{"De_AbendBeforeAbends", "de_DE.UTF-8", "Abend ;vespero", "abends ;vespere", -1},
        OrderCase{"De_AchtBeforeAchten", "de_DE.UTF-8", "acht ;ok", "achten ;atenti", -1},
        OrderCase{"De_SeBeforeSenti", "de_DE.UTF-8", "se ;wenn", "senti ;fühlen", -1},
        OrderCase{"De_EqualHeadwordsByLine", "de_DE.UTF-8", "Bank ;benko", "bank ;banko", 1},
        OrderCase{"De_EqualLines", "de_DE.UTF-8", "Bank ;benko", "BANK ;BENKO", 0},
        OrderCase{"Eo_AkvoBeforeAkvofalo", "eo.UTF-8", "akvo ;Wasser", "akvofalo ;Wasserfall", -1},
        OrderCase{"Eo_NeBeforeNeatendita", "eo.UTF-8", "ne ;nicht", "neatendita ;unerwartet", -1}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

struct FindCase {
    const char* name;
    std::vector<std::string> sortedLines;
    std::string text;
    bool found;
    std::int32_t index;
};

class Finding : public testing::TestWithParam<FindCase> {};

TEST_P(Finding, HalvesToTheEqualOrNextEntry) {
    BRIVELO_REQUIRE_LOCALE(locale, "C");
    WordList list(GetParam().sortedLines);
    list.MarkSorted();
    const FindResult r = FindEntry(list, GetParam().text);
    EXPECT_EQ(r.found, GetParam().found);
    EXPECT_EQ(r.index, GetParam().index);
}

const std::vector<std::string> kHund = {"hund ;hundo", "hunde ;hundoj", "hundo ;Hund",
                                        "katze ;kato"};

INSTANTIATE_TEST_SUITE_P(
    Cases, Finding,
    testing::Values(FindCase{"EmptyList", {}, "a", false, 0},
                    FindCase{"BeforeAll", kHund, "a", false, 0},
                    FindCase{"AfterAll", kHund, "zebro", false, 4},
                    FindCase{"HeadwordFound", kHund, "hund", true, 0},
                    FindCase{"LongerHeadwordPassesShorter", kHund, "hundo", true, 2},
                    FindCase{"CapitalsLikeSmall", kHund, "HUNDE", true, 1},
                    FindCase{"WholeLineIsNoHeadword", kHund, "hunde ;hundoj", false, 2},
                    FindCase{"BetweenGivesTheLater", kHund, "hundz", false, 3},
                    FindCase{"EmptyText", kHund, "", false, 0},
                    FindCase{"TwoEmptyLinesGiveTheFirst", {"", "", "a"}, "", true, 0},
                    FindCase{"EmptyHeadwordIsFound", {" ;nothing", "a ;b"}, "", true, 0},
                    FindCase{"FirstOfEqualHeadwords", {"a", "a", "a", "b", "c"}, "a", true, 0},
                    FindCase{
                        "EqualHeadwordsOfOtherLines", {"a", "b ;1", "B ;2", "b ;3"}, "b", true, 1},
                    FindCase{"LastEntryFound", {"a", "b"}, "b", true, 1}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

TEST(Finding, RefusesAnUnsortedList) {
    const WordList list({"b", "a"});
    try {
        (void)FindEntry(list, "a");
        FAIL() << "no error";
    } catch (const UnsortedListError& error) {
        EXPECT_STREQ(error.what(), "Cannot use find on unsorted list");
    }
    const WordList empty;
    EXPECT_THROW((void)FindEntry(empty, "a"), UnsortedListError);
}

TEST(Sorting, MarksEvenTinyListsSorted) {
    for (int n = 0; n < 2; ++n) {
        WordList list(std::vector<std::string>(static_cast<std::size_t>(n), "b"));
        SortWordList(list);
        EXPECT_TRUE(list.Sorted());
    }
}

// Pairs whose strxfrm keys order otherwise than strcoll in glibc's de_DE.UTF-8: a sort
// that took a short cut through such keys would put them the wrong way round.
TEST(Sorting, FollowsStrcollWhereCollationKeysDisagree) {
    BRIVELO_REQUIRE_LOCALE(locale, "de_DE.UTF-8");
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"\xC3"
         "0@A",
         "\xBF 0A   \x1F\xC3"},
        {"\t_Ĳ", "\xCC\x82.Ĳ"},
        {"I", "\xCC\x82\tI"},
    };
    for (const auto& [a, b] : pairs) {
        for (const bool swapped : {false, true}) {
            WordList list(swapped ? std::vector<std::string>{b, a}
                                  : std::vector<std::string>{a, b});
            SortWordList(list);
            EXPECT_LE(CompareDictionaryText(list.Entry(0), list.Entry(1)), 0)
                << testing::PrintToString(a);
        }
    }
}

TEST(Sorting, CLocaleOrderIsByteOrderOfCapitals) {
    BRIVELO_REQUIRE_LOCALE(locale, "C");
    WordList list({"ä ;x", "Z ;x", "~o ;x", "hundo ;x", "Ä ;x", "hund ;x", "hunde ;x", "a"});
    SortWordList(list);
    std::vector<std::string> got;
    for (std::int32_t i = 0; i < list.Count(); ++i) got.emplace_back(list.Entry(i));
    EXPECT_EQ(got, (std::vector<std::string>{"a", "hund ;x", "hunde ;x", "hundo ;x", "Z ;x",
                                             "~o ;x", "Ä ;x", "ä ;x"}));
}

}  // namespace
}  // namespace brivelo
