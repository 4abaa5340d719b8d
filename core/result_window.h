#pragma once
// What one direction of the result window shows: six headword cells around the
// cursor (the cursor's entry in row 2) and the translation text of the cursor's entry.

#include <array>
#include <cstdint>
#include <string_view>

#include "word_list.h"

namespace brivelo {

inline constexpr int kResultRows = 6;
inline constexpr int kCurrentRow = 2;

// The headword with the space of the first " ;"; a line without it is shown whole.
std::string_view CellText(std::string_view line);
// Everything behind the ";" of the first " ;"; empty for a line without it.
std::string_view TranslationText(std::string_view line);

struct ResultWindow {
    std::array<std::string_view, kResultRows> rows;
    std::string_view translation;
};

// Rows outside the list are empty; a cursor outside the list (an empty list) shows
// six empty rows and an empty translation. Views point into the list.
ResultWindow ComputeResultWindow(const WordList& list, std::int32_t cursor);

}  // namespace brivelo
