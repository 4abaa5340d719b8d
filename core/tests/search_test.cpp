// SPDX-License-Identifier: GPL-3.0-or-later
#include "search.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"
#include "word_list_sort.h"

namespace brivelo {
namespace {

using test::operator<<;

struct XCase {
    const char* name;
    std::string typed;
    std::string looked;
};

class XNotation : public testing::TestWithParam<XCase> {};

TEST_P(XNotation, RewritesTheTwelveLettersOnly) {
    const std::string result = ToXNotation(GetParam().typed);
    EXPECT_EQ(result, GetParam().looked);
    EXPECT_EQ(result.size(), GetParam().typed.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XNotation,
    testing::Values(XCase{"Small", "ĉĝĥĵŝŭ", "cxgxhxjxsxux"},
                    XCase{"CapitalsTakeASmallX", "ĈĜĤĴŜŬ", "CxGxHxJxSxUx"},
                    XCase{"WholeWord", "ŝanĝiĝo", "sxangxigxo"},
                    XCase{"TwoCapitalsInARow", "ĈŜ", "CxSx"},
                    XCase{"TypedXNotationPasses", "cx cX CX", "cx cX CX"},
                    XCase{"GermanLettersStay", "Größe ~o ä", "Größe ~o ä"},
                    XCase{"CombiningCircumflexStays", "c\xCC\x82", "c\xCC\x82"},
                    XCase{"NoTrimming", " ĉu ", " cxu "},
                    XCase{"BrokenLeadBeforeLetter", "\xC4\xC4\x89",
                          "\xC4"
                          "cx"},
                    XCase{"LoneLeadAtTheEnd", "a\xC5", "a\xC5"},
                    XCase{"NeighbouringCodePointsStay", "\xC4\x8A\xC5\x9E", "\xC4\x8A\xC5\x9E"}),
    [](const testing::TestParamInfo<XCase>& info) { return std::string(info.param.name); });

struct SpaceCase {
    const char* name;
    std::string typed;
    std::string searched;
};

class SearchedText : public testing::TestWithParam<SpaceCase> {};

TEST_P(SearchedText, LeavesOutTheWhiteSpaceAroundTheText) {
    EXPECT_EQ(SearchText(GetParam().typed), GetParam().searched);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchedText,
    testing::Values(SpaceCase{"TrailingSpace", "kato ", "kato"},
                    SpaceCase{"LineEnd", "kato\n", "kato"},
                    SpaceCase{"CrLfAndTabs", "\t kato\r\n", "kato"},
                    SpaceCase{"LeadingSpace", " kato", "kato"},
                    SpaceCase{"LettersRewrittenToo", " ĉu\n", "cxu"},
                    SpaceCase{"SpaceInsideStays", " gern  haben ", "gern  haben"},
                    SpaceCase{"OnlySpaces", " \t\r\n ", ""}, SpaceCase{"Empty", "", ""},
                    // Only ASCII white space goes; the no-break space is a character.
                    SpaceCase{"NoBreakSpaceStays", "\u00A0kato", "\u00A0kato"},
                    SpaceCase{"PunctuationStays", "kato.", "kato."}),
    [](const testing::TestParamInfo<SpaceCase>& info) { return std::string(info.param.name); });

struct CursorCase {
    const char* name;
    std::vector<std::string> lines;
    std::string text;
    std::int32_t cursor;
};

class Cursor : public testing::TestWithParam<CursorCase> {};

TEST_P(Cursor, IsTheLookUpClampedToTheLastEntry) {
    BRIVELO_REQUIRE_LOCALE(locale, "C");
    WordList list(GetParam().lines);
    SortWordList(list);
    EXPECT_EQ(SearchCursor(list, ToXNotation(GetParam().text)), GetParam().cursor);
}

const std::vector<std::string> kWords = {"cxu ;ob", "domo ;Haus", "hundo ;Hund", "kato ;Katze"};

INSTANTIATE_TEST_SUITE_P(Cases, Cursor,
                         testing::Values(CursorCase{"AfterAllLandsOnLast", kWords, "zzz", 3},
                                         CursorCase{"BeforeAllLandsOnFirst", kWords, "a", 0},
                                         CursorCase{"EmptyText", kWords, "", 0},
                                         CursorCase{"LetterAsXNotation", kWords, "ĉu", 0},
                                         CursorCase{"BetweenTakesTheLater", kWords, "e", 2},
                                         CursorCase{"OneEntry", {"a ;b"}, "zzz", 0},
                                         CursorCase{"EmptyListNamesNoEntry", {}, "a", -1}),
                         [](const testing::TestParamInfo<CursorCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Cursor, EmptyUnsortedListRaisesNothing) {
    const WordList never;
    EXPECT_EQ(SearchCursor(never, "a"), -1);
}

}  // namespace
}  // namespace brivelo
