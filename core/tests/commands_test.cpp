// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace brivelo {
namespace {

using test::operator<<;

struct KeyCase {
    const char* name;
    Key key;
    bool control;
    KeyCommand command;
    bool consumed;
    bool navigation = false;
};

class Keys : public testing::TestWithParam<KeyCase> {};

TEST_P(Keys, MapToOneCommand) {
    const KeyCommand command = CommandForKey(GetParam().key, GetParam().control);
    EXPECT_EQ(command, GetParam().command);
    EXPECT_EQ(ConsumesKey(command), GetParam().consumed);
    EXPECT_EQ(IsNavigation(command), GetParam().navigation);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Keys,
    testing::Values(KeyCase{"Down", Key::Down, false, KeyCommand::Down, true, true},
                    KeyCase{"DownWithControl", Key::Down, true, KeyCommand::Down, true, true},
                    KeyCase{"Up", Key::Up, false, KeyCommand::Up, true, true},
                    KeyCase{"PageDown", Key::PageDown, false, KeyCommand::PageDown, true, true},
                    KeyCase{"PageUp", Key::PageUp, false, KeyCommand::PageUp, true, true},
                    KeyCase{"Home", Key::Home, false, KeyCommand::Home, true, true},
                    KeyCase{"End", Key::End, true, KeyCommand::End, true, true},
                    KeyCase{"Escape", Key::Escape, false, KeyCommand::Escape, true},
                    KeyCase{"ControlC", Key::C, true, KeyCommand::Copy, true},
                    KeyCase{"PlainCIsTyping", Key::C, false, KeyCommand::None, false},
                    KeyCase{"ControlX", Key::X, true, KeyCommand::Cut, true},
                    KeyCase{"PlainXIsTyping", Key::X, false, KeyCommand::None, false},
                    KeyCase{"ControlV", Key::V, true, KeyCommand::Paste, true},
                    KeyCase{"PlainVIsTyping", Key::V, false, KeyCommand::None, false},
                    KeyCase{"F1PassesOn", Key::F1, false, KeyCommand::CopyEspa, false},
                    KeyCase{"F2PassesOn", Key::F2, true, KeyCommand::CopyDeut, false},
                    KeyCase{"OtherKey", Key::None, true, KeyCommand::None, false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

struct MoveCase {
    const char* name;
    KeyCommand command;
    std::int32_t espaBefore, deutBefore, espaAfter, deutAfter;
};

class Moves : public testing::TestWithParam<MoveCase> {};

// Counts 50 (Esperanto) and 30 (German): each cursor is clamped by its own list.
TEST_P(Moves, FollowTheNavigationRules) {
    const MoveCase& c = GetParam();
    EXPECT_EQ(Navigate(c.command, c.espaBefore, 50), c.espaAfter);
    EXPECT_EQ(Navigate(c.command, c.deutBefore, 30), c.deutAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Moves,
    testing::Values(MoveCase{"Down", KeyCommand::Down, 10, 10, 11, 11},
                    MoveCase{"DownAtOneEnd", KeyCommand::Down, 49, 20, 49, 21},
                    MoveCase{"UpAtStart", KeyCommand::Up, 0, 4, 0, 3},
                    MoveCase{"PageDown", KeyCommand::PageDown, 40, 20, 45, 25},
                    MoveCase{"PageDownFromCountMinusSix", KeyCommand::PageDown, 44, 24, 49, 29},
                    MoveCase{"PageDownNearEnd", KeyCommand::PageDown, 47, 28, 49, 29},
                    MoveCase{"PageUp", KeyCommand::PageUp, 7, 5, 2, 0},
                    MoveCase{"PageUpNearStart", KeyCommand::PageUp, 6, 3, 1, 0},
                    MoveCase{"End", KeyCommand::End, 12, 9, 49, 29},
                    MoveCase{"Home", KeyCommand::Home, 12, 9, 0, 0},
                    MoveCase{"Escape", KeyCommand::Escape, 12, 9, 0, 0},
                    MoveCase{"CopyMovesNothing", KeyCommand::Copy, 12, 9, 12, 9}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST(Moves, EmptyListKeepsItsCursorAtZeroOrMinusOne) {
    EXPECT_EQ(Navigate(KeyCommand::End, 0, 0), -1);
    EXPECT_EQ(Navigate(KeyCommand::PageDown, 0, 0), -1);
    EXPECT_EQ(Navigate(KeyCommand::Home, -1, 0), 0);
    EXPECT_EQ(Navigate(KeyCommand::Down, -1, 0), -1);
    EXPECT_EQ(Navigate(KeyCommand::Up, -1, 0), -1);
    EXPECT_EQ(Navigate(KeyCommand::PageUp, -1, 0), 0);
}

TEST(ClipboardLine, IsCellEqualsSignTranslation) {
    EXPECT_EQ(ClipboardLine("hundo ", "Hund"), "hundo = Hund");
    EXPECT_EQ(ClipboardLine("Hund ", "hundo, hundino ;x"), "Hund = hundo, hundino ;x");
    EXPECT_EQ(ClipboardLine("", ""), "= ");
}

TEST(PastedSearchText, TurnsEachLineBreakIntoOneSpace) {
    EXPECT_EQ(PastedSearchText("hundo = Hund"), "hundo = Hund");
    EXPECT_EQ(PastedSearchText("a\r\nb\nc\rd"), "a b c d");
    EXPECT_EQ(PastedSearchText("a\n\rb"), "a  b");
    EXPECT_EQ(PastedSearchText("ĉu\n"), "ĉu ");
    EXPECT_EQ(PastedSearchText(""), "");
}

TEST(HandedOverSearchText, DropsSpacesAndPunctuationAroundTheWord) {
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {"  Hunde!\n", "Hunde"},
        {"«hundojn»,", "hundojn"},
        {"„Häuser“.", "Häuser"},
        {"(ging)", "ging"},
        {"line\r\nbreak", "line break"},  // as Control+V: the break becomes a space
        {" mal~ ", "mal~"},               // the affix mark is no punctuation
        {"hom'", "hom'"},                 // the elided ending stays
        {"hom’,", "hom’"},
        {"'hom'", "hom"},  // quotes around a word go
        {"‘hundo’", "hundo"},
        {"—kuris…", "kuris"},
        {"\u00A0sxati\u00A0", "sxati"},
        {"Ĉu?", "Ĉu"},
        {"?!.", ""},
        {"'", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HandedOverSearchText(c.from), c.to) << c.from;
}

}  // namespace
}  // namespace brivelo
