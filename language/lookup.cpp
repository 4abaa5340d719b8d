// SPDX-License-Identifier: GPL-3.0-or-later
#include "lookup.h"

#include <optional>

#include "analysis_line.h"
#include "commands.h"
#include "dictionary_order.h"
#include "german_spelling.h"
#include "search.h"

namespace brivelo {

namespace {

bool IsHeadword(const WordList& list, std::string_view text) {
    return !list.Empty() && FindEntry(list, ToXNotation(text)).found;
}

void AddToNote(std::string& note, std::string_view text, const BaseForm& form) {
    std::string part = std::string(text) + std::string(kNoteArrow) + form.shown + " (" +
                       std::string(form.rule) + ")";
    if (note == part) return;
    if (!note.empty()) note += "; ";
    note += part;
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

void Lookup::PauseSearch(std::string_view typed) {
    dictionary_.Search(typed);
}

const EsperantoAnalysis& Lookup::EsperantoParts() {
    const WordList& espa = dictionary_.ListEspa();
    const char* first = espa.Empty() ? nullptr : espa.EntryUnchecked(0).data();
    if (!esperantoParts_ || partsCount_ != espa.Count() || partsFirst_ != first) {
        esperantoParts_ = std::make_unique<EsperantoAnalysis>(espa);
        partsCount_ = espa.Count();
        partsFirst_ = first;
    }
    return *esperantoParts_;
}

Lookup::Analyses Lookup::AnalysesOf(std::string_view text) {
    Analyses found;
    if (text.empty()) return found;
    found.esperanto = EsperantoParts().Of(text);
    // The German compounds join here: found.german = <the German analysis>.Of(text), its
    // members' base forms through Forms(). Nothing else needs to change for them.
    return found;
}

std::optional<WordAnalysis> Lookup::Analyses::Shown(std::string_view text) const {
    if (german && (!esperanto || german::HasGermanLetter(text))) return german;
    return esperanto;
}

std::optional<WordAnalysis> Lookup::Analyse(std::string_view text) {
    return AnalysesOf(text).Shown(text);
}

bool Lookup::HeadwordOrBaseForm(EnterOutcome& out) {
    const std::string& text = out.text;
    const WordList& espa = dictionary_.ListEspa();
    const WordList& deut = dictionary_.ListDeut();
    const bool inEspa = IsHeadword(espa, text);
    const bool inDeut = IsHeadword(deut, text);
    std::optional<BaseForm> german;
    if (!inDeut) german = Forms().German(deut, text);
    std::optional<BaseForm> esperanto;
    if (!inEspa) esperanto = Forms().Esperanto(espa, text, inDeut || german.has_value());
    if (!inEspa && !inDeut && !esperanto && !german) return false;

    if (esperanto) out.searchedEspa = esperanto->headword;
    if (german) out.searchedDeut = german->headword;
    if (esperanto) AddToNote(out.note, text, *esperanto);
    if (german) AddToNote(out.note, text, *german);
    return true;
}

bool Lookup::Analysis(EnterOutcome& out) {
    Analyses found = AnalysesOf(out.text);
    // Each list lands on the longest listed word of the analysis in its own language.
    if (found.esperanto) out.searchedEspa = found.esperanto->landing;
    if (found.german) out.searchedDeut = found.german->landing;
    out.analysis = found.Shown(out.text);
    if (!out.analysis) return false;
    out.note = AnalysisLine(*out.analysis);
    return true;
}

EnterOutcome Lookup::EnterSearch(std::string_view typed) {
    EnterOutcome out;
    out.text = HandedOverSearchText(typed);
    out.searchedEspa = out.text;
    out.searchedDeut = out.text;
    if (!out.text.empty()) {
        // The first step that knows the text settles it; where none does, the lists stay
        // on the nearest entries and the line says so.
        static constexpr bool (Lookup::*kSteps[])(EnterOutcome&) = {
            &Lookup::HeadwordOrBaseForm,
            &Lookup::Analysis,
        };
        bool settled = false;
        for (const auto step : kSteps)
            if ((settled = (this->*step)(out))) break;
        if (!settled) out.note = out.text + ": " + std::string(kNoEntryNote);
    }
    dictionary_.Land(out.searchedEspa, out.searchedDeut);
    return out;
}

}  // namespace brivelo
