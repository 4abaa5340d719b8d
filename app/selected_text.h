// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the text the user has selected in another program, for --selection.

class QString;

namespace brivelo::app {

// The primary selection, or the clipboard where the selection is empty or missing. On
// Wayland a program without a focused window is told neither, so there wl-paste (from
// wl-clipboard) asks the compositor on the program's behalf; without it the text is empty.
QString SelectedText();

}  // namespace brivelo::app
