// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableWidget>

#include <string_view>

#include "mainform.h"
#include "resources.h"
#include "tray.h"
#include "version.h"
#include "window_metrics.h"

namespace brivelo::app {

bool HasHideOption(const std::vector<std::string>& args) {
    for (auto it = args.rbegin(); it != args.rend(); ++it) {
        std::string_view arg = *it;
        if (arg.size() < 2 || arg.front() != '-') continue;
        arg.remove_prefix(1);
        if (arg.front() == '-') {
            arg.remove_prefix(1);
            arg = arg.substr(0, arg.find('='));
        }
        if (arg == "hide") return true;
    }
    return false;
}

std::optional<LookUpRequest> LookUpOption(const std::vector<std::string>& args) {
    constexpr std::string_view kSearch = "--search=";
    std::optional<LookUpRequest> request;
    for (const std::string& arg : args) {
        if (arg == "--selection")
            request = LookUpRequest{true, {}};
        else if (arg.starts_with(kSearch))
            request = LookUpRequest{false, arg.substr(kSearch.size())};
    }
    return request;
}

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

void PrepareMainForm(TFmainform& form, bool startHidden) {
    if (startHidden) form.TrayArea->SetWindowHidden(true);

    QWidget* const fontHeights[] = {form.MemoAnleitung, form.LabelFrage, form.SearchWord,
                                    form.GroupEspDeu,   form.MemoDeut,   form.GridEspa,
                                    form.GroupDeuEsp,   form.MemoEspa,   form.GridDeut};
    for (QWidget* control : fontHeights) {
        QFont font = control->font();
        font.setPixelSize(kFontPixelHeight);
        control->setFont(font);
    }
    for (QTableWidget* grid : {form.GridEspa, form.GridDeut})
        grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
}

}  // namespace brivelo::app
