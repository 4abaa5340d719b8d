// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace brivelo {
namespace {

using test::operator<<;

TEST(WordList, ReadsEveryEntryInsideAndRejectsTheFirstOutside) {
    const WordList list({"a ;b", "", "c ;d"});
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Entry(0), "a ;b");
    EXPECT_EQ(list.Entry(1), "");
    EXPECT_EQ(list.Entry(2), "c ;d");
    for (const std::int32_t bad : {-1, 3, INT32_MIN, INT32_MAX}) {
        try {
            (void)list.Entry(bad);
            ADD_FAILURE() << "no error for index " << bad;
        } catch (const ListIndexError& error) {
            EXPECT_EQ(error.what(), "List index (" + std::to_string(bad) + ") out of bounds");
        }
    }
}

TEST(WordList, EmptyListHasNoEntryZero) {
    const WordList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.Sorted());
    EXPECT_THROW((void)list.Entry(0), ListIndexError);
}

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class LineSplitting : public testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitting, GivesTheLinesOfTheText) {
    const WordList list = WordList::FromText(GetParam().text);
    std::vector<std::string> lines;
    for (std::int32_t i = 0; i < list.Count(); ++i) lines.emplace_back(list.Entry(i));
    EXPECT_EQ(lines, GetParam().lines);
}

using std::string_literals::operator""s;
INSTANTIATE_TEST_SUITE_P(
    Cases, LineSplitting,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"Lf", "a\nb\n", {"a", "b"}},
                    SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"LoneCr", "a\rb\r", {"a", "b"}},
                    SplitCase{"Mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                    SplitCase{"LfCrEndsALineAndAnEmptyOne", "a\n\rb", {"a", "", "b"}},
                    SplitCase{"NoBreakAtTheEnd", "a\nb", {"a", "b"}},
                    SplitCase{"TwoBreaksAtTheEndGiveOneEmptyEntry", "a\n\n", {"a", ""}},
                    SplitCase{"OnlyABreak", "\n", {""}},
                    SplitCase{"EmptyLinesInside", "\n\na", {"", "", "a"}},
                    SplitCase{"NothingTrimmed", " a \t\n\tb \x00"s, {" a \t", "\tb \x00"s}},
                    SplitCase{"CrCrLf", "a\r\r\n", {"a", ""}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(WordList, ReorderPutsEntriesInTheGivenOrder) {
    WordList list({"x", "y", "z"});
    list.Reorder({2, 0, 1});
    EXPECT_EQ(list.Entry(0), "z");
    EXPECT_EQ(list.Entry(1), "x");
    EXPECT_EQ(list.Entry(2), "y");
}

}  // namespace
}  // namespace brivelo
