// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_map.h"

#include <utility>

namespace brivelo::app {

namespace {

constexpr std::pair<int, Key> kKeys[] = {
    {Qt::Key_Down, Key::Down},     {Qt::Key_Up, Key::Up},     {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_Home, Key::Home}, {Qt::Key_End, Key::End},
    {Qt::Key_Escape, Key::Escape}, {Qt::Key_C, Key::C},       {Qt::Key_X, Key::X},
    {Qt::Key_V, Key::V},           {Qt::Key_F1, Key::F1},     {Qt::Key_F2, Key::F2},
};

}  // namespace

Key KeyFor(int qtKey) {
    for (const auto& [qt, key] : kKeys)
        if (qt == qtKey) return key;
    return Key::None;
}

bool ControlHeld(Qt::KeyboardModifiers modifiers) {
#ifdef Q_OS_MACOS
    return modifiers.testFlag(Qt::MetaModifier);
#else
    return modifiers.testFlag(Qt::ControlModifier);
#endif
}

}  // namespace brivelo::app
