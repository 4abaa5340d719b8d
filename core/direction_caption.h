// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each direction of the dictionary is called wherever it is shown: the window's group
// boxes, the names screen readers hear for its lists, the lookup tool's plain output.

#include <string>
#include <string_view>

#include "dictionary.h"

namespace brivelo {

// The two languages in both, e.g. "Esperanto/Esperanta => Deutsch/Germana".
std::string_view DirectionLanguages(Direction direction);

// The key that copies the direction's current entry: "F1" or "F2".
std::string_view DirectionKey(Direction direction);

// The languages with the key in brackets, as the window's group box is titled.
std::string DirectionCaption(Direction direction);

}  // namespace brivelo
