// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings in the tray menu: two checkable items above the about item, one for the
// look-up key and one for the Esperanto letters. Each writes the settings file at once.

class QAction;

namespace brivelo::app {

class SettingsStore;
class TFmainform;

struct SettingsItems {
    QAction* lookUpKey;  // "Auswahl nachschlagen mit Ctrl+Alt+W / ..."
    QAction* letters;    // "Esperanto-Buchstaben ĉ ĝ ŭ / Esperantaj literoj ĉ ĝ ŭ"
};

// Adds the items to the form's tray menu and shows the lists as the letters setting says,
// now and whenever it changes.
SettingsItems InstallSettings(TFmainform& form, SettingsStore& store);

}  // namespace brivelo::app
