// SPDX-License-Identifier: GPL-3.0-or-later
#include "lookup.h"

#include <optional>

#include "commands.h"
#include "dictionary_order.h"
#include "entry_line.h"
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

EnterOutcome Lookup::EnterSearch(std::string_view typed) {
    EnterOutcome out;
    out.text = HandedOverSearchText(typed);
    const std::string& text = out.text;
    const WordList& espa = dictionary_.ListEspa();
    const WordList& deut = dictionary_.ListDeut();

    const bool inEspa = IsHeadword(espa, text);
    const bool inDeut = IsGermanHeadword(deut, text);
    std::optional<BaseForm> german;
    if (!inDeut && !text.empty()) german = Forms().German(deut, text);
    std::optional<BaseForm> esperanto;
    if (!inEspa && !text.empty())
        esperanto = Forms().Esperanto(espa, text, inDeut || german.has_value());

    out.searchedEspa = esperanto ? esperanto->headword : text;
    out.searchedDeut = german ? german->headword : text;
    if (esperanto) AddToNote(out.note, text, *esperanto);
    if (german) AddToNote(out.note, text, *german);
    if (!text.empty() && !inEspa && !IsHeadword(deut, text) && !esperanto && !german)
        out.note = text + ": " + std::string(kNoEntryNote);

    dictionary_.Land(out.searchedEspa, out.searchedDeut);
    return out;
}

}  // namespace brivelo
