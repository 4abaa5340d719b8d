// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary.h"

#include <gtest/gtest.h>

#include <string>

#include "dictionary_files.h"
#include "test_support.h"

namespace brivelo {
namespace {

class DictionaryTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!locale_.ok()) GTEST_SKIP() << "C locale unavailable";
    }
    std::string Write(const char* name, const std::string& text) { return dir_.Write(name, text); }
    std::string Missing(const char* name) { return (dir_.path() / name).string(); }

    test::ScopedLocale locale_{"C"};
    test::TempDir dir_;
};

TEST_F(DictionaryTest, SearchesBothDirectionsAndCopiesTheCurrentEntry) {
    Dictionary d;
    d.Load(Write("deutsch.txt", "Katze ;kato\nHund ;hundo\nHaus ;domo\n"),
           Write("esperanto.txt", "hundo ;Hund\nkato ;Katze\nsxati ;mögen, schätzen\n"));
    EXPECT_EQ(d.CountDeut(), 3);
    EXPECT_EQ(d.CountEspa(), 3);
    EXPECT_EQ(d.IndexEspa(), 0);

    d.Search("ŝati");
    EXPECT_EQ(d.IndexEspa(), 2);
    EXPECT_EQ(d.IndexDeut(), 2);  // after every German entry: clamped to the last
    const ResultWindow espa = d.View(Direction::EspaDeut);
    EXPECT_EQ(espa.rows[2], "sxati ");
    EXPECT_EQ(espa.translation, "mögen, schätzen");
    EXPECT_EQ(d.ClipboardLineFor(Direction::EspaDeut), "sxati = mögen, schätzen");

    d.Apply(KeyCommand::Up);
    EXPECT_EQ(d.IndexEspa(), 1);
    const ResultWindow deut = d.View(Direction::DeutEspa);
    EXPECT_EQ(deut.rows[2], "Hund ");
    EXPECT_EQ(d.ClipboardLineFor(Direction::DeutEspa), "Hund = hundo");
    d.Apply(KeyCommand::Copy);
    EXPECT_EQ(d.IndexEspa(), 1);
    d.Apply(KeyCommand::Escape);
    EXPECT_EQ(d.IndexEspa(), 0);
    EXPECT_EQ(d.IndexDeut(), 0);
}

TEST_F(DictionaryTest, MissingGermanFileStopsBeforeTheEsperantoFile) {
    Dictionary d;
    const std::string deutsch = Missing("deutsch.txt");
    try {
        d.Load(deutsch, Write("esperanto.txt", "a ;b\n"));
        FAIL() << "no error";
    } catch (const FileOpenError& error) {
        EXPECT_EQ(error.what(),
                  "Unable to open file \"" + deutsch + "\": No such file or directory");
    }
    EXPECT_EQ(d.CountDeut(), 0);
    EXPECT_EQ(d.CountEspa(), 0);
    EXPECT_FALSE(d.ListDeut().Sorted());
    EXPECT_FALSE(d.ListEspa().Sorted());
}

TEST_F(DictionaryTest, MissingEsperantoFileLeavesGermanComplete) {
    Dictionary d;
    EXPECT_THROW(d.Load(Write("deutsch.txt", "b ;x\na ;y\n"), Missing("esperanto.txt")),
                 FileOpenError);
    EXPECT_EQ(d.CountDeut(), 2);
    EXPECT_TRUE(d.ListDeut().Sorted());
    EXPECT_EQ(d.ListDeut().Entry(0), "a ;y");
    EXPECT_EQ(d.CountEspa(), 0);
}

// An empty direction shows nothing and raises nothing; its cursor follows the rules.
TEST_F(DictionaryTest, EmptyDirectionRaisesNothing) {
    Dictionary d;
    EXPECT_THROW(d.Load(Write("deutsch.txt", "b ;x\na ;y\n"), Missing("esperanto.txt")),
                 FileOpenError);
    d.Search("a");
    EXPECT_EQ(d.IndexEspa(), -1);
    EXPECT_EQ(d.IndexDeut(), 0);
    const ResultWindow espa = d.View(Direction::EspaDeut);
    for (std::string_view row : espa.rows) EXPECT_EQ(row, "");
    EXPECT_EQ(espa.translation, "");
    EXPECT_EQ(d.ClipboardLineFor(Direction::EspaDeut), std::nullopt);
    EXPECT_EQ(d.ClipboardLineFor(Direction::DeutEspa), "a = y");
    d.Apply(KeyCommand::Home);
    EXPECT_EQ(d.IndexEspa(), 0);
    EXPECT_EQ(d.ClipboardLineFor(Direction::EspaDeut), std::nullopt);
    d.Apply(KeyCommand::End);
    EXPECT_EQ(d.IndexEspa(), -1);
    EXPECT_EQ(d.IndexDeut(), 1);
}

TEST_F(DictionaryTest, EmptyFilesGiveEmptySortedLists) {
    Dictionary d;
    d.Load(Write("deutsch.txt", ""), Write("esperanto.txt", ""));
    EXPECT_TRUE(d.ListDeut().Sorted());
    d.Search("");
    EXPECT_EQ(d.IndexEspa(), -1);
    EXPECT_EQ(d.IndexDeut(), -1);
}

TEST_F(DictionaryTest, ReleaseEmptiesBothLists) {
    Dictionary d;
    d.Load(Write("deutsch.txt", "a ;b\n"), Write("esperanto.txt", "c ;d\n"));
    d.Release();
    EXPECT_EQ(d.ListDeut().Count(), 0);
    EXPECT_EQ(d.CountEspa(), 0);
}

}  // namespace
}  // namespace brivelo
