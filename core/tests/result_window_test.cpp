// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_window.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "test_support.h"

namespace brivelo {
namespace {

using test::operator<<;

using Rows = std::array<std::string, kResultRows>;

struct WindowCase {
    const char* name;
    std::vector<std::string> lines;
    std::int32_t cursor;
    Rows rows;
    std::string translation;
};

class Window : public testing::TestWithParam<WindowCase> {};

TEST_P(Window, ShowsSixRowsAroundTheCursor) {
    const WordList list(GetParam().lines);
    const ResultWindow view = ComputeResultWindow(list, GetParam().cursor);
    Rows rows;
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = std::string(view.rows[r]);
    EXPECT_EQ(rows, GetParam().rows);
    EXPECT_EQ(view.translation, GetParam().translation);
}

const std::vector<std::string> kTen = {"a0 ;t0", "a1 ;t1", "a2 ;t2", "a3 ;t3", "a4 ;t4",
                                       "a5 ;t5", "a6 ;t6", "a7 ;t7", "a8 ;t8", "a9 ;t9"};

INSTANTIATE_TEST_SUITE_P(
    Cases, Window,
    testing::Values(
        WindowCase{"CursorZero", kTen, 0, {"", "", "a0 ", "a1 ", "a2 ", "a3 "}, "t0"},
        WindowCase{"Middle", kTen, 5, {"a3 ", "a4 ", "a5 ", "a6 ", "a7 ", "a8 "}, "t5"},
        WindowCase{"LastEntry", kTen, 9, {"a7 ", "a8 ", "a9 ", "", "", ""}, "t9"},
        WindowCase{"OneEntry", {"Haus ;domo"}, 0, {"", "", "Haus ", "", "", ""}, "domo"},
        WindowCase{"ThreeEntriesCursorOne",
                   {"a ;1", "b ;2", "c ;3"},
                   1,
                   {"", "a ", "b ", "c ", "", ""},
                   "2"},
        WindowCase{"TwoSeparators", {"a b ;c ;d"}, 0, {"", "", "a b ", "", "", ""}, "c ;d"},
        WindowCase{"SpaceAfterSemicolon", {"a ; b"}, 0, {"", "", "a ", "", "", ""}, " b"},
        WindowCase{"EndsWithSeparator", {"a ;"}, 0, {"", "", "a ", "", "", ""}, ""},
        WindowCase{"NoSeparatorShownWhole", {"ĉu;x"}, 0, {"", "", "ĉu;x", "", "", ""}, ""},
        WindowCase{"EmptyLine", {""}, 0, {"", "", "", "", "", ""}, ""},
        WindowCase{"EmptyListCursorMinusOne", {}, -1, {"", "", "", "", "", ""}, ""},
        WindowCase{"EmptyListCursorZero", {}, 0, {"", "", "", "", "", ""}, ""}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST(ShownText, CutsLongTextsBeforeACharacter) {
    EXPECT_EQ(ShownText("abc", 3), "abc");
    EXPECT_EQ(ShownText("abcd", 3), "abc");
    EXPECT_EQ(ShownText("aĉb", 2), "a");  // ĉ is C4 89: never half of it
    EXPECT_EQ(ShownText("aĉb", 3), "aĉ");
    EXPECT_EQ(ShownText("a\xF0\x9F\x98\x80", 4), "a");
    EXPECT_EQ(ShownText("\x80\x80\x80\x80\x80x", 4), "\x80");  // broken bytes: at most three back
    EXPECT_EQ(ShownText(std::string(100000, 'x'), kShownCellBytes).size(), kShownCellBytes);
}

}  // namespace
}  // namespace brivelo
