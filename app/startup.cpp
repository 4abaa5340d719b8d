// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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
