// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the core tests: a scoped locale and files in a temporary folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace brivelo::test {

// Table rows print as their name in test listings instead of as raw bytes.
template <typename Case, typename = decltype(Case::name)>
std::ostream& operator<<(std::ostream& os, const Case& row) {
    return os << row.name;
}

// A locale name as a test name: "de_DE.UTF-8" becomes "de_DE_UTF_8".
inline std::string LocaleTestName(const testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Sets LC_ALL for one test and puts the previous locale back afterwards.
class ScopedLocale {
  public:
    explicit ScopedLocale(const char* name) {
        previous_ = std::setlocale(LC_ALL, nullptr);
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
    bool ok() const { return ok_; }

  private:
    std::string previous_;
    bool ok_ = false;
};

#define BRIVELO_REQUIRE_LOCALE(guard, name)                           \
    ::brivelo::test::ScopedLocale guard(name);                        \
    if (!guard.ok())                                                  \
    GTEST_SKIP() << "locale " << name << " is not installed on this " \
                 << "machine (run scripts/install-deps.sh as root)"

// A fresh folder under the system's temporary directory, removed again at the end.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brivelo-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

  private:
    std::filesystem::path path_;
};

}  // namespace brivelo::test
