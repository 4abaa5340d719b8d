// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_key_grab.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace brivelo::app {

namespace {

constexpr std::uint32_t kNumLockKeysym = 0xff7f;
constexpr std::uint32_t kF1Keysym = 0xffbe;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The first key code whose map holds the keysym, in any column; 0 where none does.
std::uint8_t KeycodeFor(xcb_connection_t* connection, std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const std::uint8_t first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, first, static_cast<std::uint8_t>(count)),
        nullptr));
    if (!map) return 0;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perKeycode = map->keysyms_per_keycode;
    for (int code = 0; code < count; ++code)
        for (int column = 0; column < perKeycode; ++column)
            if (keysyms[code * perKeycode + column] == keysym)
                return static_cast<std::uint8_t>(first + code);
    return 0;
}

// The modifier bit NumLock sets (Mod2 on nearly every keyboard map).
std::uint16_t NumLockMask(xcb_connection_t* connection) {
    const std::uint8_t numLock = KeycodeFor(connection, kNumLockKeysym);
    const Reply<xcb_get_modifier_mapping_reply_t> map(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
    if (numLock != 0 && map) {
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(map.get());
        const int perModifier = map->keycodes_per_modifier;
        for (int modifier = 0; modifier < 8; ++modifier)
            for (int i = 0; i < perModifier; ++i)
                if (codes[modifier * perModifier + i] == numLock)
                    return static_cast<std::uint16_t>(1u << modifier);
    }
    return XCB_MOD_MASK_2;
}

}  // namespace

std::uint32_t KeysymForQtKey(int qtKey) {
    // Qt's letters are the capitals; X names a key by its unshifted keysym.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<std::uint32_t>(qtKey - Qt::Key_A + 'a');
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<std::uint32_t>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
        return kF1Keysym + static_cast<std::uint32_t>(qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Space: return 0x20;
        case Qt::Key_Insert: return 0xff63;
        case Qt::Key_Pause: return 0xff13;
        case Qt::Key_Print: return 0xff61;
        case Qt::Key_Home: return 0xff50;
        case Qt::Key_End: return 0xff57;
        case Qt::Key_PageUp: return 0xff55;
        case Qt::Key_PageDown: return 0xff56;
        default: return 0;
    }
}

X11KeyGrab::X11KeyGrab(const QKeySequence& key, QObject* parent) : GlobalShortcut(parent) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        throw std::runtime_error("the program does not run on X11");
    connection_ = x11->connection();
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;

    const QKeyCombination combination = key[0];
    const std::uint32_t keysym = KeysymForQtKey(combination.key());
    if (keysym == 0) throw std::runtime_error("no key of a keyboard that can be grabbed");
    keycode_ = KeycodeFor(connection_, keysym);
    if (keycode_ == 0) throw std::runtime_error("its key is not on the keyboard's map");

    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers.testFlag(Qt::ShiftModifier)) modifiers_ |= XCB_MOD_MASK_SHIFT;
    if (modifiers.testFlag(Qt::ControlModifier)) modifiers_ |= XCB_MOD_MASK_CONTROL;
    if (modifiers.testFlag(Qt::AltModifier)) modifiers_ |= XCB_MOD_MASK_1;
    if (modifiers.testFlag(Qt::MetaModifier)) modifiers_ |= XCB_MOD_MASK_4;
    const std::uint16_t numLock = NumLockMask(connection_);
    relevant_ = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

    // The grab is asked for with every state of NumLock and CapsLock, and each request is
    // checked: BadAccess says another client has the key already.
    for (const std::uint16_t locks : {std::uint16_t(0), std::uint16_t(XCB_MOD_MASK_LOCK), numLock,
                                      std::uint16_t(XCB_MOD_MASK_LOCK | numLock)}) {
        const std::uint16_t mask = modifiers_ | locks;
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(
            connection_, 1, root_, mask, keycode_, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        const Reply<xcb_generic_error_t> error(xcb_request_check(connection_, cookie));
        if (error) {
            Ungrab();
            throw std::runtime_error("another program holds it already");
        }
        grabbed_.push_back(mask);
    }
    qGuiApp->installNativeEventFilter(this);
}

X11KeyGrab::~X11KeyGrab() {
    qGuiApp->removeNativeEventFilter(this);
    Ungrab();
}

void X11KeyGrab::Ungrab() {
    for (const std::uint16_t mask : grabbed_) xcb_ungrab_key(connection_, keycode_, root_, mask);
    grabbed_.clear();
    xcb_flush(connection_);
}

bool X11KeyGrab::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
    // Press and release share their layout. While a window of ours has the focus the key
    // comes to that window instead of the root: it looks up there too.
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    if (key->detail != keycode_ || (key->state & relevant_) != modifiers_) return false;
    if (type == XCB_KEY_PRESS) emit Activated(QString());
    return true;
}

}  // namespace brivelo::app
