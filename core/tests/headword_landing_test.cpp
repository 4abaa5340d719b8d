// SPDX-License-Identifier: GPL-3.0-or-later
// A word typed as it stands in the dictionary lands on its own entry, in the locales our
// users run: on small lists of near neighbours and on every headword of the shipped files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "dictionary_files.h"
#include "dictionary_order.h"
#include "entry_line.h"
#include "search.h"
#include "test_support.h"
#include "word_list_sort.h"

namespace brivelo {
namespace {

const std::vector<std::string> kEsperanto = {"akvo ;Wasser",    "akvofalo ;Wasserfall",
                                             "ne ;nicht, nein", "neatendita ;unerwartet",
                                             "cxiu ;jeder",     "cxiu ajn ;jeder beliebige",
                                             "cxiuj ;alle",     "senti ;fühlen",
                                             "se ;wenn, falls", "sed ;aber",
                                             "kato ;Katze",     "katolika ;katholisch"};
const std::vector<std::string> kDeutsch = {"Abendessen ;vespermangxo",
                                           "abends ;vespere",
                                           "Abend ;vespero",
                                           "Aberglaube ;supersticxo",
                                           "aber ;sed",
                                           "achten ;atenti, respekti",
                                           "acht ;ok",
                                           "Achtung ;atento, respekto"};

struct LandingCase {
    const char* name;
    const std::vector<std::string>* lines;
    const char* typed;
    const char* headword;
};

const LandingCase kLandings[] = {
    {"akvo", &kEsperanto, "akvo", "akvo"},
    {"ne", &kEsperanto, "ne", "ne"},
    {"cxiu_typed_with_the_letter", &kEsperanto, "ĉiu", "cxiu"},
    {"cxiu_in_x_notation", &kEsperanto, "cxiu", "cxiu"},
    {"se", &kEsperanto, "se", "se"},
    {"Abend", &kDeutsch, "Abend", "Abend"},
    {"abend_small", &kDeutsch, "abend", "Abend"},
    {"aber", &kDeutsch, "aber", "aber"},
    {"acht", &kDeutsch, "acht", "acht"},
    // White space around the text takes no part: a selection with its space, a pasted line.
    {"kato_with_a_trailing_space", &kEsperanto, "kato ", "kato"},
    {"kato_with_a_line_end", &kEsperanto, "kato\n", "kato"},
    {"kato_with_a_leading_space", &kEsperanto, " kato", "kato"},
    {"cxiu_with_spaces_and_the_letter", &kEsperanto, "\tĉiu\r\n", "cxiu"},
    {"se_with_a_trailing_space", &kEsperanto, "se ", "se"},
    {"Abend_with_a_trailing_space", &kDeutsch, "Abend ", "Abend"},
    {"acht_with_a_line_end", &kDeutsch, "acht\r\n", "acht"},
};

class Landing : public testing::TestWithParam<const char*> {};

TEST_P(Landing, TypedHeadwordIsTheHighlightedEntry) {
    BRIVELO_REQUIRE_LOCALE(locale, GetParam());
    for (const LandingCase& row : kLandings) {
        WordList list(*row.lines);
        SortWordList(list);
        const std::int32_t cursor = SearchCursor(list, SearchText(row.typed));
        EXPECT_EQ(Headword(list.Entry(cursor)), row.headword) << row.name;
    }
}

TEST_P(Landing, HeadwordStandsBeforeItsLongerForms) {
    BRIVELO_REQUIRE_LOCALE(locale, GetParam());
    WordList list(kDeutsch);
    SortWordList(list);
    std::vector<std::string_view> headwords;
    for (std::int32_t i = 0; i < list.Count(); ++i) headwords.push_back(Headword(list.Entry(i)));
    const auto at = [&headwords](std::string_view word) {
        return std::find(headwords.begin(), headwords.end(), word) - headwords.begin();
    };
    EXPECT_LT(at("Abend"), at("Abendessen"));
    EXPECT_LT(at("Abend"), at("abends"));
    EXPECT_LT(at("aber"), at("Aberglaube"));
    EXPECT_LT(at("acht"), at("achten"));
}

// The shipped files are the dictionary users meet first: every headword in them, typed
// exactly, must be the highlighted entry or one whose headword compares equal to it.
TEST_P(Landing, EveryShippedHeadwordLandsOnItself) {
    BRIVELO_REQUIRE_LOCALE(locale, GetParam());
    for (const char* name : {"esperanto.txt", "deutsch.txt"}) {
        WordList list = LoadWordList(std::string(BRIVELO_RESOURCES_DIR) + "/" + name);
        ASSERT_GT(list.Count(), 1000) << name;
        SortWordList(list);
        int missed = 0;
        for (std::int32_t i = 0; i < list.Count(); ++i) {
            const std::string_view headword = Headword(list.Entry(i));
            const std::int32_t cursor = SearchCursor(list, ToXNotation(headword));
            if (CompareDictionaryText(Headword(list.Entry(cursor)), headword) != 0) {
                if (++missed <= 5) ADD_FAILURE() << name << ": " << headword;
            }
        }
        EXPECT_EQ(missed, 0) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, Landing,
                         testing::Values("C", "C.UTF-8", "de_DE.UTF-8", "eo.UTF-8"),
                         test::LocaleTestName);

}  // namespace
}  // namespace brivelo
