// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the fuzz targets: a hard check that stops the run with a message, the
// locales the comparison is fuzzed under, and splitting an input into texts.

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace brivelo::fuzz {

// libFuzzer treats an abort as a finding and keeps the input that caused it.
#define BRIVELO_FUZZ_CHECK(condition)                                                            \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "check failed at %s:%d: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (false)

// The "C" locale and the UTF-8 locales the tests use; a missing one falls back to the
// always present C.UTF-8, so a run never silently loses its multibyte half.
inline void UseLocale(std::uint8_t selector) {
    static const char* current = nullptr;
    static const char* const kLocales[] = {"C", "de_DE.UTF-8", "eo.UTF-8", "C.UTF-8"};
    const char* wanted = kLocales[selector % 4];
    if (wanted == current) return;
    if (std::setlocale(LC_ALL, wanted) == nullptr) {
        static bool warned = false;
        if (!warned) {
            std::fprintf(stderr, "locale %s is missing, using C.UTF-8 instead\n", wanted);
            warned = true;
        }
        if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) std::abort();
    }
    current = wanted;
}

// Texts separated by LF, as the lines of a dictionary file or of standard input are.
inline std::vector<std::string_view> SplitTexts(std::string_view data, std::size_t limit) {
    std::vector<std::string_view> texts;
    while (texts.size() < limit) {
        const std::size_t end = data.find('\n');
        texts.push_back(data.substr(0, end));
        if (end == std::string_view::npos) break;
        data.remove_prefix(end + 1);
    }
    return texts;
}

}  // namespace brivelo::fuzz
