// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_menu.h"

#include <QAction>
#include <QMenu>

#include "control_by_name.h"
#include "mainform.h"
#include "settings.h"

namespace brivelo::app {

namespace {

// A checkable item that shows the setting and changes it through set. The check mark
// follows the store, so a setting that could not be written keeps its old mark.
template <typename Set, typename Changed>
QAction* NewSettingItem(QMenu& menu, QAction* before, const char* name, const QString& caption,
                        bool checked, SettingsStore& store, Set set, Changed changed) {
    auto* item = new QAction(caption, &menu);
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
    item->setChecked(checked);
    menu.insertAction(before, item);
    QObject::connect(item, &QAction::triggered, &store, [item, &store, set](bool on) {
        item->setChecked(!on);
        (store.*set)(on);
    });
    QObject::connect(&store, changed, item, [item](bool on) { item->setChecked(on); });
    return item;
}

}  // namespace

SettingsItems InstallSettings(TFmainform& form, SettingsStore& store) {
    auto& menu = ControlByName<QMenu>(form, "TrayMenu");
    QAction* const about = &ControlByName<QAction>(form, "TrayMenuAbout");
    const Settings& current = store.Current();
    const QString key = current.lookUpKey.toString(QKeySequence::PortableText);

    SettingsItems items{};
    menu.insertSeparator(about);
    items.lookUpKey = NewSettingItem(
        menu, about, "TrayMenuLookUpKey",
        QStringLiteral("Auswahl nachschlagen mit %1 / Serĉi la elekton per %1").arg(key),
        current.lookUpKeyEnabled, store, &SettingsStore::SetLookUpKeyEnabled,
        &SettingsStore::LookUpKeyEnabledChanged);
    items.letters =
        NewSettingItem(menu, about, "TrayMenuLetters",
                       QStringLiteral("Esperanto-Buchstaben ĉ ĝ ŭ / Esperantaj literoj ĉ ĝ ŭ"),
                       current.esperantoLetters, store, &SettingsStore::SetEsperantoLetters,
                       &SettingsStore::EsperantoLettersChanged);
    menu.insertSeparator(about);

    form.SetEsperantoLetters(current.esperantoLetters);
    QObject::connect(&store, &SettingsStore::EsperantoLettersChanged, &form,
                     &TFmainform::SetEsperantoLetters);
    return items;
}

}  // namespace brivelo::app
