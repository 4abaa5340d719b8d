// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace brivelo {
namespace {

using test::operator<<;

using std::string_literals::operator""s;

std::vector<std::string> Lines(const WordList& list) {
    std::vector<std::string> lines;
    for (std::int32_t i = 0; i < list.Count(); ++i) lines.emplace_back(list.Entry(i));
    return lines;
}

// "Größe ;grando" and "ĉu ;ob" in the three encodings, to compare against.
const std::vector<std::string> kTwoLines = {"Größe ;grando", "ĉu ;ob"};
const std::string kUtf16Le =
    "\xFF\xFE"s
    "G\0r\0\xF6\0\xDF\0e\0 \0;\0g\0r\0a\0n\0d\0o\0\n\0\x09\x01u\0 \0;\0o\0b\0"s;
const std::string kUtf16Be =
    "\xFE\xFF"s
    "\0G\0r\0\xF6\0\xDF\0e\0 \0;\0g\0r\0a\0n\0d\0o\0\n\x01\x09\0u\0 \0;\0o\0b"s;

struct LoadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class Loading : public testing::TestWithParam<LoadCase> {};

TEST_P(Loading, GivesTheFilesLines) {
    test::TempDir dir;
    const WordList list = LoadWordList(dir.Write("words.txt", GetParam().bytes));
    EXPECT_EQ(Lines(list), GetParam().lines);
    EXPECT_FALSE(list.Sorted());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Loading,
    testing::Values(
        LoadCase{"Empty", "", {}},
        LoadCase{"Utf8WithoutMark", "Größe ;grando\nĉu ;ob\n", kTwoLines},
        LoadCase{"Utf8Mark", "\xEF\xBB\xBFGröße ;grando\r\nĉu ;ob", kTwoLines},
        LoadCase{"Utf8MarkAlone", "\xEF\xBB\xBF", {}},
        LoadCase{"ShortMarkPrefixIsContent", "\xEF\xBB", {"\xEF\xBB"}},
        LoadCase{"Utf16LittleEndian", kUtf16Le, kTwoLines},
        LoadCase{"Utf16BigEndian", kUtf16Be, kTwoLines},
        LoadCase{"Utf16CrLf",
                 "\xFF\xFE"
                 "a\0\r\0\n\0b\0"s,
                 {"a", "b"}},
        LoadCase{"Utf16SurrogatePair", "\xFF\xFE\x3D\xD8\x00\xDE"s, {"\xF0\x9F\x98\x80"}},
        LoadCase{"Utf16LoneHighSurrogate",
                 "\xFF\xFE\x3D\xD8"
                 "a\0"s,
                 {"?a"}},
        LoadCase{"Utf16LoneLowSurrogate",
                 "\xFF\xFE"
                 "a\0\x00\xDE"s,
                 {"a?"}},
        LoadCase{"Utf16HighSurrogateAtTheEnd",
                 "\xFF\xFE"
                 "a\0\x3D\xD8"s,
                 {"a?"}},
        LoadCase{
            "Utf16TwoHighSurrogates", "\xFE\xFF\xD8\x3D\xD8\x3D\xDE\x00"s, {"?\xF0\x9F\x98\x80"}},
        LoadCase{"Utf16OddLastByteDropped",
                 "\xFF\xFE"
                 "a\0b"s,
                 {"a"}},
        LoadCase{"Utf16MarkWinsWhateverFollows", "\xFF\xFE\xEF\xBB"s, {"\xEB\xAF\xAF"}},
        LoadCase{"Utf16NulUnit",
                 "\xFF\xFE"
                 "a\0\0\0"s,
                 {"a\0"s}},
        LoadCase{"InvalidUtf8KeptAsItIs", "\xC3\x28 ;\xFF\n", {"\xC3\x28 ;\xFF"}},
        LoadCase{"DuplicatesKept", "a\na\n", {"a", "a"}},
        LoadCase{"TrailingSpaceMakesAnotherEntry", "a\na \n", {"a", "a "}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(Loading, ReadsALargeFileWhole) {
    test::TempDir dir;
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "wort" + std::to_string(i) + " ;vorto\n";
    const WordList list = LoadWordList(dir.Write("big.txt", text));
    ASSERT_EQ(list.Count(), 100000);
    EXPECT_EQ(list.Entry(99999), "wort99999 ;vorto");
}

TEST(LoadingErrors, MissingFile) {
    test::TempDir dir;
    const std::string path = (dir.path() / "deutsch.txt").string();
    try {
        (void)LoadWordList(path);
        FAIL() << "no error";
    } catch (const FileOpenError& error) {
        EXPECT_EQ(error.what(), "Unable to open file \"" + path + "\": No such file or directory");
    }
}

TEST(LoadingErrors, DirectoryCountsAsNotOpenable) {
    test::TempDir dir;
    const std::string path = dir.path().string();
    try {
        (void)LoadWordList(path);
        FAIL() << "no error";
    } catch (const FileOpenError& error) {
        EXPECT_EQ(error.what(), "Unable to open file \"" + path + "\": Is a directory");
    }
}

TEST(LoadingErrors, ExclusiveLockOfAnotherHolderRefusesTheFile) {
    test::TempDir dir;
    const std::string path = dir.Write("esperanto.txt", "a ;b\n");
    const int holder = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    try {
        (void)LoadWordList(path);
        ADD_FAILURE() << "no error";
    } catch (const FileOpenError& error) {
        EXPECT_EQ(error.what(),
                  "Unable to open file \"" + path + "\": Resource temporarily unavailable");
    }
    ::close(holder);
    EXPECT_EQ(LoadWordList(path).Count(), 1);
}

TEST(LoadingErrors, SharedLockOfAnotherHolderIsNoObstacle) {
    test::TempDir dir;
    const std::string path = dir.Write("esperanto.txt", "a ;b\n");
    const int holder = ::open(path.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_SH | LOCK_NB), 0);
    EXPECT_EQ(LoadWordList(path).Count(), 1);
    ::close(holder);
}

TEST(LoadingErrors, UnreadableFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file; run as a user to test this";
    test::TempDir dir;
    const std::string path = dir.Write("deutsch.txt", "a ;b\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    try {
        (void)LoadWordList(path);
        FAIL() << "no error";
    } catch (const FileOpenError& error) {
        EXPECT_EQ(error.what(), "Unable to open file \"" + path + "\": Permission denied");
    }
}

struct PathCase {
    const char* name;
    const char* executable;
    const char* expected;
};

class DictionaryPath : public testing::TestWithParam<PathCase> {};

TEST_P(DictionaryPath, IsResourcesBesideTheExecutablesFolder) {
    EXPECT_EQ(DictionaryFilePathFor(GetParam().executable, "deutsch.txt"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryPath,
    testing::Values(
        PathCase{"Absolute", "/opt/app/bin/prog", "/opt/app/bin/../Resources/deutsch.txt"},
        PathCase{"Backslash", "C:\\app\\bin\\prog", "C:\\app\\bin\\../Resources/deutsch.txt"},
        PathCase{"LastSeparatorWins", "/a\\b/c", "/a\\b/../Resources/deutsch.txt"},
        PathCase{"NoSeparator", "prog", "../Resources/deutsch.txt"},
        PathCase{"Root", "/prog", "/../Resources/deutsch.txt"}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(DictionaryPath, UsesTheRunningExecutable) {
    const std::string exe = std::filesystem::canonical("/proc/self/exe").string();
    const std::string dir = exe.substr(0, exe.rfind('/') + 1);
    EXPECT_EQ(DictionaryFilePath("esperanto.txt"), dir + "../Resources/esperanto.txt");
}

}  // namespace
}  // namespace brivelo
