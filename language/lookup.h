// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one road from a text to what both lists show. The pause after typing searches the
// text as typed; Enter (and a text handed over by another program) resolves each list in
// its own language first: the Esperanto list lands on the Esperanto reading of the text,
// the German list on the German one, and one line says what was done.
//
// The window and the lookup tool call these and show what comes back; neither decides
// anything about what the dictionary shows.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base_forms.h"
#include "dictionary.h"
#include "esperanto_analysis.h"
#include "word_analysis.h"

namespace brivelo {

// What Enter did.
struct EnterOutcome {
    std::string text;          // the text cleaned of the spaces and punctuation around it
    std::string searchedEspa;  // what the Esperanto list was searched with
    std::string searchedDeut;  // what the German list was searched with
    std::string note;          // the Enter line; empty where a list has the text itself
    // The word explained by its parts, where neither it nor its base form is a headword;
    // the note is then its line.
    std::optional<WordAnalysis> analysis;
};

inline constexpr std::string_view kNoEntryNote =
    "kein Eintrag, nächster / neniu kapvorto, plej proksima";
inline constexpr std::string_view kNoteArrow = " → ";

class Lookup {
  public:
    // The German stemmer's files are read on the first Enter, not before.
    explicit Lookup(std::string germanAffixPath = kGermanAffixFile,
                    std::string germanDictionaryPath = kGermanDictionaryFile);
    ~Lookup();

    Dictionary& Words() { return dictionary_; }
    const Dictionary& Words() const { return dictionary_; }

    // The search after the pause: the text as typed, in both lists.
    void PauseSearch(std::string_view typed);
    // The search on Enter: each list lands on its own language's reading of the text.
    EnterOutcome EnterSearch(std::string_view typed);

    // The text explained by its parts, whatever its headword status: the analysis Enter
    // would show for a word no list holds.
    std::optional<WordAnalysis> Analyse(std::string_view text);

    const BaseForms& Forms();
    const EsperantoAnalysis& EsperantoParts();

  private:
    struct Analyses {
        std::optional<WordAnalysis> esperanto;
        std::optional<WordAnalysis> german;
        // The one the Enter line explains: German where the text has a letter only German
        // writes, else Esperanto first.
        std::optional<WordAnalysis> Shown(std::string_view text) const;
    };
    Analyses AnalysesOf(std::string_view text);

    // Enter's steps, in order; each either settles what the lists land on and the line
    // says, or leaves the outcome to the next step.
    bool HeadwordOrBaseForm(EnterOutcome& out);
    bool Analysis(EnterOutcome& out);

    Dictionary dictionary_;
    std::string germanAffixPath_;
    std::string germanDictionaryPath_;
    std::unique_ptr<BaseForms> forms_;
    std::unique_ptr<EsperantoAnalysis> esperantoParts_;
    // The Esperanto list the analysis was built on, to build anew after a reload.
    std::int32_t partsCount_ = 0;
    const char* partsFirst_ = nullptr;
};

}  // namespace brivelo
