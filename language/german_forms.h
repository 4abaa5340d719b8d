// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The German side of the base forms: the spelling dictionary's stemmer (Hunspell with the
// de_DE files), the table of irregular verbs, and plurals with an umlaut that the stemmer
// does not undo (Länder -> Land). Without the dictionary files German words get no
// candidates at all, quietly.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Hunspell;

namespace brivelo {

struct GermanCandidate {
    std::string text;
    // What was undone, for the Enter line: "Plural / pluralo".
    std::string_view rule;
    // Only a headword written exactly so counts (a noun with its capital, an adjective in
    // small letters); otherwise a headword equal but for case counts too.
    bool exactCase;
};

inline constexpr std::string_view kVerbFormName = "Verbform / verbformo";
inline constexpr std::string_view kBaseFormName = "Grundform / baza formo";

inline constexpr const char* kGermanAffixFile = "/usr/share/hunspell/de_DE.aff";
inline constexpr const char* kGermanDictionaryFile = "/usr/share/hunspell/de_DE.dic";

class GermanForms {
  public:
    GermanForms(const std::string& affixPath = kGermanAffixFile,
                const std::string& dictionaryPath = kGermanDictionaryFile);
    ~GermanForms();
    GermanForms(const GermanForms&) = delete;
    GermanForms& operator=(const GermanForms&) = delete;

    // Whether the dictionary files could be read.
    bool Available() const { return hunspell_ != nullptr; }

    // Dictionary forms the word may come from, most likely first, without duplicates and
    // without the word itself. A capitalised word is first taken for a noun, a word in
    // small letters first for a verb form. A stem that is only a member of the word (Tür
    // of Haustür, Zeit of Zeitungen) is no dictionary form of it and is left out.
    std::vector<GermanCandidate> Candidates(std::string_view word) const;

  private:
    std::unique_ptr<Hunspell> hunspell_;
    bool latin1_ = false;  // the dictionary's own encoding, where it is not UTF-8
};

}  // namespace brivelo
