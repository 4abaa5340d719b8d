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

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool IsHeadword(const WordList& list, std::string_view text) {
    return !list.Empty() && FindEntry(list, ToXNotation(text)).found;
}

// The headword of the entry a text is a headword of, as the list writes it.
std::string HeadwordOf(const WordList& list, std::string_view text) {
    return std::string(Headword(list.Entry(FindEntry(list, ToXNotation(text)).index)));
}

}  // namespace

BaseForms::BaseForms(const std::string& germanAffixPath, const std::string& germanDictionaryPath)
    : german_(germanAffixPath, germanDictionaryPath) {}

std::optional<std::string> BaseForms::Of(const WordList& esperanto, const WordList& deutsch,
                                         std::string_view text) const {
    text = TrimSpaces(text);
    if (text.empty() || IsHeadword(esperanto, text) || IsHeadword(deutsch, text))
        return std::nullopt;

    // A letter only one of the languages writes settles the language.
    const bool onlyGerman = german::HasGermanLetter(text);
    const bool onlyEsperanto = esperanto::HasSpecialLetter(text);

    const std::vector<EsperantoCandidate> espa =
        onlyGerman ? std::vector<EsperantoCandidate>() : EsperantoCandidates(text);
    // Undone inflection is the surest guess, then the German stems, then an Esperanto
    // root under another word class: Hunde is Hund before it is hundo.
    for (const EsperantoCandidate& c : espa)
        if (c.inflection && IsHeadword(esperanto, c.text)) return c.text;

    if (!onlyEsperanto && german_.Available()) {
        // The word itself first (freuen -> sich freuen), then its stems; each also with the
        // pronoun that a reflexive verb stands with in the list.
        std::vector<std::string> words = german_.Candidates(text);
        words.insert(words.begin(), std::string(text));
        for (const std::string& word : words)
            for (const std::string& form : {word, "sich " + word, word + ", sich"})
                if (IsHeadword(deutsch, form)) return HeadwordOf(deutsch, form);
    }

    for (const EsperantoCandidate& c : espa)
        if (!c.inflection && IsHeadword(esperanto, c.text)) return c.text;
    return std::nullopt;
}

std::string BaseFormOrText(const BaseForms& forms, const WordList& esperanto,
                           const WordList& deutsch, std::string_view text) {
    std::optional<std::string> base = forms.Of(esperanto, deutsch, text);
    return base ? std::move(*base) : std::string(text);
}

}  // namespace brivelo
