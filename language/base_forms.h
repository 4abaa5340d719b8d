// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base form of a word as it stands in a text, in each language on its own: hundojn ->
// hundo, kuris -> kuri, Katzen -> Katze, ging -> gehen, besten -> gut. A candidate counts
// only where it is a headword of the list of its language, so a base form always lands on
// an entry of its own.

#include <optional>
#include <string>
#include <string_view>

#include "german_forms.h"
#include "word_list.h"

namespace brivelo {

struct BaseForm {
    std::string headword;   // as the list writes it: hundo, freuen, sich
    std::string shown;      // as the user would write it: ĉiu where ĉiujn was typed
    std::string_view rule;  // what was undone: "Plural / pluralo"
};

class BaseForms {
  public:
    // The German stemmer's files; where they cannot be read, only Esperanto words get
    // base forms.
    BaseForms(const std::string& germanAffixPath = kGermanAffixFile,
              const std::string& germanDictionaryPath = kGermanDictionaryFile);

    bool GermanAvailable() const { return german_.Available(); }

    // The Esperanto reading of a text that is no headword of the Esperanto list. Undone
    // inflection always counts; a root under another word class (rapide -> rapida) only
    // where the text has no German reading, so that German besten never becomes besta.
    std::optional<BaseForm> Esperanto(const WordList& esperanto, std::string_view text,
                                      bool germanReading) const;
    // The German reading of a text that is no headword of the German list. A verb lands
    // on the verb's headword, a noun on the noun's (sprechen, not Sprechen).
    std::optional<BaseForm> German(const WordList& deutsch, std::string_view text) const;

  private:
    GermanForms german_;
};

}  // namespace brivelo
