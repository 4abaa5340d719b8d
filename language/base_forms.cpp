// SPDX-License-Identifier: GPL-3.0-or-later
#include "base_forms.h"

#include "dictionary_order.h"
#include "entry_line.h"
#include "esperanto_forms.h"
#include "esperanto_spelling.h"
#include "german_spelling.h"
#include "search.h"

namespace brivelo {

namespace {

// The headword a text names, as the list writes it, preferring the one written exactly
// like the text; with exactCase only that one.
std::optional<std::string> HeadwordFor(const WordList& list, std::string_view text,
                                       bool exactCase) {
    if (list.Empty()) return std::nullopt;
    const std::string x = ToXNotation(text);
    const FindResult found = FindHeadword(list, x);
    if (!found.found) return std::nullopt;
    const std::string_view headword = Headword(list.EntryUnchecked(found.index));
    if (exactCase && headword != x) return std::nullopt;
    return std::string(headword);
}

}  // namespace

BaseForms::BaseForms(const std::string& germanAffixPath, const std::string& germanDictionaryPath)
    : german_(germanAffixPath, germanDictionaryPath) {}

std::optional<BaseForm> BaseForms::Esperanto(const WordList& esperanto, std::string_view text,
                                             bool germanReading) const {
    // A letter only German writes settles the language.
    if (text.empty() || german::HasGermanLetter(text)) return std::nullopt;
    const std::vector<EsperantoCandidate> candidates = EsperantoCandidates(text);
    // Undone inflection is the surest guess, then the root under another word class.
    for (const bool inflection : {true, false}) {
        if (!inflection && germanReading) break;
        for (const EsperantoCandidate& c : candidates) {
            if (c.inflection != inflection) continue;
            if (std::optional<std::string> headword = HeadwordFor(esperanto, c.text, false))
                return BaseForm{std::move(*headword), c.text, c.rule};
        }
    }
    return std::nullopt;
}

std::optional<BaseForm> BaseForms::German(const WordList& deutsch, std::string_view text) const {
    if (text.empty() || esperanto::HasSpecialLetter(text) || !german_.Available())
        return std::nullopt;
    // A reflexive verb stands with its pronoun in the list: freuen -> sich freuen.
    auto reflexive = [&deutsch](const std::string& verb) -> std::optional<std::string> {
        for (const std::string& form : {"sich " + verb, verb + ", sich"})
            if (std::optional<std::string> headword = HeadwordFor(deutsch, form, false))
                return headword;
        return std::nullopt;
    };
    constexpr std::string_view kReflexiveName = "reflexiv / refleksiva";
    if (std::optional<std::string> headword = reflexive(std::string(text)))
        return BaseForm{*headword, *headword, kReflexiveName};
    for (const GermanCandidate& c : german_.Candidates(text)) {
        std::optional<std::string> headword = HeadwordFor(deutsch, c.text, c.exactCase);
        if (!headword) headword = reflexive(c.text);
        if (headword) return BaseForm{*headword, *headword, c.rule};
    }
    return std::nullopt;
}

}  // namespace brivelo
