// SPDX-License-Identifier: GPL-3.0-or-later
#include "selected_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace brivelo::app {

namespace {

QString WlPaste(const QStringList& arguments) {
    QProcess paste;
    paste.start(QStringLiteral("wl-paste"), arguments, QIODevice::ReadOnly);
    if (!paste.waitForFinished(2000) || paste.exitCode() != 0) {
        paste.kill();
        return QString();
    }
    return QString::fromUtf8(paste.readAllStandardOutput());
}

}  // namespace

QString SelectedText() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Qt's own selection on Wayland has crashed programs; the helper is asked instead.
        QString text = WlPaste({QStringLiteral("--primary"), QStringLiteral("--no-newline")});
        if (text.trimmed().isEmpty()) text = WlPaste({QStringLiteral("--no-newline")});
        return text;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    QString text;
    if (clipboard->supportsSelection()) text = clipboard->text(QClipboard::Selection);
    if (text.trimmed().isEmpty()) text = clipboard->text(QClipboard::Clipboard);
    return text;
}

}  // namespace brivelo::app
