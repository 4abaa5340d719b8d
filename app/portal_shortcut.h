// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look-up key on Wayland, where no program may watch the keyboard: the desktop portal's
// global shortcuts (org.freedesktop.portal.GlobalShortcuts, xdg-desktop-portal 1.16+),
// over the session bus. The program opens a session, binds one shortcut with a description
// and the key it would like, and hears Activated when it is pressed. The desktop may ask
// the user first and may choose another key. A desktop without the portal, or one that
// refuses, leads to Unavailable; the program runs on without the key.

#include <QDBusConnection>
#include <QKeySequence>
#include <QString>
#include <QVariantMap>

#include <functional>

#include "global_shortcut.h"

class QDBusMessage;

namespace brivelo::app {

class PortalShortcut : public GlobalShortcut {
    Q_OBJECT
  public:
    // The shortcut's id and description as the desktop lists them.
    static constexpr char kShortcutId[] = "look-up-selection";
    static constexpr char kDescription[] =
        "Auswahl in Brivelo nachschlagen / Serĉi la elekton en Brivelo";

    // Starts the conversation; its outcome comes as Activated or Unavailable.
    explicit PortalShortcut(const QKeySequence& key, QObject* parent = nullptr);
    ~PortalShortcut() override;

  private slots:
    void OnResponse(const QDBusMessage& message);
    void OnActivated(const QDBusMessage& message);

  private:
    // Calls a portal method that answers through a Request object's Response signal;
    // then runs with the response's results.
    void Request(const QString& method, QList<QVariant> arguments, QVariantMap options,
                 std::function<void(const QVariantMap&)> then);
    void Fail(const QString& reason);

    QDBusConnection bus_;
    QString session_;
    QString pending_;  // the Request object awaited
    std::function<void(const QVariantMap&)> then_;
    int tokens_ = 0;
    bool failed_ = false;
};

// The key written as the portal takes a trigger: "CTRL+ALT+w", "LOGO+F9".
QString PortalTrigger(const QKeySequence& key);

}  // namespace brivelo::app
