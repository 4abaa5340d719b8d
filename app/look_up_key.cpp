// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_up_key.h"

#include <QGuiApplication>

#include <cstdio>
#include <stdexcept>

#include "global_shortcut.h"
#include "mainform.h"
#include "settings.h"
#include "startup.h"
#include "x11_key_grab.h"

namespace brivelo::app {

LookUpKey::LookUpKey(TFmainform& form, SettingsStore& store) : form_(form), store_(store) {
    connect(&store, &SettingsStore::LookUpKeyEnabledChanged, this, &LookUpKey::Apply);
    Apply(store.Current().lookUpKeyEnabled);
}

LookUpKey::~LookUpKey() = default;

void LookUpKey::Report(const QString& reason) const {
    std::fprintf(stderr, "Brivelo: the look-up key %s: %s; the program runs on without it.\n",
                 qPrintable(store_.Current().lookUpKey.toString(QKeySequence::PortableText)),
                 qPrintable(reason));
}

void LookUpKey::Apply(bool enabled) {
    shortcut_.reset();
    if (!enabled) return;
    const QString platform = QGuiApplication::platformName();
    try {
        if (platform == QLatin1String("xcb"))
            shortcut_ = std::make_unique<X11KeyGrab>(store_.Current().lookUpKey);
        else
            return;  // offscreen and the like have no other programs to press it in
    } catch (const std::runtime_error& error) {
        Report(QString::fromUtf8(error.what()));
        return;
    }
    connect(shortcut_.get(), &GlobalShortcut::Activated, &form_,
            [this] { form_.LookUpHandedOver(SelectedText()); });
}

}  // namespace brivelo::app
