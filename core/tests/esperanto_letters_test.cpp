// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto_letters.h"

#include <gtest/gtest.h>

#include <string>

#include "dictionary.h"
#include "test_support.h"

namespace brivelo {
namespace {

struct LettersCase {
    const char* xNotation;
    const char* letters;
};

class Letters : public testing::TestWithParam<LettersCase> {};

TEST_P(Letters, WriteEachPairAsItsLetter) {
    const std::string shown = WithEsperantoLetters(GetParam().xNotation);
    EXPECT_EQ(shown, GetParam().letters);
    EXPECT_EQ(shown.size(), std::string(GetParam().xNotation).size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Letters,
    testing::Values(LettersCase{"cxambro", "ĉambro"}, LettersCase{"Cxambro", "Ĉambro"},
                    LettersCase{"gxui hxoro jxurnalo sxati euxropo",
                                "ĝui ĥoro ĵurnalo ŝati eŭropo"},
                    LettersCase{"GxHxJxSxUx", "ĜĤĴŜŬ"},
                    // Only the pairs of the notation: x after other letters, a lone x, an
                    // x at the start and an x already taken stay; CX in capitals is Ĉ.
                    LettersCase{"taxi x xc cxx CX ax", "taxi x xc ĉx Ĉ ax"}, LettersCase{"cx", "ĉ"},
                    LettersCase{"c", "c"}, LettersCase{"", ""},
                    // Letters already written and other UTF-8 pass through.
                    LettersCase{"ŝati, mögen ĉ", "ŝati, mögen ĉ"}));

class ClipboardLetters : public testing::Test {
  protected:
    void SetUp() override {
        if (!locale_.ok()) GTEST_SKIP() << "C locale unavailable";
    }
    test::ScopedLocale locale_{"C"};
    test::TempDir dir_;
};

// F1 writes the Esperanto headword with letters, F2 the Esperanto translation; the German
// side, whose x is a German x, stays; the search goes on reading x-notation.
TEST_F(ClipboardLetters, OnlyTheEsperantoSideChanges) {
    Dictionary d;
    d.Load(dir_.Write("deutsch.txt", "Luxus ;lukso\nZimmer ;cxambro, sxambro\n"),
           dir_.Write("esperanto.txt", "cxambro ;Zimmer, Raum\nlukso ;Luxus\n"));
    d.Search("ĉambro");
    EXPECT_EQ(d.ClipboardLineFor(Direction::EspaDeut, true), "ĉambro = Zimmer, Raum");
    EXPECT_EQ(d.ClipboardLineFor(Direction::EspaDeut), "cxambro = Zimmer, Raum");
    d.Search("Zimmer");
    EXPECT_EQ(d.ClipboardLineFor(Direction::DeutEspa, true), "Zimmer = ĉambro, ŝambro");
    d.Search("Luxus");
    EXPECT_EQ(d.ClipboardLineFor(Direction::DeutEspa, true), "Luxus = lukso");
    EXPECT_EQ(d.View(Direction::DeutEspa).rows[2], "Luxus ");
}

}  // namespace
}  // namespace brivelo
