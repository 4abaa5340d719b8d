// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who the program is to the desktop: its names, version and icon, and that it lives on in
// the status area when its last window is hidden.

class QApplication;

namespace brivelo::app {

void InitialiseApplication(QApplication& app);

}  // namespace brivelo::app
