// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one road from a text to what both lists show. The pause after typing searches the
// text as typed; Enter (and a text handed over by another program) resolves each list in
// its own language first: the Esperanto list lands on the Esperanto reading of the text,
// the German list on the German one, and one line says what was done. Where neither list
// has the text nor its base form, the word is explained by its parts (an Esperanto
// derivation, a German compound), else the word meant by a text typed in another notation
// or slightly misspelt is looked for (corrections.h).
//
// The window and the lookup tool call these and show what comes back; neither decides
// anything about what the dictionary shows.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base_forms.h"
#include "corrections.h"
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
    std::optional<Correction> correction;  // where a correction chose the word searched
};

inline constexpr std::string_view kNoEntryNote =
    "kein Eintrag, nächster / neniu kapvorto, plej proksima";
inline constexpr std::string_view kNoteArrow = " → ";
// After a word found by its nearness to the text: a guess.
inline constexpr std::string_view kGuessMark = "?";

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

    const BaseForms& Forms();

    // The analysis Enter would show for a text, whatever its headword status.
    std::optional<WordAnalysis> Analyse(std::string_view text);

  private:
    struct Analyses {
        std::optional<WordAnalysis> esperanto;
        std::optional<WordAnalysis> german;
        // The one the Enter line explains: German where the text has a letter only German
        // writes or only German reads it, else Esperanto.
        std::optional<WordAnalysis> Shown(std::string_view text) const;
    };
    Analyses AnalysesOf(std::string_view text);

    // The steps of Enter after the text's own look-up, each for a text the steps before
    // left unresolved; each returns whether it settled the outcome.
    bool BaseFormStep(EnterOutcome& out, bool inEspa, bool inDeut);
    bool AnalysisStep(EnterOutcome& out);
    bool CorrectionStep(EnterOutcome& out);
    void NoEntryStep(EnterOutcome& out);

    const Corrections& CorrectionsForLists();
    const EsperantoAnalysis& EsperantoParts();

    Dictionary dictionary_;
    std::string germanAffixPath_;
    std::string germanDictionaryPath_;
    std::unique_ptr<BaseForms> forms_;
    std::unique_ptr<Corrections> corrections_;  // built on the first correction
    std::uint64_t correctionsGeneration_ = 0;
    std::unique_ptr<EsperantoAnalysis> esperantoParts_;  // built on the first analysis
    std::uint64_t partsGeneration_ = 0;
};

}  // namespace brivelo
