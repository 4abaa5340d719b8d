// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The images compiled into the program (the icons of the window, the status area and the
// application). Registering them again is harmless.

void InitialiseImages();
