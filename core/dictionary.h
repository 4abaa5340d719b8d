// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dictionary state behind the window: both word lists, their counts and the two
// cursors, with the operations the window's handlers run on them.
//
// Esperanto to German reads ListEspa at IndexEspa; German to Esperanto reads ListDeut
// at IndexDeut. A direction whose list is empty shows nothing and raises nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "commands.h"
#include "result_window.h"
#include "word_list.h"

namespace brivelo {

enum class Direction { EspaDeut, DeutEspa };

class Dictionary {
  public:
    // Loads deutsch.txt then esperanto.txt from the given paths and sorts each. A failed
    // load throws; what was loaded before it stays, the failed list stays empty.
    void Load(const std::string& deutschPath, const std::string& esperantoPath);
    // The files beside the executable.
    void LoadInstalled();
    void Release();

    // The search of a text as typed: without the white space around it, in x-notation,
    // both look-ups, both cursors clamped.
    void Search(std::string_view typedText);
    // Each list's cursor on the entry of the given headword, the one written exactly so
    // where equal headwords differ in case, else where the headword would stand.
    void Land(std::string_view espaHeadword, std::string_view deutHeadword);
    // Navigation keys and Escape's reset; other commands leave the cursors alone.
    void Apply(KeyCommand command);

    ResultWindow View(Direction direction) const;
    // The F1/F2 line of the current entry, or nothing when the direction's list is empty.
    // With letters its Esperanto side (the headword for F1, the translation for F2) is
    // written with the real letters instead of x-notation.
    std::optional<std::string> ClipboardLineFor(Direction direction, bool letters = false) const;

    const WordList& ListDeut() const { return listDeut_; }
    const WordList& ListEspa() const { return listEspa_; }
    std::int32_t CountDeut() const { return listDeut_.Count(); }
    std::int32_t CountEspa() const { return listEspa_.Count(); }
    std::int32_t IndexDeut() const { return indexDeut_; }
    std::int32_t IndexEspa() const { return indexEspa_; }
    // Counts every load and release: what is built from the lists is stale once it changes.
    std::uint64_t Generation() const { return generation_; }

  private:
    WordList listDeut_;
    WordList listEspa_;
    std::int32_t indexEspa_ = 0;
    std::int32_t indexDeut_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace brivelo
