// SPDX-License-Identifier: GPL-3.0-or-later
#include "german_spelling.h"

namespace brivelo::german {

namespace {

constexpr Umlaut kUmlauts[] = {
    {"ä", "Ä", "a", "ae", "Ae", "AE"},
    {"ö", "Ö", "o", "oe", "Oe", "OE"},
    {"ü", "Ü", "u", "ue", "Ue", "UE"},
};

}  // namespace

std::span<const Umlaut> Umlauts() {
    return kUmlauts;
}

std::string LowerGerman(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
            continue;
        }
        bool replaced = false;
        for (const Umlaut& u : kUmlauts) {
            if (word.substr(i, u.capital.size()) == u.capital) {
                out += u.small;
                i += u.capital.size() - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced) out += c;
    }
    return out;
}

bool StartsWithCapital(std::string_view word) {
    if (word.empty()) return false;
    if (word[0] >= 'A' && word[0] <= 'Z') return true;
    for (const Umlaut& u : kUmlauts)
        if (word.starts_with(u.capital)) return true;
    return false;
}

bool HasGermanLetter(std::string_view text) {
    if (text.find(kSharpS) != std::string_view::npos) return true;
    for (const Umlaut& u : kUmlauts)
        if (text.find(u.small) != std::string_view::npos ||
            text.find(u.capital) != std::string_view::npos)
            return true;
    return false;
}

}  // namespace brivelo::german
