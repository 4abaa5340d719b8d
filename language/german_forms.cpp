// SPDX-License-Identifier: GPL-3.0-or-later
#include "german_forms.h"

#include <unistd.h>
#include <hunspell/hunspell.hxx>

#include <optional>

#include "german_endings.h"
#include "german_prefixes.h"
#include "german_spelling.h"
#include "german_verbs.h"

namespace brivelo {

namespace {

using german::LowerGerman;
using german::StartsWithCapital;

std::string Utf8ToLatin1(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
            out += static_cast<char>(((c & 0x03) << 6) | (text[i + 1] & 0x3F));
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Articles, demonstratives and a preposition fused with its article: the form a dictionary
// lists them under.
struct FunctionWord {
    std::string_view form;
    std::string_view base;
};
constexpr FunctionWord kFunctionWords[] = {
    {"die", "der"},         {"das", "der"},         {"den", "der"},         {"dem", "der"},
    {"des", "der"},         {"eine", "ein"},        {"einen", "ein"},       {"einem", "ein"},
    {"einer", "ein"},       {"eines", "ein"},       {"keine", "kein"},      {"keinen", "kein"},
    {"keinem", "kein"},     {"keiner", "kein"},     {"keines", "kein"},     {"diese", "dieser"},
    {"diesen", "dieser"},   {"diesem", "dieser"},   {"dieses", "dieser"},   {"jene", "jener"},
    {"jenen", "jener"},     {"jenem", "jener"},     {"jenes", "jener"},     {"welche", "welcher"},
    {"welchen", "welcher"}, {"welchem", "welcher"}, {"welches", "welcher"}, {"am", "an"},
    {"ans", "an"},          {"beim", "bei"},        {"im", "in"},           {"ins", "in"},
    {"vom", "von"},         {"zum", "zu"},          {"zur", "zu"},          {"aufs", "auf"},
    {"durchs", "durch"},    {"fürs", "für"},        {"übers", "über"},      {"ums", "um"},
    {"unters", "unter"},    {"vors", "vor"},
};

// A weak verb's infinitive from its stem: -en, and -n after a stem in -er or -el
// (gespeichert -> speichern, verändert -> verändern, gesammelt -> sammeln); both where the
// stem allows both (geleert -> leeren), since only a headword counts.
void AddInfinitives(std::vector<std::string>& out, const std::string& stem) {
    out.push_back(stem + "en");
    if (stem.ends_with("er") || stem.ends_with("el")) out.push_back(stem + "n");
}

// Weak verb forms that keep their prefix, which the stemmer takes off (verdeckt -> decken):
// the participle with ge- after a separable prefix (angezeigt -> anzeigen), a form in -t
// after an inseparable one (verdeckt -> verdecken, verwendet -> verwenden), verbs in -ieren
// (deaktiviert -> deaktivieren); each also declined (angezeigte). And a present participle
// declined as an adjective: entsprechenden -> entsprechend.
void AddWeakVerbForms(std::vector<std::string>& out, std::string_view lower) {
    static constexpr std::string_view kDeclension[] = {"en", "em", "er", "es", "e", ""};
    for (const std::string_view declension : kDeclension) {
        if (!lower.ends_with(declension)) continue;
        const std::string_view form = lower.substr(0, lower.size() - declension.size());
        if (form.ends_with("end") && form.size() > 5 && !declension.empty()) {
            out.emplace_back(form);
            continue;
        }
        if (!form.ends_with('t') || form.size() < 4) continue;
        std::string_view body = form.substr(0, form.size() - 1);
        if (body.ends_with("e") && (body.ends_with("de") || body.ends_with("te")))
            body.remove_suffix(1);  // verwendet, gerettet
        if (body.ends_with("ier")) {
            out.push_back(std::string(body) + "en");
            continue;
        }
        // gemacht -> machen, angezeigt -> anzeigen, übergesetzt -> übersetzen
        auto addSeparated = [&out, body](std::string_view prefix) {
            const std::string ge = std::string(prefix) + "ge";
            if (body.size() > ge.size() + 1 && body.starts_with(ge))
                AddInfinitives(out, std::string(prefix) + std::string(body.substr(ge.size())));
        };
        for (const german::VerbPrefix& prefix : german::VerbPrefixes())
            if (prefix.separable) addSeparated(prefix.text);
        addSeparated("");
        // The participle of an inseparable prefix is ge-less: the form is its own stem.
        for (const german::VerbPrefix& prefix : german::VerbPrefixes()) {
            if (prefix.inseparable && prefix.text != "ge" && body.size() > prefix.text.size() + 2 &&
                body.starts_with(prefix.text))
                AddInfinitives(out, std::string(body));
        }
    }
}

void AddUnique(std::vector<GermanCandidate>& out, std::string text, std::string_view rule,
               std::string_view word, bool exactCase = false) {
    if (text.empty() || text == word) return;
    for (const GermanCandidate& c : out)
        if (c.text == text) return;
    out.push_back({std::move(text), rule, exactCase});
}

// Whether a stem the stemmer offers is the whole word with only an inflection around it:
// before it nothing but a verb prefix, ge- or un-, after it a few ending letters. The
// stemmer also offers the last member of a compound (Haustürschlüssel -> Tür) and the
// stem of a derivation (Zeitungen -> Zeit), neither of which is the word's base form.
bool IsWholeWordStem(std::string_view word, std::string_view stem) {
    const std::string w = german::FoldedGerman(word);
    std::string s = german::FoldedGerman(stem);
    if (s.ends_with("en") && s.size() > 3)
        s.resize(s.size() - 2);
    else if (s.ends_with('n') && s.size() > 3)
        s.resize(s.size() - 1);
    const std::size_t at = w.find(s);
    if (at == std::string::npos) return true;  // a changed stem: ging, sprach
    const std::string_view rest = std::string_view(w).substr(at + s.size());
    if (rest.size() > 5 || rest.find_first_not_of("enrstmd") != std::string_view::npos)
        return false;
    std::string_view front = std::string_view(w).substr(0, at);
    if (front.empty()) return true;
    if (front.ends_with("ge")) front.remove_suffix(2);
    if (front.empty() || front == "un") return true;
    for (const german::VerbPrefix& prefix : german::VerbPrefixes())
        if (front == prefix.text) return true;
    return false;
}

}  // namespace

GermanForms::GermanForms(const std::string& affixPath, const std::string& dictionaryPath) {
    // Hunspell itself complains on standard error about a missing file: ask first.
    if (::access(affixPath.c_str(), R_OK) != 0 || ::access(dictionaryPath.c_str(), R_OK) != 0)
        return;
    hunspell_ = std::make_unique<Hunspell>(affixPath.c_str(), dictionaryPath.c_str());
    const std::string encoding = hunspell_->get_dict_encoding();
    latin1_ = encoding != "UTF-8" && encoding != "utf-8";
}

GermanForms::~GermanForms() = default;

std::vector<GermanCandidate> GermanForms::Candidates(std::string_view word) const {
    std::vector<GermanCandidate> out;
    if (!hunspell_ || word.empty()) return out;

    const std::string lower = LowerGerman(word);
    for (const FunctionWord& f : kFunctionWords)
        if (lower == f.form) AddUnique(out, std::string(f.base), kBaseFormName, word);

    const std::optional<std::string> verb = IrregularVerbInfinitive(lower);
    const bool noun = StartsWithCapital(word);
    if (verb && !noun) AddUnique(out, *verb, kVerbFormName, word);
    std::vector<std::string> weak;
    if (!noun) AddWeakVerbForms(weak, lower);
    for (std::string& form : weak) AddUnique(out, std::move(form), kVerbFormName, word);

    // The endings the stemmer does not undo reliably, each rule once in its table.
    for (german::EndingCandidate& c : german::EndingCandidates(word))
        AddUnique(out, std::move(c.text), c.rule, word, true);

    std::vector<std::string> stems;
    for (const std::string& stem :
         hunspell_->stem(latin1_ ? Utf8ToLatin1(word) : std::string(word))) {
        std::string utf8 = latin1_ ? Latin1ToUtf8(stem) : stem;
        if (IsWholeWordStem(word, utf8)) stems.push_back(std::move(utf8));
    }
    // The stemmer also takes the negating un- off (unerwartet -> erwartet), which turns the
    // meaning round: the stems that keep it come first, then each bare stem with it put back.
    if (lower.starts_with("un")) {
        for (const std::string& stem : stems)
            if (LowerGerman(stem).starts_with("un")) AddUnique(out, stem, kBaseFormName, word);
        for (const std::string& stem : stems)
            if (!LowerGerman(stem).starts_with("un"))
                AddUnique(out, std::string(word.substr(0, 2)) + LowerGerman(stem), kBaseFormName,
                          word);
    }
    for (std::string& stem : stems) AddUnique(out, std::move(stem), kBaseFormName, word);

    if (verb && noun) AddUnique(out, *verb, kVerbFormName, word);
    return out;
}

}  // namespace brivelo
