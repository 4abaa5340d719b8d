// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's keys and modifiers in the core's terms, so that the core's command table decides
// what a key does and the window only carries it out.

#include <Qt>

#include "commands.h"

namespace brivelo::app {

// The core's key for Qt's key; Key::None for every key the window does not act on.
Key KeyFor(int qtKey);

// Whether the physical Control key is held: Qt calls it Meta on macOS.
bool ControlHeld(Qt::KeyboardModifiers modifiers);

}  // namespace brivelo::app
