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
        // Only a byte above ASCII may begin a capital umlaut.
        bool replaced = false;
        if (static_cast<unsigned char>(c) >= 0x80) {
            for (const Umlaut& u : kUmlauts) {
                if (word.substr(i, u.capital.size()) == u.capital) {
                    out += u.small;
                    i += u.capital.size() - 1;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += c;
    }
    return out;
}

std::string FoldedGerman(std::string_view word) {
    std::string out = LowerGerman(word);
    for (const Umlaut& u : kUmlauts) {
        for (std::size_t at = out.find(u.small); at != std::string::npos; at = out.find(u.small))
            out.replace(at, u.small.size(), u.vowel);
    }
    return out;
}

std::string CapitalizedGerman(std::string_view word) {
    std::string out(word);
    if (out.empty()) return out;
    if (out[0] >= 'a' && out[0] <= 'z') {
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
        return out;
    }
    for (const Umlaut& u : kUmlauts)
        if (word.starts_with(u.small)) return std::string(u.capital) + out.substr(u.small.size());
    return out;
}

std::string WithoutLastUmlaut(std::string_view word) {
    std::size_t at = std::string_view::npos;
    const Umlaut* last = nullptr;
    for (const Umlaut& u : kUmlauts) {
        const std::size_t found = word.rfind(u.small);
        if (found != std::string_view::npos && (at == std::string_view::npos || found > at)) {
            at = found;
            last = &u;
        }
    }
    if (last == nullptr) return {};
    return std::string(word.substr(0, at)) + std::string(last->vowel) +
           std::string(word.substr(at + last->small.size()));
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
