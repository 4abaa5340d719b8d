// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one direction of the result window shows: six headword cells around the
// cursor (the cursor's entry in row 2) and the translation text of the cursor's entry.

#include <array>
#include <cstdint>
#include <string_view>

#include "entry_line.h"
#include "word_list.h"

namespace brivelo {

inline constexpr int kResultRows = 6;
inline constexpr int kCurrentRow = 2;

// What a control shows of a text: at most limit bytes, cut before a character, never
// inside one. A grid cell or a memo without scroll bars shows a few hundred characters at
// most, and laying out a line of many megabytes would stall the window.
inline constexpr std::size_t kShownCellBytes = 1024;
inline constexpr std::size_t kShownTranslationBytes = 65536;
std::string_view ShownText(std::string_view text, std::size_t limit);

struct ResultWindow {
    std::array<std::string_view, kResultRows> rows;
    std::string_view translation;
};

// Rows outside the list are empty; a cursor outside the list (an empty list) shows
// six empty rows and an empty translation. Views point into the list.
ResultWindow ComputeResultWindow(const WordList& list, std::int32_t cursor);

}  // namespace brivelo
