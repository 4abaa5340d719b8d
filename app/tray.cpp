// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include "mainform.h"
#include "version.h"

namespace brivelo::app {

QString AboutTitle() {
    return QStringLiteral("Über Brivelo / Pri Brivelo");
}

QString AboutText(const QString& author, const QString& webPage) {
    const QString product = QStringLiteral("\"%1\"").arg(QString::fromUtf8(kProductName));
    return product + author +
           QStringLiteral(". Die aktuelle Programmversion findest du immer auf meiner Webseite: ") +
           webPage + QStringLiteral(".\n\n") + product + author +
           QStringLiteral(". La adreso de mia hejmpaĝo estas: ") + webPage +
           QStringLiteral(". Ĉi tie vi ĉiam trovas la aktualan eldonon.");
}

Tray::Tray(TFmainform* mainWindow) : QObject(mainWindow), window_(mainWindow) {
    setObjectName(QStringLiteral("Tray"));
    // A popup menu is a window of its own; the main window only owns it.
    TrayMenu = new QMenu(mainWindow);
    TrayMenu->setObjectName(QStringLiteral("TrayMenu"));
    TrayMenuShow = TrayMenu->addAction(QStringLiteral("Fenster anzeigen / Vidu fenestron"));
    TrayMenuShow->setObjectName(QStringLiteral("TrayMenuShow"));
    TrayMenuShow->setEnabled(false);
    TrayMenuHide = TrayMenu->addAction(QStringLiteral("Fenster verbergen / Kaŝu fenestron"));
    TrayMenuHide->setObjectName(QStringLiteral("TrayMenuHide"));
    TrayMenuAbout = TrayMenu->addAction(QStringLiteral("Über Brivelo / Pri Brivelo"));
    TrayMenuAbout->setObjectName(QStringLiteral("TrayMenuAbout"));
    TrayMenuQuit = TrayMenu->addAction(QStringLiteral("Brivelo beenden / Fermu Brivelon"));
    TrayMenuQuit->setObjectName(QStringLiteral("TrayMenuQuit"));

    connect(TrayMenuShow, &QAction::triggered, this, [this] { TrayMenuShowClick(TrayMenuShow); });
    connect(TrayMenuHide, &QAction::triggered, this, [this] { TrayMenuHideClick(TrayMenuHide); });
    connect(TrayMenuAbout, &QAction::triggered, this,
            [this] { TrayMenuAboutClick(TrayMenuAbout); });
    connect(TrayMenuQuit, &QAction::triggered, this, [this] { TrayMenuQuitClick(TrayMenuQuit); });

    TrayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/images/brivelo.ico")), this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon->setContextMenu(TrayMenu);
    connect(TrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // The context menu opens by itself. The second click of a quick pair
                // arrives as a double click, yet it is a click like the first.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    TrayIconClick(TrayIcon);
            });
    TrayIcon->show();
}

void Tray::SetWindowHidden(bool hidden) {
    TrayMenuShow->setEnabled(hidden);
    TrayMenuHide->setEnabled(!hidden);
}

void Tray::HideWindow() {
    window_->hide();
}

void Tray::TrayIconClick(QObject*) {
    if (window_->isVisible()) {
        HideWindow();
        SetWindowHidden(true);
    } else {
        window_->BringUp();
    }
}

void Tray::TrayMenuShowClick(QObject*) {
    window_->BringUp();
}

void Tray::TrayMenuHideClick(QObject*) {
    HideWindow();
    SetWindowHidden(true);
}

void Tray::TrayMenuAboutClick(QObject*) {
    QMessageBox box(QMessageBox::Information, AboutTitle(),
                    AboutText(QString::fromUtf8(kAboutAuthor), QString::fromUtf8(kAboutWebPage)),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.exec();
}

void Tray::TrayMenuQuitClick(QObject*) {
    window_->close();
}

}  // namespace brivelo::app
