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
    // small letters first for a verb form.
    std::vector<std::string> Candidates(std::string_view word) const;

  private:
    std::unique_ptr<Hunspell> hunspell_;
    bool latin1_ = false;  // the dictionary's own encoding, where it is not UTF-8
};

}  // namespace brivelo
