// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto_spelling.h"

namespace brivelo::esperanto {

namespace {

constexpr SpecialLetter kLetters[] = {
    {"ĉ", "cx", 'c'}, {"Ĉ", "Cx", 'C'}, {"ĝ", "gx", 'g'}, {"Ĝ", "Gx", 'G'},
    {"ĥ", "hx", 'h'}, {"Ĥ", "Hx", 'H'}, {"ĵ", "jx", 'j'}, {"Ĵ", "Jx", 'J'},
    {"ŝ", "sx", 's'}, {"Ŝ", "Sx", 'S'}, {"ŭ", "ux", 'u'}, {"Ŭ", "Ux", 'U'},
};

constexpr std::string_view kApostrophes[] = {"'", "’"};

}  // namespace

std::span<const SpecialLetter> SpecialLetters() {
    return kLetters;
}

const SpecialLetter* WithDiacritic(char base) {
    for (const SpecialLetter& l : kLetters)
        if (l.base == base) return &l;
    return nullptr;
}

bool TakesBreveAfter(char letter) {
    return letter == 'a' || letter == 'e' || letter == 'A' || letter == 'E';
}

std::string FromXNotation(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const SpecialLetter* letter = WithDiacritic(text[i]);
        if (letter != nullptr && i + 1 < text.size() &&
            (text[i + 1] == kXMark || text[i + 1] == 'X')) {
            out += letter->letter;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool HasXNotation(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (WithDiacritic(text[i]) != nullptr && (text[i + 1] == kXMark || text[i + 1] == 'X'))
            return true;
    return false;
}

bool IsApostrophe(std::string_view text) {
    for (const std::string_view apostrophe : kApostrophes)
        if (text == apostrophe) return true;
    return false;
}

std::string_view LeadingApostrophe(std::string_view text) {
    for (const std::string_view apostrophe : kApostrophes)
        if (text.starts_with(apostrophe)) return text.substr(0, apostrophe.size());
    return {};
}

std::string_view TrailingApostrophe(std::string_view text) {
    for (const std::string_view apostrophe : kApostrophes)
        if (text.ends_with(apostrophe)) return text.substr(text.size() - apostrophe.size());
    return {};
}

bool HasSpecialLetter(std::string_view text) {
    for (const SpecialLetter& l : kLetters)
        if (text.find(l.letter) != std::string_view::npos) return true;
    return false;
}

}  // namespace brivelo::esperanto
