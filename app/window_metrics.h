// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's type and row sizes: set where the controls are made and set again by the
// start-up, so that a control's height is right whatever it inherits.

namespace brivelo::app {

inline constexpr int kFontPixelHeight = 13;
// Six rows of 22 fill the grid's 132-pixel interior.
inline constexpr int kRowHeight = 22;

}  // namespace brivelo::app
