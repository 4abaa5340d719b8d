// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology (screen readers, through AT-SPI on Linux) hears for each
// control: its caption, and for the grids and text boxes the direction they show.

class QString;
class QTableWidget;

namespace brivelo::app {

class TFmainform;

// The names of the window's controls; the window calls it once its controls exist.
void NameControls(TFmainform& form);

// The grid's current entry, told as the grid's description: the grid itself takes no
// focus (the search field keeps it), so a screen reader would not hear it otherwise.
void TellCurrentEntry(QTableWidget* grid, const QString& entry);

}  // namespace brivelo::app
