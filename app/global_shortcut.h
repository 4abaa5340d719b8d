// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A key that reaches Brivelo while another program has the focus. Qt has none, so each
// display system gets its own: a passive grab on the X root window (x11_key_grab.h), the
// desktop portal's global shortcuts on Wayland (portal_shortcut.h). Each says Activated
// when the key is pressed; the look-up key (look_up_key.h) decides what follows.

#include <QObject>

namespace brivelo::app {

class GlobalShortcut : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~GlobalShortcut() override = default;

  signals:
    void Activated();
};

}  // namespace brivelo::app
