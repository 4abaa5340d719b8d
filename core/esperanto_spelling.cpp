// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto_spelling.h"

namespace brivelo::esperanto {

namespace {

constexpr SpecialLetter kLetters[] = {
    {"ĉ", "cx"}, {"Ĉ", "Cx"}, {"ĝ", "gx"}, {"Ĝ", "Gx"}, {"ĥ", "hx"}, {"Ĥ", "Hx"},
    {"ĵ", "jx"}, {"Ĵ", "Jx"}, {"ŝ", "sx"}, {"Ŝ", "Sx"}, {"ŭ", "ux"}, {"Ŭ", "Ux"},
};

constexpr std::string_view kApostrophes[] = {"'", "’"};

}  // namespace

std::span<const SpecialLetter> SpecialLetters() {
    return kLetters;
}

bool IsApostrophe(std::string_view text) {
    for (const std::string_view apostrophe : kApostrophes)
        if (text == apostrophe) return true;
    return false;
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

std::string FromXNotation(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const SpecialLetter& l : kLetters) {
            if (text.substr(i).starts_with(l.x)) {
                out += l.letter;
                i += l.x.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

}  // namespace brivelo::esperanto
