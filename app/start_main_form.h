// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running window, made as start-up makes it: main() calls this, and so does every
// window test, so that the tests run the window the program runs.

#include <memory>
#include <optional>

#include "mainform.h"

namespace brivelo::app {

class SettingsStore;

// Creates the window and loads its word lists (FormCreate), sets the tray menu's states
// for a hidden start and the font and row heights, and shows it unless startHidden. Without
// paths the dictionary files beside the program are read. A failed load goes to the
// program's error report as any handler's error does, and the window goes on with what it
// has; where the application object is not the program's own, the error is thrown.
// With settings the tray menu gets its setting items, the lists show the letters as the
// settings say, and the look-up key is claimed while they say so; settings must outlive
// the window.
std::unique_ptr<TFmainform> StartMainForm(bool startHidden,
                                          std::optional<DictionaryPaths> paths = std::nullopt,
                                          SettingsStore* settings = nullptr);

}  // namespace brivelo::app
