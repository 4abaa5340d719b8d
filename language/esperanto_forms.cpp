// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto_forms.h"

#include <algorithm>
#include <array>

namespace brivelo {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EndsWithFolded(std::string_view word, std::string_view ending) {
    if (word.size() < ending.size()) return false;
    const std::string_view tail = word.substr(word.size() - ending.size());
    return std::equal(tail.begin(), tail.end(), ending.begin(),
                      [](char a, char b) { return Lower(a) == b; });
}

bool IsVowel(char c) {
    const char l = Lower(c);
    return l == 'a' || l == 'e' || l == 'i' || l == 'o' || l == 'u';
}

// An ending in capitals after a capital letter: HUNDOJN -> HUNDO, KURIS -> KURI. The
// last ASCII letter decides, so ŜANĜ takes its case from the N.
std::string Append(std::string_view stem, std::string_view ending) {
    std::string out(stem);
    bool upper = false;
    for (auto it = stem.rbegin(); it != stem.rend(); ++it) {
        if (Lower(*it) >= 'a' && Lower(*it) <= 'z') {
            upper = *it >= 'A' && *it <= 'Z';
            break;
        }
    }
    for (const char c : ending) out += upper ? static_cast<char>(c - 'a' + 'A') : c;
    return out;
}

class Collector {
  public:
    explicit Collector(std::string_view word) : word_(word) {}
    void Add(std::string text, bool inflection) {
        if (text.empty() || text == word_) return;
        for (const EsperantoCandidate& c : out_)
            if (c.text == text) return;
        out_.push_back({std::move(text), inflection});
    }
    std::vector<EsperantoCandidate> Take() { return std::move(out_); }

  private:
    std::string_view word_;
    std::vector<EsperantoCandidate> out_;
};

// The same root under the other word classes, in the order a reader most often means.
void AddOtherClasses(Collector& out, std::string_view word) {
    struct Alternatives {
        char ending;
        std::array<std::string_view, 3> others;
    };
    static constexpr Alternatives kClasses[] = {
        {'o', {"i", "a", "e"}},
        {'a', {"o", "i", "e"}},
        {'e', {"a", "o", "i"}},
    };
    if (word.size() < 3) return;
    for (const Alternatives& a : kClasses) {
        if (Lower(word.back()) != a.ending) continue;
        const std::string_view root = word.substr(0, word.size() - 1);
        for (const std::string_view other : a.others) out.Add(Append(root, other), false);
    }
}

// kuranta, legitaj, farinte, amato: the verb in -i.
void AddParticipleVerb(Collector& out, std::string_view word) {
    static constexpr std::string_view kSuffixes[] = {"ant", "int", "ont", "at", "it", "ot"};
    if (word.empty()) return;
    const char last = Lower(word.back());
    if (last != 'a' && last != 'e' && last != 'o') return;
    const std::string_view body = word.substr(0, word.size() - 1);
    for (const std::string_view suffix : kSuffixes) {
        // A root of at least two letters: "planto" is no participle of a verb "pli".
        if (body.size() < suffix.size() + 2 || !EndsWithFolded(body, suffix)) continue;
        out.Add(Append(body.substr(0, body.size() - suffix.size()), "i"), false);
        return;
    }
}

}  // namespace

std::vector<EsperantoCandidate> EsperantoCandidates(std::string_view word) {
    Collector out(word);
    if (word.empty()) return out.Take();

    // The elided noun ending and article: hom' -> homo, l' -> la.
    for (const std::string_view apostrophe : {std::string_view("'"), std::string_view("’")}) {
        if (word.size() <= apostrophe.size() || !word.ends_with(apostrophe)) continue;
        const std::string_view stem = word.substr(0, word.size() - apostrophe.size());
        out.Add(stem.size() == 1 && Lower(stem[0]) == 'l' ? Append(stem, "a") : Append(stem, "o"),
                true);
        return out.Take();
    }

    // Accusative, then plural: hundojn -> hundo, lin -> li, kiujn -> kiu, hejmen -> hejme.
    std::string_view base = word;
    // Words of two letters in -e take no -n (de, ne, se are no accusatives); kien, hejmen do.
    if (base.size() >= 2 && Lower(base.back()) == 'n' &&
        (IsVowel(base[base.size() - 2]) || Lower(base[base.size() - 2]) == 'j') &&
        !(base.size() == 3 && Lower(base[1]) == 'e'))
        base.remove_suffix(1);
    if (base.size() >= 2 && Lower(base.back()) == 'j' && IsVowel(base[base.size() - 2]))
        base.remove_suffix(1);
    const bool inflected = base.size() < word.size();
    if (inflected) out.Add(std::string(base), true);

    if (!inflected) {
        // The verb endings: kuris -> kuri, then the same root as a noun, adjective, adverb.
        static constexpr std::string_view kTenses[] = {"as", "is", "os", "us", "u"};
        for (const std::string_view tense : kTenses) {
            if (word.size() < tense.size() + 2 || !EndsWithFolded(word, tense)) continue;
            const std::string_view root = word.substr(0, word.size() - tense.size());
            out.Add(Append(root, "i"), true);
            for (const std::string_view other : {"o", "a", "e"})
                out.Add(Append(root, other), false);
            return out.Take();
        }
        // An infinitive that is no headword may stand for its noun or adjective.
        if (word.size() >= 3 && Lower(word.back()) == 'i') {
            const std::string_view root = word.substr(0, word.size() - 1);
            for (const std::string_view other : {"o", "a", "e"})
                out.Add(Append(root, other), false);
        }
    }

    AddOtherClasses(out, base);
    AddParticipleVerb(out, base);
    return out.Take();
}

}  // namespace brivelo
