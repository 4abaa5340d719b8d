// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto_forms.h"

#include <algorithm>
#include <array>

#include "esperanto_grammar.h"
#include "esperanto_spelling.h"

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
    void Add(std::string text, bool inflection, std::string_view rule) {
        if (text.empty() || text == word_) return;
        for (const EsperantoCandidate& c : out_)
            if (c.text == text) return;
        out_.push_back({std::move(text), inflection, rule});
    }
    std::vector<EsperantoCandidate> Take() { return std::move(out_); }

  private:
    std::string_view word_;
    std::vector<EsperantoCandidate> out_;
};

// The same root under the other word classes, in the order a reader most often means.
void AddOtherClasses(Collector& out, std::string_view word) {
    using namespace esperanto;
    struct Alternatives {
        std::string_view ending;
        std::array<std::string_view, 3> others;
    };
    static constexpr Alternatives kClasses[] = {
        {kNounEnding, {kInfinitiveEnding, kAdjectiveEnding, kAdverbEnding}},
        {kAdjectiveEnding, {kNounEnding, kInfinitiveEnding, kAdverbEnding}},
        {kAdverbEnding, {kAdjectiveEnding, kNounEnding, kInfinitiveEnding}},
    };
    if (word.size() < 3) return;
    for (const Alternatives& a : kClasses) {
        if (!EndsWithFolded(word, a.ending)) continue;
        const std::string_view root = word.substr(0, word.size() - 1);
        for (const std::string_view other : a.others)
            out.Add(Append(root, other), false, kOtherClassName);
    }
}

// kuranta, legitaj, farinte, amato: the verb in -i.
void AddParticipleVerb(Collector& out, std::string_view word) {
    using namespace esperanto;
    if (word.empty()) return;
    if (!EndsWithFolded(word, kAdjectiveEnding) && !EndsWithFolded(word, kAdverbEnding) &&
        !EndsWithFolded(word, kNounEnding))
        return;
    const std::string_view body = word.substr(0, word.size() - 1);
    for (const std::string_view suffix : ParticipleSuffixes()) {
        // A root of at least two letters with a vowel: "planto" is no participle of a verb
        // "pli".
        if (body.size() < suffix.size() + 2 || !EndsWithFolded(body, suffix)) continue;
        const std::string_view root = body.substr(0, body.size() - suffix.size());
        if (std::none_of(root.begin(), root.end(), [](char c) { return IsVowel(c); })) return;
        out.Add(Append(root, kInfinitiveEnding), false, kParticipleName);
        return;
    }
}

}  // namespace

std::vector<EsperantoCandidate> EsperantoCandidates(std::string_view word) {
    using namespace esperanto;
    Collector out(word);
    if (word.empty()) return out.Take();

    // The elided noun ending and article: hom' -> homo, l' -> la.
    if (const std::string_view apostrophe = TrailingApostrophe(word);
        !apostrophe.empty() && word.size() > apostrophe.size()) {
        const std::string_view stem = word.substr(0, word.size() - apostrophe.size());
        const bool article = stem.size() == 1 && Lower(stem[0]) == kArticle[0];
        out.Add(Append(stem, article ? kArticle.substr(1) : kNounEnding), true, kElisionName);
        return out.Take();
    }

    // Accusative, then plural: hundojn -> hundo, lin -> li, kiujn -> kiu, hejmen -> hejme.
    std::string_view base = word;
    bool accusative = false;
    // Words of two letters in -e take no -n (de, ne, se are no accusatives); kien, hejmen do.
    if (base.size() >= 2 && EndsWithFolded(base, kAccusativeEnding) &&
        (IsVowel(base[base.size() - 2]) ||
         EndsWithFolded(base.substr(0, base.size() - 1), kPluralEnding)) &&
        !(base.size() == 3 && Lower(base[1]) == kAdverbEnding[0])) {
        base.remove_suffix(1);
        accusative = true;
    }
    bool plural = false;
    if (base.size() >= 2 && EndsWithFolded(base, kPluralEnding) && IsVowel(base[base.size() - 2])) {
        base.remove_suffix(1);
        plural = true;
    }
    const bool inflected = base.size() < word.size();
    if (inflected)
        out.Add(std::string(base), true,
                plural ? (accusative ? kPluralAccusativeName : kPluralName) : kAccusativeName);

    if (!inflected) {
        // The verb endings: kuris -> kuri, then the same root as a noun, adjective, adverb.
        for (const VerbEnding& tense : VerbEndings()) {
            if (word.size() < tense.text.size() + 2 || !EndsWithFolded(word, tense.text)) continue;
            const std::string_view root = word.substr(0, word.size() - tense.text.size());
            out.Add(Append(root, kInfinitiveEnding), true, tense.name);
            for (const std::string_view other : {kNounEnding, kAdjectiveEnding, kAdverbEnding})
                out.Add(Append(root, other), false, kOtherClassName);
            return out.Take();
        }
        // An infinitive that is no headword may stand for its noun or adjective.
        if (word.size() >= 3 && EndsWithFolded(word, kInfinitiveEnding)) {
            const std::string_view root = word.substr(0, word.size() - 1);
            for (const std::string_view other : {kNounEnding, kAdjectiveEnding, kAdverbEnding})
                out.Add(Append(root, other), false, kOtherClassName);
        }
    }

    // A participle's verb before the root under another class: trovite is a form of trovi,
    // not of the noun trovito.
    AddParticipleVerb(out, base);
    AddOtherClasses(out, base);
    return out.Take();
}

}  // namespace brivelo
