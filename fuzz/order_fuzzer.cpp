// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary order under "C" and under UTF-8 locales: the upper-casing against the
// character-by-character rule, the comparison's symmetry, entries compared by headword
// first, and sort plus halving look-up agreeing on a small list.
//
// Input: the first byte picks the locale; the rest are LF-separated texts. The first two
// are compared with each other; all of them form the list.

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary_order.h"
#include "fuzz_support.h"
#include "reference_upper_case.h"
#include "upper_case.h"
#include "word_list.h"
#include "word_list_sort.h"

namespace {

using brivelo::CompareDictionaryText;

int ExpectedCompare(std::string_view a, std::string_view b) {
    std::string ua = brivelo::test::ReferenceUpperCase(a);
    std::string ub = brivelo::test::ReferenceUpperCase(b);
    std::replace(ua.begin(), ua.end(), '\0', ' ');
    std::replace(ub.begin(), ub.end(), '\0', ' ');
    const int c = std::strcoll(ua.c_str(), ub.c_str());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Entries: the headwords (before the first " ;") decide, whole lines break a tie.
std::string_view ExpectedHeadword(std::string_view line) {
    const std::size_t separator = line.find(" ;");
    return separator == std::string_view::npos ? line : line.substr(0, separator);
}

int ExpectedEntryCompare(std::string_view a, std::string_view b) {
    const int c = ExpectedCompare(ExpectedHeadword(a), ExpectedHeadword(b));
    return c != 0 ? c : ExpectedCompare(a, b);
}

std::string AsciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

void CheckPair(std::string_view a, std::string_view b, bool cLocale) {
    const std::string upper = brivelo::UpperCaseLocale(a);
    BRIVELO_FUZZ_CHECK(upper == brivelo::test::ReferenceUpperCase(a));
    // The form the sort and the look-up use, with its tables looked up once.
    std::string appended = "prefix";
    brivelo::UpperCaser().Append(a, appended);
    BRIVELO_FUZZ_CHECK(appended == "prefix" + upper);
    // In "C" only a to z change.
    if (cLocale) BRIVELO_FUZZ_CHECK(upper == AsciiUpper(a));

    const int ab = CompareDictionaryText(a, b);
    const int ba = CompareDictionaryText(b, a);
    BRIVELO_FUZZ_CHECK(ab >= -1 && ab <= 1);
    BRIVELO_FUZZ_CHECK(ab == -ba);
    BRIVELO_FUZZ_CHECK(ab == ExpectedCompare(a, b));
    BRIVELO_FUZZ_CHECK(CompareDictionaryText(a, a) == 0);
    BRIVELO_FUZZ_CHECK(brivelo::CompareEntries(a, b) == ExpectedEntryCompare(a, b));
    BRIVELO_FUZZ_CHECK(CompareDictionaryText(a, AsciiUpper(a)) == 0 || !cLocale);
}

void CheckSortAndFind(const std::vector<std::string_view>& texts) {
    std::vector<std::string> lines(texts.begin(), texts.end());
    brivelo::WordList list(lines);
    brivelo::SortWordList(list);
    BRIVELO_FUZZ_CHECK(list.Sorted());
    BRIVELO_FUZZ_CHECK(list.Count() == static_cast<std::int32_t>(lines.size()));

    // Every line is still there, duplicates included, and neighbours are in order.
    std::vector<std::string> sorted;
    for (std::int32_t i = 0; i < list.Count(); ++i) sorted.emplace_back(list.Entry(i));
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        BRIVELO_FUZZ_CHECK(ExpectedEntryCompare(sorted[i - 1], sorted[i]) <= 0);
    }
    std::vector<std::string> before = lines;
    std::vector<std::string> after = sorted;
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    BRIVELO_FUZZ_CHECK(before == after);

    // Each headword is found, at the first entry whose headword is equal to it.
    for (const std::string& entry : sorted) {
        const std::string_view headword = ExpectedHeadword(entry);
        const brivelo::FindResult r = brivelo::FindEntry(list, headword);
        BRIVELO_FUZZ_CHECK(r.found);
        BRIVELO_FUZZ_CHECK(r.index >= 0 && r.index < list.Count());
        BRIVELO_FUZZ_CHECK(ExpectedCompare(ExpectedHeadword(sorted[r.index]), headword) == 0);
        BRIVELO_FUZZ_CHECK(r.index == 0 ||
                           ExpectedCompare(ExpectedHeadword(sorted[r.index - 1]), headword) < 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    brivelo::fuzz::UseLocale(data[0]);
    const bool cLocale = data[0] % 4 == 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string_view> texts = brivelo::fuzz::SplitTexts(rest, 48);

    const std::string_view a = texts[0];
    const std::string_view b = texts.size() > 1 ? texts[1] : std::string_view{};
    CheckPair(a, b, cLocale);
    CheckPair(b, a, cLocale);
    CheckSortAndFind(texts);
    return 0;
}
