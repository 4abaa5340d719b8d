// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_identity.h"

#include <QApplication>
#include <QIcon>

#include "resources.h"
#include "version.h"

namespace brivelo::app {

void InitialiseApplication(QApplication& app) {
    QCoreApplication::setApplicationName(QString::fromUtf8(kProductName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(kProductVersion));
    QCoreApplication::setOrganizationName(QString::fromUtf8(kCompanyName));
    // No display name of its own: X11 and Wayland windows would carry it behind their
    // titles (" — Brivelo"), and every window here names itself exactly.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brivelo.Brivelo"));
    // The window lives on in the status area: a closed about box or a hidden window
    // must not end the program; only closing the main window does.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    InitialiseImages();
    app.setWindowIcon(QIcon(QStringLiteral(":/images/brivelo.png")));
}

}  // namespace brivelo::app
