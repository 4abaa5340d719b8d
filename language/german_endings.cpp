// SPDX-License-Identifier: GPL-3.0-or-later
#include "german_endings.h"

#include <algorithm>

#include "german_spelling.h"

namespace brivelo::german {

namespace {

enum class Umlaut { Keep, Undo, Either };

struct Rule {
    std::string_view ending;
    WordClass wordClass;
    Umlaut umlaut;
    std::string_view name;
};

// Longest endings first within each class; a rule is tried on every word, and only a
// reading that is a headword of the German list counts, so a rule may overreach.
constexpr Rule kRules[] = {
    // Nouns: Frauen, Katzen, Tage, Kinder, Kindern, Autos, Hauses, Lehrerinnen; with an
    // umlaut Äpfel, Mütter, Bäume, Häuser, Häusern.
    {"nen", WordClass::Noun, Umlaut::Keep, kPluralName},
    {"ern", WordClass::Noun, Umlaut::Either, kPluralName},
    {"en", WordClass::Noun, Umlaut::Keep, kPluralName},
    {"er", WordClass::Noun, Umlaut::Either, kPluralName},
    {"es", WordClass::Noun, Umlaut::Keep, kGenitiveName},
    {"n", WordClass::Noun, Umlaut::Keep, kPluralName},
    {"e", WordClass::Noun, Umlaut::Either, kPluralName},
    {"s", WordClass::Noun, Umlaut::Keep, kPluralName},
    {"", WordClass::Noun, Umlaut::Undo, kPluralName},
    // Adjectives: the plain endings first, so that a declined adjective that is listed
    // itself stays one (frühere -> früher, weitere -> weiter), then the superlative and
    // the comparative with their endings (schönsten, größten, kürzeres, älter).
    {"en", WordClass::Adjective, Umlaut::Keep, kDeclensionName},
    {"em", WordClass::Adjective, Umlaut::Keep, kDeclensionName},
    {"es", WordClass::Adjective, Umlaut::Keep, kDeclensionName},
    {"e", WordClass::Adjective, Umlaut::Keep, kDeclensionName},
    {"esten", WordClass::Adjective, Umlaut::Either, kSuperlativeName},
    {"ester", WordClass::Adjective, Umlaut::Either, kSuperlativeName},
    {"estem", WordClass::Adjective, Umlaut::Either, kSuperlativeName},
    {"estes", WordClass::Adjective, Umlaut::Either, kSuperlativeName},
    {"este", WordClass::Adjective, Umlaut::Either, kSuperlativeName},
    {"sten", WordClass::Adjective, Umlaut::Either, kSuperlativeName},
    {"ster", WordClass::Adjective, Umlaut::Either, kSuperlativeName},
    {"stem", WordClass::Adjective, Umlaut::Either, kSuperlativeName},
    {"stes", WordClass::Adjective, Umlaut::Either, kSuperlativeName},
    {"ste", WordClass::Adjective, Umlaut::Either, kSuperlativeName},
    {"ten", WordClass::Adjective, Umlaut::Either, kSuperlativeName},  // größten
    {"te", WordClass::Adjective, Umlaut::Either, kSuperlativeName},
    {"eren", WordClass::Adjective, Umlaut::Either, kComparativeName},
    {"erer", WordClass::Adjective, Umlaut::Either, kComparativeName},
    {"erem", WordClass::Adjective, Umlaut::Either, kComparativeName},
    {"eres", WordClass::Adjective, Umlaut::Either, kComparativeName},
    {"ere", WordClass::Adjective, Umlaut::Either, kComparativeName},
    {"er", WordClass::Adjective, Umlaut::Either, kComparativeName},
};

// Comparisons that change their stem: besser, am besten, mehr, meiste, lieber, höchste.
struct IrregularComparison {
    std::string_view stem;
    std::string_view base;
    std::string_view name;
};
constexpr IrregularComparison kIrregular[] = {
    {"besser", "gut", kComparativeName},  {"best", "gut", kSuperlativeName},
    {"mehr", "viel", kComparativeName},   {"meist", "viel", kSuperlativeName},
    {"lieber", "gern", kComparativeName}, {"liebst", "gern", kSuperlativeName},
    {"höher", "hoch", kComparativeName},  {"höchst", "hoch", kSuperlativeName},
    {"näher", "nah", kComparativeName},   {"nächst", "nah", kSuperlativeName},
    {"eher", "bald", kComparativeName},
};
constexpr std::string_view kAdjectiveEndings[] = {"", "e", "en", "em", "er", "es"};

class Collector {
  public:
    explicit Collector(std::string_view word) : word_(word) {}
    void Add(std::string text, WordClass wordClass, std::string_view rule) {
        if (text.size() < 2 || text == word_) return;
        for (const EndingCandidate& c : out_)
            if (c.text == text) return;
        out_.push_back({std::move(text), wordClass, rule});
    }
    std::vector<EndingCandidate> Take() { return std::move(out_); }

  private:
    std::string_view word_;
    std::vector<EndingCandidate> out_;
};

void AddClass(Collector& out, const std::string& lower, WordClass wordClass) {
    if (wordClass == WordClass::Adjective) {
        for (const IrregularComparison& c : kIrregular)
            for (const std::string_view ending : kAdjectiveEndings)
                if (lower.size() == c.stem.size() + ending.size() && lower.starts_with(c.stem) &&
                    lower.ends_with(ending))
                    out.Add(std::string(c.base), wordClass, c.name);
    }
    for (const Rule& rule : kRules) {
        if (rule.wordClass != wordClass || !lower.ends_with(rule.ending)) continue;
        const std::string stem = lower.substr(0, lower.size() - rule.ending.size());
        auto add = [&](const std::string& text) {
            out.Add(wordClass == WordClass::Noun ? CapitalizedGerman(text) : text, wordClass,
                    rule.name);
        };
        if (rule.umlaut != Umlaut::Undo) add(stem);
        if (rule.umlaut != Umlaut::Keep)
            if (std::string plain = WithoutLastUmlaut(stem); !plain.empty()) add(plain);
    }
}

}  // namespace

std::size_t LongestEndingLetters() {
    std::size_t longest = 0;
    for (const Rule& rule : kRules) longest = std::max(longest, rule.ending.size());
    return longest;
}

std::vector<EndingCandidate> EndingCandidates(std::string_view word) {
    Collector out(word);
    const std::string lower = LowerGerman(word);
    if (StartsWithCapital(word)) {
        AddClass(out, lower, WordClass::Noun);
        AddClass(out, lower, WordClass::Adjective);
    } else {
        AddClass(out, lower, WordClass::Adjective);
        AddClass(out, lower, WordClass::Noun);
    }
    return out.Take();
}

}  // namespace brivelo::german
