// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status-area icon with its menu: hide and show the main window, the about box,
// quit. It belongs to the main window and acts on it; the window brings itself up.

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace brivelo::app {

class TFmainform;

QString AboutTitle();
// The about box's text for the given author and web page.
QString AboutText(const QString& author, const QString& webPage);

class Tray : public QObject {
    Q_OBJECT
  public:
    // mainWindow owns the tray; the icon is put into the status area at once.
    explicit Tray(TFmainform* mainWindow);

    void TrayIconClick(QObject* sender);
    void TrayMenuShowClick(QObject* sender);
    void TrayMenuHideClick(QObject* sender);
    void TrayMenuAboutClick(QObject* sender);
    void TrayMenuQuitClick(QObject* sender);

    // The menu's states for a window that is hidden (true) or shown (false).
    void SetWindowHidden(bool hidden);

  private:
    void HideWindow();

    // Components, named as the layout names them; others reach them by these names.
    QSystemTrayIcon* TrayIcon;
    QMenu* TrayMenu;
    QAction* TrayMenuShow;
    QAction* TrayMenuHide;
    QAction* TrayMenuAbout;
    QAction* TrayMenuQuit;

    TFmainform* window_;
};

}  // namespace brivelo::app
