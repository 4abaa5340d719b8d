// SPDX-License-Identifier: GPL-3.0-or-later
#include "lookup.h"

#include "analysis_line.h"
#include "commands.h"
#include "dictionary_order.h"
#include "entry_line.h"
#include "german_compounds.h"
#include "german_spelling.h"
#include "search.h"

namespace brivelo {

namespace {

bool IsHeadword(const WordList& list, std::string_view text) {
    return !list.Empty() && FindEntry(list, ToXNotation(text)).found;
}

// A German text in small letters is a headword only as written: fremde is a form of fremd,
// not the noun Fremde, and kinder one of Kind. A capital may start any word of a sentence,
// so a text with one counts whatever the case of the headword (Gemeinsam).
bool IsGermanHeadword(const WordList& list, std::string_view text) {
    if (list.Empty()) return false;
    if (german::StartsWithCapital(text)) return IsHeadword(list, text);
    const FindResult found = FindHeadword(list, text);
    return found.found && Headword(list.EntryUnchecked(found.index)) == text;
}

// The headword a text is, as the list writes it: where headwords differ only in case, the
// one written exactly like the text.
std::optional<std::string> ListedHeadword(const WordList& list, std::string_view text) {
    if (list.Empty()) return std::nullopt;
    const FindResult found = FindHeadword(list, ToXNotation(text));
    if (!found.found) return std::nullopt;
    return std::string(Headword(list.EntryUnchecked(found.index)));
}

void AddToNote(std::string& note, std::string_view text, const BaseForm& form) {
    std::string part = std::string(text) + std::string(kNoteArrow) + form.shown + " (" +
                       std::string(form.rule) + ")";
    if (note == part) return;
    if (!note.empty()) note += "; ";
    note += part;
}

// chambro → ĉambro; chambrojn → ĉambro (Plural, ...); Wörterbch → Wörterbuch?
std::string CorrectionNote(std::string_view text, const Correction& c) {
    std::string note = std::string(text) + std::string(kNoteArrow) + c.shown;
    if (!c.rule.empty()) note += " (" + std::string(c.rule) + ")";
    if (c.kind == Correction::Kind::Distance) note += std::string(kGuessMark);
    return note;
}

}  // namespace

Lookup::Lookup(std::string germanAffixPath, std::string germanDictionaryPath)
    : germanAffixPath_(std::move(germanAffixPath)),
      germanDictionaryPath_(std::move(germanDictionaryPath)) {}

Lookup::~Lookup() = default;

const BaseForms& Lookup::Forms() {
    if (!forms_) forms_ = std::make_unique<BaseForms>(germanAffixPath_, germanDictionaryPath_);
    return *forms_;
}

const Corrections& Lookup::CorrectionsForLists() {
    // The near-miss index is built from the lists as they stand, and again after a load.
    if (!corrections_ || correctionsGeneration_ != dictionary_.Generation()) {
        corrections_ =
            std::make_unique<Corrections>(dictionary_.ListEspa(), dictionary_.ListDeut());
        correctionsGeneration_ = dictionary_.Generation();
    }
    return *corrections_;
}

void Lookup::PauseSearch(std::string_view typed) {
    dictionary_.Search(typed);
}

EnterOutcome Lookup::EnterSearch(std::string_view typed) {
    EnterOutcome out;
    out.text = HandedOverSearchText(typed);
    out.searchedEspa = out.text;
    out.searchedDeut = out.text;
    if (!out.text.empty()) {
        const bool inEspa = IsHeadword(dictionary_.ListEspa(), out.text);
        const bool inDeut = IsHeadword(dictionary_.ListDeut(), out.text);
        // Each step runs only for a text the steps before it left without an entry.
        if (!BaseFormStep(out, inEspa, inDeut) && !AnalysisStep(out) && !CorrectionStep(out))
            NoEntryStep(out);
    }
    dictionary_.Land(out.searchedEspa, out.searchedDeut);
    return out;
}

bool Lookup::BaseFormStep(EnterOutcome& out, bool inEspa, bool inDeut) {
    const std::string& text = out.text;
    // inDeut counts whatever the case; a German form is still tried for a text in small
    // letters that only a noun is written like.
    const bool germanAsWritten = inDeut && IsGermanHeadword(dictionary_.ListDeut(), text);
    std::optional<BaseForm> german;
    if (!germanAsWritten) german = Forms().German(dictionary_.ListDeut(), text);
    std::optional<BaseForm> esperanto;
    if (!inEspa)
        esperanto =
            Forms().Esperanto(dictionary_.ListEspa(), text, germanAsWritten || german.has_value());
    if (esperanto) out.searchedEspa = esperanto->headword;
    if (german) out.searchedDeut = german->headword;
    if (esperanto) AddToNote(out.note, text, *esperanto);
    if (german) AddToNote(out.note, text, *german);
    return inEspa || inDeut || esperanto || german;
}

const EsperantoAnalysis& Lookup::EsperantoParts() {
    // The index of roots and affixes is built from the list as it stands, and again after
    // a load.
    if (!esperantoParts_ || partsGeneration_ != dictionary_.Generation()) {
        esperantoParts_ = std::make_unique<EsperantoAnalysis>(dictionary_.ListEspa());
        partsGeneration_ = dictionary_.Generation();
    }
    return *esperantoParts_;
}

Lookup::Analyses Lookup::AnalysesOf(std::string_view text) {
    Analyses found;
    if (text.empty()) return found;
    found.esperanto = EsperantoParts().Of(text);
    const WordList& deut = dictionary_.ListDeut();
    if (!deut.Empty()) {
        // A compound's last member is reduced to its base form by the German base forms.
        const GermanCompounds compounds(
            deut, [this, &deut](std::string_view word) -> std::optional<std::string> {
                std::optional<BaseForm> form = Forms().German(deut, word);
                if (!form) return std::nullopt;
                return std::move(form->headword);
            });
        found.german = compounds.Of(text);
    }
    return found;
}

std::optional<WordAnalysis> Lookup::Analyses::Shown(std::string_view text) const {
    if (german && (!esperanto || german::HasGermanLetter(text) || german::StartsWithCapital(text)))
        return german;
    return esperanto;
}

std::optional<WordAnalysis> Lookup::Analyse(std::string_view text) {
    return AnalysesOf(text).Shown(text);
}

bool Lookup::AnalysisStep(EnterOutcome& out) {
    Analyses found = AnalysesOf(out.text);
    out.analysis = found.Shown(out.text);
    if (!out.analysis) return false;
    // Each list lands on the longest listed word of the analysis in its own language.
    if (found.esperanto) out.searchedEspa = found.esperanto->landing;
    if (found.german) out.searchedDeut = found.german->landing;
    out.note = AnalysisLine(*out.analysis);
    return true;
}

bool Lookup::CorrectionStep(EnterOutcome& out) {
    // A candidate counts where it is a headword of its list, or its base form is.
    const CandidateResolver resolve =
        [this](Direction list, std::string_view candidate) -> std::optional<BaseForm> {
        const bool espa = list == Direction::EspaDeut;
        const WordList& words = espa ? dictionary_.ListEspa() : dictionary_.ListDeut();
        if (std::optional<std::string> headword = ListedHeadword(words, candidate))
            return BaseForm{std::move(*headword), std::string(candidate), {}};
        return espa ? Forms().Esperanto(words, candidate, false) : Forms().German(words, candidate);
    };
    out.correction = CorrectionsForLists().Find(out.text, resolve);
    if (!out.correction) return false;
    (out.correction->list == Direction::EspaDeut ? out.searchedEspa : out.searchedDeut) =
        out.correction->headword;
    out.note = CorrectionNote(out.text, *out.correction);
    return true;
}

void Lookup::NoEntryStep(EnterOutcome& out) {
    out.note = out.text + ": " + std::string(kNoEntryNote);
}

}  // namespace brivelo
