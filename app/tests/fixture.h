// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small dictionaries for the window tests, written into a temporary directory.
//
// Sorted, the Esperanto list reads (index: headword)
//   0 akvo, 1 birdo, 2 cxarma, 3 domo, 4 esti, 5 fari, 6 granda, 7 hundo, 8 kato,
//   9 sxati, 10 tablo
// and the German list
//   0 gern haben, 1 gross, 2 Haus, 3 Hund, 4 Katze, 5 machen, 6 reizend, 7 sein,
//   8 Tisch, 9 Vogel, 10 Wasser
// Headwords are ASCII so that the order is the same in every locale.

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QString>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "control_by_name.h"
#include "mainform.h"

namespace fixture {

inline const char* const kEsperanto =
    "hundo ;Hund\n"
    "kato ;Katze\n"
    "cxarma ;reizend, entzückend\n"
    "domo ;Haus\n"
    "akvo ;Wasser\n"
    "birdo ;Vogel\n"
    "esti ;sein\n"
    "fari ;machen, tun\n"
    "granda ;groß\n"
    "sxati ;mögen, gern haben\n"
    "tablo ;Tisch\n";

inline const char* const kDeutsch =
    "Hund ;hundo\n"
    "Katze ;kato\n"
    "Haus ;domo\n"
    "Wasser ;akvo\n"
    "Vogel ;birdo\n"
    "sein ;esti\n"
    "machen ;fari\n"
    "gross ;granda\n"
    "gern haben ;sxati, ŝati\n"
    "Tisch ;tablo\n"
    "reizend ;cxarma\n";

inline bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    return file.write(bytes) == bytes.size();
}

// The two fixture files in dir; an empty text leaves that file out.
inline brivelo::app::DictionaryPaths WriteDictionary(const QTemporaryDir& dir,
                                                     const QByteArray& deutsch = kDeutsch,
                                                     const QByteArray& esperanto = kEsperanto) {
    const QString deutschPath = dir.filePath(QStringLiteral("deutsch.txt"));
    const QString esperantoPath = dir.filePath(QStringLiteral("esperanto.txt"));
    if (!deutsch.isNull()) Write(deutschPath, deutsch);
    if (!esperanto.isNull()) Write(esperantoPath, esperanto);
    return {deutschPath.toStdString(), esperantoPath.toStdString()};
}

// The window's controls, found by the names of its component tree.
struct Controls {
    QLabel* LabelFrage = nullptr;
    QLineEdit* SearchWord = nullptr;
    QGroupBox* GroupEspDeu = nullptr;
    QPlainTextEdit* MemoDeut = nullptr;
    QTableWidget* GridEspa = nullptr;
    QGroupBox* GroupDeuEsp = nullptr;
    QPlainTextEdit* MemoEspa = nullptr;
    QTableWidget* GridDeut = nullptr;
    QPlainTextEdit* MemoAnleitung = nullptr;
    QLabel* LabelAuskunft = nullptr;
    QTimer* WaitSearch = nullptr;
    QSystemTrayIcon* TrayIcon = nullptr;
    QMenu* TrayMenu = nullptr;
    QAction* TrayMenuShow = nullptr;
    QAction* TrayMenuHide = nullptr;
    QAction* TrayMenuAbout = nullptr;
    QAction* TrayMenuQuit = nullptr;
};

inline Controls ControlsOf(const QWidget& form) {
    using brivelo::app::ControlByName;
    return {&ControlByName<QLabel>(form, "LabelFrage"),
            &ControlByName<QLineEdit>(form, "SearchWord"),
            &ControlByName<QGroupBox>(form, "GroupEspDeu"),
            &ControlByName<QPlainTextEdit>(form, "MemoDeut"),
            &ControlByName<QTableWidget>(form, "GridEspa"),
            &ControlByName<QGroupBox>(form, "GroupDeuEsp"),
            &ControlByName<QPlainTextEdit>(form, "MemoEspa"),
            &ControlByName<QTableWidget>(form, "GridDeut"),
            &ControlByName<QPlainTextEdit>(form, "MemoAnleitung"),
            &ControlByName<QLabel>(form, "LabelAuskunft"),
            &ControlByName<QTimer>(form, "WaitSearch"),
            &ControlByName<QSystemTrayIcon>(form, "TrayIcon"),
            &ControlByName<QMenu>(form, "TrayMenu"),
            &ControlByName<QAction>(form, "TrayMenuShow"),
            &ControlByName<QAction>(form, "TrayMenuHide"),
            &ControlByName<QAction>(form, "TrayMenuAbout"),
            &ControlByName<QAction>(form, "TrayMenuQuit")};
}

}  // namespace fixture
