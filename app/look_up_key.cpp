// SPDX-License-Identifier: GPL-3.0-or-later
#include "look_up_key.h"

#include <QGuiApplication>

#include <cstdio>
#include <stdexcept>

#include "activation_token.h"
#include "global_shortcut.h"
#include "mainform.h"
#include "portal_shortcut.h"
#include "selected_text.h"
#include "settings.h"
#include "x11_key_grab.h"

namespace brivelo::app {

LookUpKey::LookUpKey(TFmainform& form, SettingsStore& store, QObject* parent)
    : QObject(parent), form_(form), store_(store) {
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
        else if (platform.startsWith(QLatin1String("wayland")))
            shortcut_ = std::make_unique<PortalShortcut>(store_.Current().lookUpKey);
        else
            return;  // offscreen and the like have no other programs to press it in
    } catch (const std::runtime_error& error) {
        Report(QString::fromUtf8(error.what()));
        return;
    }
    connect(shortcut_.get(), &GlobalShortcut::Activated, &form_, [this](const QString& token) {
        UseActivationToken(token);
        form_.LookUpHandedOver(SelectedText());
    });
    // A desktop that answers later may still refuse: said once, and the key is gone.
    connect(shortcut_.get(), &GlobalShortcut::Unavailable, this, [this](const QString& reason) {
        Report(reason);
        shortcut_.release()->deleteLater();
    });
}

}  // namespace brivelo::app
