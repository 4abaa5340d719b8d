// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What start-up sets on the window after its creation: the tray menu's states for a hidden
// start, then the font heights, then the grids' row heights, so that every control has its
// height whatever it inherits.

namespace brivelo::app {

class TFmainform;

void PrepareMainForm(TFmainform& form, bool startHidden);

}  // namespace brivelo::app
