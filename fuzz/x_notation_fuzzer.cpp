// SPDX-License-Identifier: GPL-3.0-or-later
// The search text as the window makes it from any bytes: the x-notation rewrite keeps the
// length, leaves no Esperanto letter with a diacritic, and equals twelve replace-all passes
// in table order; the searched text is that rewrite of the text without the spaces, tabs
// and line breaks around it; a pasted text has each line break (CR LF, LF, CR) turned into
// one space.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "commands.h"
#include "fuzz_support.h"
#include "search.h"

namespace {

struct Row {
    std::string_view letter;
    std::string_view replacement;
};
constexpr Row kRows[] = {
    {"\xC4\x89", "cx"}, {"\xC4\x88", "Cx"}, {"\xC4\x9D", "gx"}, {"\xC4\x9C", "Gx"},
    {"\xC4\xA5", "hx"}, {"\xC4\xA4", "Hx"}, {"\xC4\xB5", "jx"}, {"\xC4\xB4", "Jx"},
    {"\xC5\x9D", "sx"}, {"\xC5\x9C", "Sx"}, {"\xC5\xAD", "ux"}, {"\xC5\xAC", "Ux"},
};

// Each row over the whole text, left to right, never rescanning what it inserted.
std::string ExpectedRewrite(std::string_view text) {
    std::string out(text);
    for (const Row& row : kRows) {
        std::size_t at = 0;
        while ((at = out.find(row.letter, at)) != std::string::npos) {
            out.replace(at, row.letter.size(), row.replacement);
            at += row.replacement.size();
        }
    }
    return out;
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string ExpectedSearched(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return ExpectedRewrite(text);
}

std::string ExpectedPasted(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "\r\n") {
            out += ' ';
            ++i;
        } else {
            out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string rewritten = brivelo::ToXNotation(text);
    BRIVELO_FUZZ_CHECK(rewritten.size() == text.size());
    for (const Row& row : kRows)
        BRIVELO_FUZZ_CHECK(rewritten.find(row.letter) == std::string::npos);
    BRIVELO_FUZZ_CHECK(rewritten == ExpectedRewrite(text));
    // Nothing is left to rewrite a second time.
    BRIVELO_FUZZ_CHECK(brivelo::ToXNotation(rewritten) == rewritten);

    const std::string searched = brivelo::SearchText(text);
    BRIVELO_FUZZ_CHECK(searched == ExpectedSearched(text));
    BRIVELO_FUZZ_CHECK(searched.empty() ||
                       (!IsWhiteSpace(searched.front()) && !IsWhiteSpace(searched.back())));
    // More white space around the text asks the same question.
    BRIVELO_FUZZ_CHECK(brivelo::SearchText(" \r\n" + std::string(text) + "\t\n") == searched);

    const std::string pasted = brivelo::PastedSearchText(text);
    BRIVELO_FUZZ_CHECK(pasted.find_first_of("\r\n") == std::string::npos);
    BRIVELO_FUZZ_CHECK(pasted == ExpectedPasted(text));
    return 0;
}
