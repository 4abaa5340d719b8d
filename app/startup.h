// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up pieces that main() strings together and the tests check one by one.

#include <optional>
#include <string>
#include <vector>

class QApplication;
class QString;

namespace brivelo::app {

class TFmainform;

// True when an argument is -hide, --hide or --hide=<anything> (case-sensitive).
// args are the arguments after the program's own name, as the system gave them.
bool HasHideOption(const std::vector<std::string>& args);

// What to look up, from --search=TEXT or --selection (the last of them counts).
struct LookUpRequest {
    bool selection = false;  // else text
    std::string text;
};
std::optional<LookUpRequest> LookUpOption(const std::vector<std::string>& args);

// The primary selection, or the clipboard where the selection is empty or missing. On
// Wayland a program without a focused window is told neither, so there wl-paste (from
// wl-clipboard) asks the compositor on the program's behalf; without it the text is empty.
QString SelectedText();

// Names, version and icon of the application object.
void InitialiseApplication(QApplication& app);

// What follows the window's creation before the event loop: the tray menu's states
// for a hidden start, then the font heights, then the grids' row heights.
void PrepareMainForm(TFmainform& form, bool startHidden);

}  // namespace brivelo::app
