// SPDX-License-Identifier: GPL-3.0-or-later
#include "esperanto_analysis.h"

#include <algorithm>

#include "entry_line.h"
#include "esperanto_grammar.h"
#include "esperanto_spelling.h"

namespace brivelo {

namespace {

using namespace esperanto;

// Longer words are no words a reader types; they get no analysis.
constexpr std::size_t kLongestWord = 80;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool AllLetters(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsAsciiLetter);
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

// The word in lower case and x-notation, byte for byte as long as the word, so that a
// position in it is the same position in what was typed; nothing for other letters.
std::optional<std::string> AnalysisKey(std::string_view word) {
    std::string key;
    key.reserve(word.size());
    for (std::size_t i = 0; i < word.size();) {
        if (IsAsciiLetter(word[i])) {
            key += Lower(word[i++]);
            continue;
        }
        bool special = false;
        for (const SpecialLetter& l : SpecialLetters()) {
            if (word.substr(i).starts_with(l.letter)) {
                key += Lower(l.x[0]);
                key += l.x[1];
                i += l.letter.size();
                special = true;
                break;
            }
        }
        if (!special) return std::nullopt;
    }
    return key;
}

bool OneOf(std::span<const std::string_view> table, std::string_view text) {
    return std::find(table.begin(), table.end(), text) != table.end();
}

// Letters of a German or Esperanto word as both languages would spell an international
// word alike: Kollege and koleg, Tourist and turist, Kassette and kaset.
std::string Skeleton(std::string_view word) {
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        char one = 0;
        if (c == 0xC3 && i + 1 < word.size()) {  // ä ö ü ß and their capitals
            switch (static_cast<unsigned char>(word[++i])) {
                case 0xA4:
                case 0x84: one = 'e'; break;
                case 0xB6:
                case 0x96: one = 'o'; break;
                case 0xBC:
                case 0x9C: one = 'u'; break;
                case 0x9F: one = 's'; break;
                default: break;
            }
        } else if (IsAsciiLetter(static_cast<char>(c))) {
            switch (Lower(static_cast<char>(c))) {
                case 'c': one = 'k'; break;
                case 'z': one = 'c'; break;
                case 'w': one = 'v'; break;
                case 'y': one = 'i'; break;
                case 'x': break;  // the mark of x-notation; a German x is rare
                case 'h':         // ph, th, ch, sch; a first h and one after a vowel stay
                    if (out.empty() || IsVowel(out.back())) one = 'h';
                    break;
                default: one = Lower(static_cast<char>(c)); break;
            }
        }
        if (one == 0) continue;
        if (one == 'u' && !out.empty() && out.back() == 'o') out.pop_back();  // Tourist
        if (!out.empty() && out.back() == one) continue;                      // Kollege
        out += one;
    }
    return out;
}

std::vector<std::string_view> WordsOf(std::string_view text, std::size_t most) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size() && words.size() < most) {
        while (i < text.size() && !IsAsciiLetter(text[i]) &&
               static_cast<unsigned char>(text[i]) < 0x80)
            ++i;
        const std::size_t begin = i;
        while (i < text.size() &&
               (IsAsciiLetter(text[i]) || static_cast<unsigned char>(text[i]) >= 0x80))
            ++i;
        if (i > begin) words.push_back(text.substr(begin, i - begin));
    }
    return words;
}

std::size_t Distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

constexpr std::size_t kWordsCompared = 6;

// Whether the translation is the same international word as the Esperanto stem.
bool IsCognate(std::string_view stem, std::string_view translation) {
    const std::string s = Skeleton(stem);
    if (s.size() < 4) return false;
    const std::size_t allowed = std::max<std::size_t>(1, s.size() / 5);
    for (const std::string_view word : WordsOf(translation, kWordsCompared)) {
        const std::string w = Skeleton(word);
        for (std::size_t length = s.size() - 1; length <= std::min(w.size(), s.size() + 2);
             ++length)
            if (Distance(s, std::string_view(w).substr(0, length)) <= allowed) return true;
    }
    return false;
}

// Whether the translation is the very international word, letter for letter: formato and
// Format, soldato and Soldat; then even Form and Sold are no sign of a cut.
bool IsSameWord(std::string_view stem, std::string_view translation) {
    const std::string s = Skeleton(stem);
    if (s.size() < 4) return false;
    for (const std::string_view word : WordsOf(translation, kWordsCompared)) {
        const std::string w = Skeleton(word);
        if (w == s || w == s + "e") return true;
    }
    return false;
}

// Whether a translation of a word is built on a translation of its root: Hündchen on
// Hund, Dampfer on Dampf, Krankenhaus on krank, hinausgehen on gehen.
bool IsBuiltOn(std::string_view word, std::string_view root) {
    constexpr std::size_t kStem = 4;
    for (const std::string_view y : WordsOf(root, kWordsCompared)) {
        std::string sy = Skeleton(y);
        // The verb's stem: Benutzer on benutzen.
        if (sy.size() > kStem + 1 && sy.ends_with("en")) sy.resize(sy.size() - 2);
        if (sy.size() < kStem) continue;
        for (const std::string_view x : WordsOf(word, kWordsCompared))
            if (Skeleton(x).find(sy) != std::string::npos) return true;
    }
    return false;
}

enum class Kind : std::uint8_t { Prefix, Particle, Root, Suffix, Link, Ending };

unsigned ClassOf(char ending) {
    switch (ending) {
        case 'o': return kNoun;
        case 'i': return kVerb;
        default: return kAdjective;  // a, and e: an adverb goes with its adjective
    }
}

const SuffixClasses* ClassesOfSuffix(std::string_view suffix) {
    for (const SuffixClasses& s : SuffixWordClasses())
        if (s.suffix == suffix) return &s;
    return nullptr;
}

// The classes a suffix makes of a stem of the given classes.
unsigned Makes(const SuffixClasses* suffix, unsigned before) {
    if (!suffix) return kAnyClass;
    return suffix->makes != 0 ? suffix->makes : before;
}

// More than one fault and a reading is a guess no better than none.
constexpr int kMostFaults = 1;

// The grammar's endings in the order tried; the link vowels after them.
struct Inflection {
    std::string_view text;
    Kind kind;
};
std::vector<Inflection> Inflections() {
    std::vector<Inflection> out;
    for (const std::string_view e : WordClassEndings()) out.push_back({e, Kind::Ending});
    for (const VerbEnding& e : VerbEndings()) out.push_back({e.text, Kind::Ending});
    out.push_back({kPluralEnding, Kind::Ending});
    out.push_back({kAccusativeEnding, Kind::Ending});
    for (const std::string_view v : LinkingVowels()) out.push_back({v, Kind::Link});
    return out;
}

struct Candidate {
    Kind kind;
    std::uint8_t length;
    std::int32_t element;  // elements_ for prefixes, particles, roots and suffixes
    std::string_view text;
    std::uint8_t rootCost = 1;
    bool fallback = false;  // tried only where the others give no reading
};

// Where the reading of a word stands after a part.
enum Phase : std::uint8_t {
    kStart,
    kAfterPrefix,
    kAfterParticle,
    kAfterStem,  // a root or a suffix
    kAfterLink,
    kAfterNounOrAdjective,
    kAfterPlural,
    kAfterAdverb,
    kFinal,
};

struct State {
    Phase phase = kStart;
    unsigned classes = 0;     // the word classes of what stands so far (WordClass)
    bool hasRoot = false;     // a root has come
    bool prefixWord = false;  // the particle just read may stand before a root
    bool takesCase = false;   // the particle just read takes -j and -n (kiujn, min)
    bool shortRoot = false;   // the root just read has two letters: no root may follow

    std::uint32_t Code() const {
        return phase | classes << 4 | hasRoot << 7 | prefixWord << 8 | takesCase << 9 |
               shortRoot << 10;
    }
    bool Initial() const {
        return !hasRoot && (phase == kStart || phase == kAfterPrefix || phase == kAfterParticle);
    }
};

// Lower is better: faults first, then roots (a compound of two roots loses to one root that
// fits), then more parts (affixes split off a listed derivation).
struct Score {
    int faults = 0;
    int roots = 0;
    int parts = 0;
    bool operator<(const Score& o) const {
        if (faults != o.faults) return faults < o.faults;
        if (roots != o.roots) return roots < o.roots;
        return parts > o.parts;
    }
    Score operator+(const Score& o) const {
        return {faults + o.faults, roots + o.roots, parts + o.parts};
    }
};

struct Choice {
    std::uint8_t status = 0;  // 0 not yet known, 1 no reading, 2 a reading
    Score score;
    std::uint16_t candidate = 0;  // in the candidates at its position
    State next;
};

}  // namespace

EsperantoAnalysis::Element& EsperantoAnalysis::ElementFor(std::string_view key) {
    auto found = index_.find(key);
    if (found == index_.end()) {
        found = index_.emplace(std::string(key), static_cast<std::int32_t>(elements_.size())).first;
        elements_.emplace_back();
        longestKey_ = std::max(longestKey_, key.size());
    }
    return elements_[static_cast<std::size_t>(found->second)];
}

bool EsperantoAnalysis::BuiltOn(const Element& word, const Element& root) const {
    for (std::int32_t w = word.firstRoot; w != kNone; w = roots_[static_cast<std::size_t>(w)].next)
        for (std::int32_t r = root.firstRoot; r != kNone;
             r = roots_[static_cast<std::size_t>(r)].next)
            if (IsBuiltOn(Translation(w), Translation(r))) return true;
    return false;
}

bool EsperantoAnalysis::Cognate(const Element& word, std::string_view stem, bool same) const {
    for (std::int32_t w = word.firstRoot; w != kNone; w = roots_[static_cast<std::size_t>(w)].next)
        if (same ? IsSameWord(stem, Translation(w)) : IsCognate(stem, Translation(w))) return true;
    return false;
}

std::string_view EsperantoAnalysis::Translation(std::int32_t root) const {
    return TranslationText(list_.EntryUnchecked(roots_[static_cast<std::size_t>(root)].index));
}

const EsperantoAnalysis::Element* EsperantoAnalysis::Find(std::string_view key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &elements_[static_cast<std::size_t>(found->second)];
}

EsperantoAnalysis::EsperantoAnalysis(const WordList& espa) : list_(espa) {
    const auto count = static_cast<std::size_t>(espa.Count());
    index_.reserve(count);
    elements_.reserve(count);
    roots_.reserve(count);
    const std::string_view mark = kAffixMark;
    for (std::int32_t i = 0; i < espa.Count(); ++i) {
        const std::string_view headword = Headword(espa.EntryUnchecked(i));
        if (headword.find(mark) != std::string_view::npos) {
            // mal~, ~ul~, ~as
            const bool before = headword.starts_with(mark);
            const bool after = headword.size() > mark.size() && headword.ends_with(mark);
            std::string_view body = headword;
            if (before) body.remove_prefix(mark.size());
            if (after) body.remove_suffix(mark.size());
            if (!AllLetters(body)) continue;
            const std::string key = LowerCase(body);
            if (before && after) {
                if (ElementFor(key).suffix == kNone) ElementFor(key).suffix = i;
            } else if (after) {
                if (ElementFor(key).prefix == kNone) ElementFor(key).prefix = i;
            } else if (!endings_.contains(key)) {
                endings_.emplace(key, i);
            }
            continue;
        }
        if (headword.size() < 2 || !AllLetters(headword)) continue;
        std::string key = LowerCase(headword);
        // A headword listed in the plural (okulvitroj) gives its root like the singular.
        if (key.size() > 3 && key.ends_with(kPluralEnding) &&
            (key[key.size() - 2] == kNounEnding[0] || key[key.size() - 2] == kAdjectiveEnding[0]))
            key.pop_back();
        const std::string_view stem = std::string_view(key).substr(0, key.size() - 1);
        const char ending = key.back();
        const bool hasEnding = OneOf(WordClassEndings(), std::string_view(&key.back(), 1));
        if (hasEnding && stem.size() >= 2 && std::any_of(stem.begin(), stem.end(), IsVowel) &&
            !IsCorrelative(key) && !IsPronoun(key)) {
            Element& element = ElementFor(stem);
            roots_.push_back({i, ending, element.firstRoot});
            element.firstRoot = static_cast<std::int32_t>(roots_.size() - 1);
            element.classes = static_cast<std::uint8_t>(element.classes | ClassOf(ending));
        } else if (key == headword) {
            // Words without an ending of their own: prepositions, numerals, correlatives.
            Element& element = ElementFor(key);
            if (element.particle == kNone) element.particle = i;
        }
    }
}

std::optional<WordAnalysis> EsperantoAnalysis::Of(std::string_view word) const {
    if (word.empty() || word.size() > kLongestWord) return std::nullopt;
    const std::optional<std::string> maybeKey = AnalysisKey(word);
    if (!maybeKey) return std::nullopt;
    const std::string_view key = *maybeKey;
    const std::size_t n = key.size();
    static const std::vector<Inflection> kInflections = Inflections();

    // Every part that may begin at each position. A part never begins with the x of a
    // letter in x-notation, so no cut falls inside ĉ.
    std::vector<std::vector<Candidate>> candidates(n);
    for (std::size_t p = 0; p < n; ++p) {
        if (key[p] == kXMark) continue;
        std::vector<Candidate>& here = candidates[p];
        for (std::size_t length = std::min(longestKey_, n - p); length >= 1; --length) {
            const std::string_view text = key.substr(p, length);
            const auto found = index_.find(text);
            if (found == index_.end()) continue;
            const Element& e = elements_[static_cast<std::size_t>(found->second)];
            const auto len = static_cast<std::uint8_t>(length);
            // A word that is both (kun and kune) reads as the word before a root.
            if (e.particle != kNone) here.push_back({Kind::Particle, len, found->second, text});
            if (e.firstRoot != kNone) here.push_back({Kind::Root, len, found->second, text});
            if (e.prefix != kNone) here.push_back({Kind::Prefix, len, found->second, text});
            if (e.suffix != kNone) here.push_back({Kind::Suffix, len, found->second, text});
        }
        for (const Inflection& inflection : kInflections)
            if (key.substr(p).starts_with(inflection.text))
                here.push_back({inflection.kind, static_cast<std::uint8_t>(inflection.text.size()),
                                kNone, inflection.text});

        // A whole word that only looks built keeps the shorter readings at its start out:
        // a root whose German word is its own international word (kolego: Kollege, not
        // kol-eg-o; protesti, not pro-testi), a root of another word class than its cut
        // would make (postuli, not post-ul-i), a correlative or pronoun (neniu, not ne-ni-u).
        std::size_t shortest = 0;
        std::vector<std::size_t> wordsOut;       // lengths of particles a listed root keeps out
        std::vector<std::size_t> shortRootsOut;  // and of roots of two letters
        for (Candidate& c : here) {
            if (c.length <= shortest || c.element == kNone) continue;
            const Element& e = elements_[static_cast<std::size_t>(c.element)];
            if (c.kind == Kind::Particle) {
                const std::string_view headword = Headword(list_.EntryUnchecked(e.particle));
                if (IsCorrelative(headword) || IsPronoun(headword)) shortest = c.length;
            } else if (c.kind == Kind::Root) {
                bool shorter = false;
                bool related = false;
                bool otherClass = false;
                for (const Candidate& d : here) {
                    if (d.length >= c.length || (d.kind != Kind::Root && d.kind != Kind::Prefix &&
                                                 d.kind != Kind::Particle))
                        continue;
                    shorter = true;
                    const std::string_view restText = c.text.substr(d.length);
                    const Element* rest = Find(restText);
                    if (d.kind == Kind::Particle) {
                        // de-pend-a only where dependa is built on pendi: el-ir-i, as
                        // hinausgehen is on gehen.
                        if (rest && rest->firstRoot != kNone && !BuiltOn(e, *rest))
                            wordsOut.push_back(d.length);
                    }
                    if (d.kind != Kind::Root) continue;
                    const Element& de = elements_[static_cast<std::size_t>(d.element)];
                    const bool builtOn = BuiltOn(e, de);
                    // kalkuli and postuli are no kalk-ul-i, post-ul-i: -ul- makes nouns, not
                    // verbs; rapido is no rap-id-o: -id- builds few words, and none on Rübe.
                    if (const SuffixClasses* suffix =
                            rest && rest->suffix != kNone ? ClassesOfSuffix(restText) : nullptr;
                        suffix && ((e.classes & Makes(suffix, de.classes)) == 0 ||
                                   ((e.classes & kVerb) && !(Makes(suffix, de.classes) & kVerb)) ||
                                   (!suffix->productive && !builtOn)))
                        otherClass = true;
                    related = related || builtOn;
                    // A root of two letters cuts a longer one only where the longer is built
                    // on it: uz-ant-o (Benutzer, benutzen), but erar-o, not er-ar-o.
                    if (d.length <= 2 && !builtOn) shortRootsOut.push_back(d.length);
                }
                if (otherClass || (shorter && Cognate(e, c.text, true)) ||
                    (shorter && !related && Cognate(e, c.text, false)))
                    shortest = c.length;
                else if (related)
                    c.rootCost = 2;
            }
        }
        // What is kept out is tried only where nothing else reads the word (vide: video
        // keeps vid out, but no reading goes on from vide).
        for (Candidate& c : here) {
            const auto& out = c.kind == Kind::Particle ? wordsOut : shortRootsOut;
            const bool word =
                c.kind == Kind::Root || c.kind == Kind::Prefix || c.kind == Kind::Particle;
            c.fallback = (word && c.length < shortest) ||
                         ((c.kind == Kind::Particle || c.kind == Kind::Root) &&
                          std::find(out.begin(), out.end(), c.length) != out.end());
        }
    }

    // The best reading of the rest of the word from each position and state.
    std::unordered_map<std::uint32_t, Choice> memo;
    memo.reserve(4 * n + 16);
    auto at = [&memo](std::size_t p, const State& s) -> Choice& {
        return memo[static_cast<std::uint32_t>(p) << 11 | s.Code()];
    };
    auto step = [&](const State& s, const Candidate& c, State& next, Score& cost) -> bool {
        next = s;
        next.prefixWord = next.takesCase = false;
        cost = {0, 0, 1};
        const Element* e =
            c.element == kNone ? nullptr : &elements_[static_cast<std::size_t>(c.element)];
        switch (c.kind) {
            case Kind::Prefix:
                if (!s.Initial() || (s.phase == kAfterParticle && !s.prefixWord)) return false;
                next.phase = kAfterPrefix;
                return true;
            case Kind::Particle: {
                const std::string_view headword = Headword(list_.EntryUnchecked(e->particle));
                if (s.Initial()) {
                    if (s.phase == kAfterParticle && !s.prefixWord) return false;
                } else if (s.phase == kAfterStem || s.phase == kAfterLink) {
                    cost.faults = 1;  // jar-cent-o; rarely a preposition (kanal-o, not kan-al-o)
                } else {
                    return false;
                }
                next.phase = kAfterParticle;
                next.prefixWord = IsPrefixWord(headword);
                next.takesCase = IsCorrelative(headword) || IsPronoun(headword);
                return true;
            }
            case Kind::Root:
                if (s.phase != kStart && s.phase != kAfterPrefix && s.phase != kAfterStem &&
                    s.phase != kAfterLink && !(s.phase == kAfterParticle && s.prefixWord))
                    return false;
                // A root of two letters joins the next root through a vowel (ov-o-...):
                // al-in-om-o is no alinomo.
                if (s.phase == kAfterStem && s.shortRoot) return false;
                next.phase = kAfterStem;
                next.classes = e->classes;
                next.shortRoot = c.length <= 2;
                next.hasRoot = true;
                cost.roots = c.rootCost;
                return true;
            case Kind::Suffix: {
                if (s.phase != kAfterStem && s.phase != kAfterPrefix && s.phase != kAfterParticle)
                    return false;
                const SuffixClasses* classes = ClassesOfSuffix(c.text);
                if (s.phase != kAfterStem) {
                    // A prefix or particle as the root (dis-ig-i, for-ig-i) only where no
                    // root fits: okul-vitr-o-j, not ok-ul-vitr-o-j.
                    cost.faults = 1;
                    next.classes = Makes(classes, kAnyClass);
                } else {
                    // mon-at-o is no participle: mono is no verb.
                    if (classes && (s.classes & classes->after) == 0) cost.faults = 1;
                    next.classes = Makes(classes, s.classes);
                }
                next.phase = kAfterStem;
                next.hasRoot = true;
                next.shortRoot = false;
                return true;
            }
            case Kind::Link:
                if (s.phase != kAfterStem || !s.hasRoot) return false;
                if (c.text != kNounEnding) cost.faults = 1;
                next.phase = kAfterLink;
                return true;
            case Kind::Ending: {
                const bool afterStem =
                    s.phase == kAfterStem || s.phase == kAfterPrefix || s.phase == kAfterParticle;
                if (c.text == kPluralEnding) {
                    if (s.phase != kAfterNounOrAdjective &&
                        !(s.phase == kAfterParticle && s.takesCase))
                        return false;
                    next.phase = kAfterPlural;
                } else if (c.text == kAccusativeEnding) {
                    if (s.phase != kAfterNounOrAdjective && s.phase != kAfterPlural &&
                        s.phase != kAfterAdverb && !(s.phase == kAfterParticle && s.takesCase))
                        return false;
                    next.phase = kFinal;
                } else if (!afterStem) {
                    return false;
                } else if (c.text == kNounEnding || c.text == kAdjectiveEnding) {
                    next.phase = kAfterNounOrAdjective;
                } else if (c.text == kAdverbEnding) {
                    next.phase = kAfterAdverb;
                } else {
                    next.phase = kFinal;
                }
                return true;
            }
        }
        return false;
    };
    // Recursion over the positions; a word has at most kLongestWord of them.
    auto best = [&](auto&& self, std::size_t p, const State& s) -> const Choice& {
        Choice& choice = at(p, s);
        if (choice.status != 0) return choice;
        choice.status = 1;
        if (p == n) {
            const Phase ph = s.phase;
            if (ph == kAfterNounOrAdjective || ph == kAfterPlural || ph == kAfterAdverb ||
                ph == kFinal || ph == kAfterParticle) {
                choice.status = 2;
                choice.score = {s.hasRoot ? 0 : 1, 0, 0};  // a word of a root reads better
            }
            return choice;
        }
        // The readings kept out come second, only where the others give none.
        for (int pass = 0; pass < 2 && at(p, s).status != 2; ++pass) {
            for (std::size_t i = 0; i < candidates[p].size(); ++i) {
                const Candidate& c = candidates[p][i];
                if (c.fallback != (pass == 1)) continue;
                State next;
                Score cost;
                if (!step(s, c, next, cost)) continue;
                const Choice& rest = self(self, p + c.length, next);
                if (rest.status != 2) continue;
                const Score total = cost + rest.score;
                Choice& mine = at(p, s);  // the map's elements never move
                if (mine.status != 2 || total < mine.score) {
                    mine.status = 2;
                    mine.score = total;
                    mine.candidate = static_cast<std::uint16_t>(i);
                    mine.next = next;
                }
            }
        }
        return at(p, s);
    };
    const Choice& first = best(best, 0, State{});
    if (first.status != 2 || first.score.faults > kMostFaults) return std::nullopt;

    // The parts, each with the entry that explains it.
    struct Piece {
        Kind kind;
        std::size_t begin;
        const Candidate* candidate;
    };
    std::vector<Piece> pieces;
    State s{};
    for (std::size_t p = 0; p < n;) {
        const Choice& choice = at(p, s);
        const Candidate& c = candidates[p][choice.candidate];
        pieces.push_back({c.kind, p, &c});
        p += c.length;
        s = choice.next;
    }
    if (pieces.size() < 2) return std::nullopt;

    auto entryOf = [this](std::int32_t index) {
        const std::string_view line = list_.EntryUnchecked(index);
        return AnalysisPart{"", std::string(Headword(line)), std::string(TranslationText(line))};
    };
    // The root's entry: the one with the ending that follows it, else one of the classes
    // the following suffix goes after (kuraĝa for kuraĝ-ul-o, lerni for lern-ant-o), else
    // adjective, noun, verb, adverb.
    auto rootEntry = [this](const Element& e, std::string_view following, Kind followingKind) {
        std::string order;
        if ((followingKind == Kind::Ending || followingKind == Kind::Link) &&
            following.size() == 1 && OneOf(WordClassEndings(), following))
            order += following[0];
        else if (followingKind == Kind::Ending && following != kPluralEnding &&
                 following != kAccusativeEnding)
            order += kInfinitiveEnding[0];  // a verb ending
        if (const SuffixClasses* suffix =
                followingKind == Kind::Suffix ? ClassesOfSuffix(following) : nullptr)
            for (const char ending : {'a', 'o', 'i'})
                if (suffix->after & ClassOf(ending)) order += ending;
        order += "aoie";
        for (const char ending : order)
            for (std::int32_t r = e.firstRoot; r != kNone;
                 r = roots_[static_cast<std::size_t>(r)].next)
                if (roots_[static_cast<std::size_t>(r)].ending == ending)
                    return roots_[static_cast<std::size_t>(r)].index;
        return roots_[static_cast<std::size_t>(e.firstRoot)].index;
    };

    WordAnalysis analysis;
    analysis.list = Direction::EspaDeut;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const Candidate& c = *piece.candidate;
        AnalysisPart part;
        if (c.kind == Kind::Link || c.kind == Kind::Ending) {
            const auto found = endings_.find(c.text);
            if (found != endings_.end()) {
                part = entryOf(found->second);
            } else {
                part.headword = std::string(kAffixMark) + std::string(c.text);
            }
        } else {
            const Element& e = elements_[static_cast<std::size_t>(c.element)];
            switch (c.kind) {
                case Kind::Prefix: part = entryOf(e.prefix); break;
                case Kind::Suffix: part = entryOf(e.suffix); break;
                case Kind::Particle: part = entryOf(e.particle); break;
                default: {
                    const bool last = i + 1 == pieces.size();
                    part = entryOf(rootEntry(e, last ? "" : pieces[i + 1].candidate->text,
                                             last ? Kind::Root : pieces[i + 1].kind));
                    break;
                }
            }
        }
        part.form = std::string(word.substr(piece.begin, c.length));
        analysis.parts.push_back(std::move(part));
    }

    // Where the rows land: the longest listed word made of parts next to each other,
    // with the ending that follows them where it is listed so (ekprovi, else provi); a word
    // without a root of its own (el, ĉiu) only where there is no other.
    std::pair<bool, std::size_t> longest{false, 0};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::string run;
        for (std::size_t j = i; j < pieces.size(); ++j) {
            const Kind kind = pieces[j].kind;
            if (kind == Kind::Link || kind == Kind::Ending) break;
            run += pieces[j].candidate->text;
            const Element* e = Find(run);
            if (!e || (e->firstRoot == kNone && e->particle == kNone)) continue;
            const std::pair<bool, std::size_t> rank{e->firstRoot != kNone, run.size()};
            if (rank <= longest) continue;
            const bool last = j + 1 == pieces.size();
            const std::int32_t index =
                e->firstRoot != kNone ? rootEntry(*e, last ? "" : pieces[j + 1].candidate->text,
                                                  last ? Kind::Root : pieces[j + 1].kind)
                                      : e->particle;
            longest = rank;
            analysis.landing = std::string(Headword(list_.EntryUnchecked(index)));
        }
    }
    if (analysis.landing.empty())
        analysis.landing = analysis.parts.front().headword.value_or(std::string());
    return analysis;
}

}  // namespace brivelo
