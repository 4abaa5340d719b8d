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
    // The key was pressed. A desktop that hands over an xdg-activation token with the
    // press gives it here (empty otherwise): it lets the window take the focus.
    void Activated(const QString& activationToken);
    // The key cannot be had after all (a desktop that answers later than the constructor
    // returns says so here): reason is one short clause.
    void Unavailable(const QString& reason);
};

}  // namespace brivelo::app
