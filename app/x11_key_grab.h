// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look-up key under X11: a passive grab of one key with its modifiers on the root
// window, through Qt's own X connection. NumLock and CapsLock are modifiers to X, so the
// key is grabbed once with each combination of them; the grab ends with the object.
// A key another client has grabbed already cannot be had: the constructor throws then.

#include <QAbstractNativeEventFilter>
#include <QKeySequence>

#include <cstdint>
#include <vector>

#include "global_shortcut.h"

struct xcb_connection_t;

namespace brivelo::app {

class X11KeyGrab : public GlobalShortcut, public QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    // Throws std::runtime_error when the program does not run on X11, the key has no
    // key code in the keyboard's map, or another client holds the grab.
    explicit X11KeyGrab(const QKeySequence& key, QObject* parent = nullptr);
    ~X11KeyGrab() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    void Ungrab();

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint8_t keycode_ = 0;
    std::uint16_t modifiers_ = 0;
    // Every modifier that is part of a key, as against NumLock, CapsLock and the like.
    std::uint16_t relevant_ = 0;
    std::vector<std::uint16_t> grabbed_;
};

// The X keysym of a Qt key: letters, digits, function keys, space and a few others; 0 for
// keys the look-up key cannot be.
std::uint32_t KeysymForQtKey(int qtKey);

}  // namespace brivelo::app
