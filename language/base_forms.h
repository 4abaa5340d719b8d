// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base form of a word as it stands in a text: hundojn -> hundo, kuris -> kuri,
// Häuser -> Haus, ging -> gehen. A candidate counts only where it is a headword of the
// list of its language, so the base form always lands on an entry of its own.

#include <optional>
#include <string>
#include <string_view>

#include "german_forms.h"
#include "word_list.h"

namespace brivelo {

class BaseForms {
  public:
    // The German stemmer's files; where they cannot be read, only Esperanto words get
    // base forms.
    BaseForms(const std::string& germanAffixPath = kGermanAffixFile,
              const std::string& germanDictionaryPath = kGermanDictionaryFile);

    bool GermanAvailable() const { return german_.Available(); }

    // Nothing when the text (surrounding spaces aside) is a headword of either list
    // already, or when no candidate is a headword of its list. An Esperanto base form keeps
    // the user's spelling (ĉ or cx, capitals); a German one is the headword as the list
    // writes it (Haus, sich freuen). Both lists must be sorted.
    std::optional<std::string> Of(const WordList& esperanto, const WordList& deutsch,
                                  std::string_view text) const;

  private:
    GermanForms german_;
};

// The text a search runs on after Enter: the base form where there is one, else the text.
std::string BaseFormOrText(const BaseForms& forms, const WordList& esperanto,
                           const WordList& deutsch, std::string_view text);

}  // namespace brivelo
