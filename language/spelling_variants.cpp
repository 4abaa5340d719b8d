// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling_variants.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>

#include "esperanto_spelling.h"
#include "german_spelling.h"

namespace brivelo {

namespace {

// A place in the word that may be meant as something else.
struct Place {
    std::size_t at;
    std::size_t length;
    std::string replacement;
};

enum class Order { FewestFirst, MostFirst };

// The word with every choice of places (none overlapping) replaced, each text once.
std::vector<std::string> Variants(std::string_view word, std::vector<Place> places, Order order) {
    if (places.size() > kMaxSpellingPlaces) places.resize(kMaxSpellingPlaces);
    std::vector<std::uint32_t> choices;
    for (std::uint32_t mask = 1; mask < (1u << places.size()); ++mask) {
        std::size_t end = 0;
        bool overlaps = false;
        for (std::size_t i = 0; i < places.size() && !overlaps; ++i) {
            if (!(mask & (1u << i))) continue;
            overlaps = places[i].at < end;
            end = places[i].at + places[i].length;
        }
        if (!overlaps) choices.push_back(mask);
    }
    // Equal numbers of changes: the one changing earlier places first.
    std::stable_sort(choices.begin(), choices.end(), [order](std::uint32_t a, std::uint32_t b) {
        return order == Order::FewestFirst ? std::popcount(a) < std::popcount(b)
                                           : std::popcount(a) > std::popcount(b);
    });
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const std::uint32_t mask : choices) {
        std::string text;
        std::size_t from = 0;
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (!(mask & (1u << i))) continue;
            text.append(word.substr(from, places[i].at - from)).append(places[i].replacement);
            from = places[i].at + places[i].length;
        }
        text.append(word.substr(from));
        if (text != word && seen.insert(text).second) out.push_back(std::move(text));
    }
    return out;
}

bool IsH(char c) {
    return c == esperanto::kHMark || c == 'H';
}
bool IsU(char c) {
    return c == 'u' || c == 'U';
}
bool IsX(char c) {
    return c == esperanto::kXMark || c == 'X';
}

// ŭ or Ŭ, after the case of the u that stands for it.
std::string_view Breve(char u) {
    return esperanto::WithDiacritic(u)->letter;
}

std::vector<Place> HNotationPlaces(std::string_view word) {
    std::vector<Place> places;
    for (std::size_t i = 0; i + 1 < word.size(); ++i) {
        const esperanto::SpecialLetter* letter = esperanto::WithDiacritic(word[i]);
        if (letter != nullptr && !IsU(word[i]) && IsH(word[i + 1])) {
            places.push_back({i, 2, std::string(letter->letter)});
        } else if (esperanto::TakesBreveAfter(word[i]) && IsU(word[i + 1])) {
            places.push_back({i + 1, 1, std::string(Breve(word[i + 1]))});
        }
    }
    return places;
}

// c^ ^c c' c’ and a combining circumflex (a breve on u) after the base letter.
std::string MarksAsLetters(std::string_view word) {
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const std::string_view rest = word.substr(i);
        if (rest.size() > 1 && rest[0] == esperanto::kCaret) {
            if (const esperanto::SpecialLetter* letter = esperanto::WithDiacritic(rest[1])) {
                out += letter->letter;
                ++i;
                continue;
            }
        }
        const esperanto::SpecialLetter* letter = esperanto::WithDiacritic(rest[0]);
        if (letter != nullptr) {
            const std::string_view mark = rest.substr(1);
            const std::string_view combining =
                IsU(rest[0]) ? esperanto::kCombiningBreve : esperanto::kCombiningCircumflex;
            std::size_t taken = 0;
            if (!mark.empty() && mark[0] == esperanto::kCaret) {
                taken = 1;
            } else if (mark.starts_with(combining)) {
                taken = combining.size();
            } else {
                taken = esperanto::LeadingApostrophe(mark).size();
            }
            if (taken > 0) {
                out += letter->letter;
                i += taken;
                continue;
            }
        }
        out += rest[0];
    }
    return out;
}

std::vector<Place> PlainLetterPlaces(std::string_view word) {
    std::vector<Place> places;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const esperanto::SpecialLetter* letter = esperanto::WithDiacritic(word[i]);
        if (letter == nullptr) continue;
        // Letters already in x-notation are meant as they stand.
        if (i + 1 < word.size() && IsX(word[i + 1])) continue;
        if (IsU(word[i]) && (i == 0 || !esperanto::TakesBreveAfter(word[i - 1]))) continue;
        places.push_back({i, 1, std::string(letter->letter)});
    }
    return places;
}

}  // namespace

std::vector<std::string> EsperantoNotationVariants(std::string_view word) {
    std::vector<std::string> out = Variants(word, HNotationPlaces(word), Order::MostFirst);
    if (std::string marked = MarksAsLetters(word); marked != word) out.push_back(marked);
    for (std::string& v : Variants(word, PlainLetterPlaces(word), Order::FewestFirst))
        if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(std::move(v));
    return out;
}

std::vector<std::string> GermanSpellingVariants(std::string_view word) {
    std::vector<Place> places;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const std::string_view rest = word.substr(i);
        for (const german::Umlaut& u : german::Umlauts()) {
            if (rest.starts_with(u.spelledOut)) places.push_back({i, 2, std::string(u.small)});
            if (rest.starts_with(u.capitalSpelledOut) || rest.starts_with(u.shoutedSpelledOut))
                places.push_back({i, 2, std::string(u.capital)});
        }
        if (rest.starts_with(german::kSharpSSpelledOut))
            places.push_back({i, german::kSharpSSpelledOut.size(), std::string(german::kSharpS)});
        if (rest.starts_with(german::kSharpS))
            places.push_back({i, german::kSharpS.size(), std::string(german::kSharpSSpelledOut)});
    }
    return Variants(word, std::move(places), Order::FewestFirst);
}

}  // namespace brivelo
