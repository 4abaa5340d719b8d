// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's controls reached by the names of its component tree, as the start-up's
// fix-ups, the accessible names and the tests reach them; the window keeps the pointers to
// itself. A name that is not there is a fault of the program and throws.

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace brivelo::app {

template <class T>
T& ControlByName(const QObject& window, const char* name) {
    T* const control = window.findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr)
        throw std::logic_error(std::string("the window has no control ") + name);
    return *control;
}

}  // namespace brivelo::app
