// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wayland lets a window take the focus only with an xdg-activation token from whoever was
// given the user's action: a launcher passes one in XDG_ACTIVATION_TOKEN to the program it
// starts, a later start hands its own on over the single-instance socket, and a desktop
// portal may send one with a key press. Qt's Wayland platform uses the token it finds in
// XDG_ACTIVATION_TOKEN when it next activates a window, and then clears the variable.

#include <QString>

namespace brivelo::app {

// The token this process was started with, or empty (also where it cannot be a token,
// instance_message.h); it is taken out of the environment, so that nothing else spends it.
QString TakeStartupActivationToken();

// The token for the window's next activation; an empty one changes nothing.
void UseActivationToken(const QString& token);

}  // namespace brivelo::app
