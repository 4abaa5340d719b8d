// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up pieces that main() strings together and the tests check one by one.

#include <string>
#include <vector>

class QApplication;

namespace brivelo::app {

class TFmainform;

// True when an argument is -hide, --hide or --hide=<anything> (case-sensitive).
// args are the arguments after the program's own name, as the system gave them.
bool HasHideOption(const std::vector<std::string>& args);

// Names, version and icon of the application object.
void InitialiseApplication(QApplication& app);

// What follows the window's creation before the event loop: the tray menu's states
// for a hidden start, then the font heights, then the grids' row heights.
void PrepareMainForm(TFmainform& form, bool startHidden);

}  // namespace brivelo::app
