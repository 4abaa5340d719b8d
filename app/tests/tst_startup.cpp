// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the status area: the hide option, the tray menu's states, the about box,
// and the error report of the application object.

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "application_identity.h"
#include "error_report.h"
#include "fixture.h"
#include "mainform.h"
#include "options.h"
#include "start_main_form.h"
#include "tray.h"
#include "version.h"

using brivelo::app::Application;
using brivelo::app::ErrorChoice;
using brivelo::app::TFmainform;

namespace {

// What the tray menu offers: show enabled, hide enabled.
using MenuState = std::pair<bool, bool>;

MenuState StateOf(const fixture::Controls& ui) {
    return {ui.TrayMenuShow->isEnabled(), ui.TrayMenuHide->isEnabled()};
}

// A handler that fails, as any handler may.
class Failing : public QObject {
  public:
    explicit Failing(std::string message) : message_(std::move(message)) {}
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::runtime_error(message_);
        return QObject::event(event);
    }
    std::string message_;
};

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir_;
    brivelo::app::DictionaryPaths paths_;

    std::unique_ptr<TFmainform> Start(bool hidden) {
        return brivelo::app::StartMainForm(hidden, paths_);
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        paths_ = fixture::WriteDictionary(dir_);
    }

    void hideOption_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("-hide") << QStringList{"-hide"} << true;
        QTest::newRow("--hide") << QStringList{"--hide"} << true;
        QTest::newRow("--hide=yes") << QStringList{"--hide=yes"} << true;
        QTest::newRow("--hide=") << QStringList{"--hide="} << true;
        QTest::newRow("-hide=yes") << QStringList{"-hide=yes"} << false;
        QTest::newRow("hide") << QStringList{"hide"} << false;
        QTest::newRow("-Hide") << QStringList{"-Hide"} << false;
        QTest::newRow("--HIDE") << QStringList{"--HIDE"} << false;
        QTest::newRow("---hide") << QStringList{"---hide"} << false;
        QTest::newRow("-") << QStringList{"-"} << false;
        QTest::newRow("--") << QStringList{"--"} << false;
        QTest::newRow("no arguments") << QStringList{} << false;
        QTest::newRow("among other arguments") << QStringList{"x", "--hide", "-y"} << true;
        QTest::newRow("several copies") << QStringList{"-hide", "--hide=1", "-hide"} << true;
        QTest::newRow("--hide=a=b") << QStringList{"--hide=a=b"} << true;
    }

    void hideOption() {
        QFETCH(QStringList, args);
        QFETCH(bool, hidden);
        std::vector<std::string> argv;
        for (const QString& arg : args) argv.push_back(arg.toStdString());
        QCOMPARE(brivelo::app::HasHideOption(argv), hidden);
    }

    void lookUpOption_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("given");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QStringList{"x", "--hide"} << false << false << "";
        QTest::newRow("--search=") << QStringList{"--search=Häuser"} << true << false << "Häuser";
        QTest::newRow("empty text") << QStringList{"--search="} << true << false << "";
        QTest::newRow("text with = and spaces")
            << QStringList{"--search=a = b "} << true << false << "a = b ";
        QTest::newRow("--selection") << QStringList{"--selection"} << true << true << "";
        QTest::newRow("the last counts")
            << QStringList{"--selection", "--search=x"} << true << false << "x";
        QTest::newRow("the last counts too")
            << QStringList{"--search=x", "--selection"} << true << true << "";
        QTest::newRow("--search without =") << QStringList{"--search", "x"} << false << false << "";
        QTest::newRow("one dash") << QStringList{"-search=x", "-selection"} << false << false << "";
        QTest::newRow("capitals") << QStringList{"--SEARCH=x", "--Selection"} << false << false
                                  << "";
        QTest::newRow("--selection=x") << QStringList{"--selection=x"} << false << false << "";
    }

    void lookUpOption() {
        QFETCH(QStringList, args);
        QFETCH(bool, given);
        QFETCH(bool, selection);
        QFETCH(QString, text);
        std::vector<std::string> argv;
        for (const QString& arg : args) argv.push_back(arg.toStdString());
        const std::optional<brivelo::app::LookUpRequest> got = brivelo::app::LookUpOption(argv);
        QCOMPARE(got.has_value(), given);
        if (!got) return;
        QCOMPARE(got->selection, selection);
        QCOMPARE(QString::fromStdString(got->text), text);
    }

    void trayComponents() {
        auto form = Start(false);
        const fixture::Controls tray = fixture::ControlsOf(*form);
        QCOMPARE(tray.TrayIcon->contextMenu(), tray.TrayMenu);
        QVERIFY(tray.TrayIcon->isVisible());
        QVERIFY(!tray.TrayIcon->icon().isNull());
        QVERIFY(tray.TrayIcon->toolTip().isEmpty());
        const QList<QAction*> items = tray.TrayMenu->actions();
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0]->text(), QStringLiteral("Fenster anzeigen / Vidu fenestron"));
        QCOMPARE(items[1]->text(), QStringLiteral("Fenster verbergen / Kaŝu fenestron"));
        QCOMPARE(items[2]->text(), QStringLiteral("Über Brivelo / Pri Brivelo"));
        QCOMPARE(items[3]->text(), QStringLiteral("Brivelo beenden / Fermu Brivelon"));
        QCOMPARE(items[0], tray.TrayMenuShow);
        QCOMPARE(items[3], tray.TrayMenuQuit);
    }

    void menuStates_data() {
        QTest::addColumn<bool>("startHidden");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("showEnabled");
        QTest::newRow("shown at start") << false << QStringList{} << true << false;
        QTest::newRow("hidden at start") << true << QStringList{} << false << true;
        QTest::newRow("click hides") << false << QStringList{"click"} << false << true;
        QTest::newRow("two clicks return")
            << false << QStringList{"click", "click"} << true << false;
        QTest::newRow("click shows a hidden start")
            << true << QStringList{"click"} << true << false;
        QTest::newRow("hide then show") << false << QStringList{"hide", "show"} << true << false;
        QTest::newRow("show from a hidden start") << true << QStringList{"show"} << true << false;
        QTest::newRow("hide") << false << QStringList{"hide"} << false << true;
        QTest::newRow("menu opened: nothing changes")
            << false << QStringList{"context"} << true << false;
        QTest::newRow("hide, click") << false << QStringList{"hide", "click"} << true << false;
        QTest::newRow("double click: two clicks")
            << false << QStringList{"click", "double"} << true << false;
    }

    void menuStates() {
        QFETCH(bool, startHidden);
        QFETCH(QStringList, steps);
        QFETCH(bool, visible);
        QFETCH(bool, showEnabled);
        auto form = Start(startHidden);
        const fixture::Controls tray = fixture::ControlsOf(*form);
        for (const QString& step : steps) {
            if (step == QLatin1String("click")) {
                emit tray.TrayIcon->activated(QSystemTrayIcon::Trigger);
            } else if (step == QLatin1String("double")) {
                emit tray.TrayIcon->activated(QSystemTrayIcon::DoubleClick);
            } else if (step == QLatin1String("context")) {
                emit tray.TrayIcon->activated(QSystemTrayIcon::Context);
            } else if (step == QLatin1String("show")) {
                QVERIFY(tray.TrayMenuShow->isEnabled());
                tray.TrayMenuShow->trigger();
            } else {
                QVERIFY(tray.TrayMenuHide->isEnabled());
                tray.TrayMenuHide->trigger();
            }
        }
        QCOMPARE(form->isVisible(), visible);
        QCOMPARE(StateOf(tray), MenuState(showEnabled, !showEnabled));
        QVERIFY(tray.TrayMenuAbout->isEnabled());
        QVERIFY(tray.TrayMenuQuit->isEnabled());
    }

    void showingRedrawsWhatTheFirstSearchLeft() {
        auto form = Start(true);
        const fixture::Controls ui = fixture::ControlsOf(*form);
        QTRY_VERIFY(!ui.WaitSearch->isActive());
        ui.GridEspa->item(2, 0)->setText(QString());
        ui.TrayMenuShow->trigger();
        QCOMPARE(ui.GridEspa->item(2, 0)->text(), QStringLiteral("akvo "));
    }

    void aboutText() {
        const QString text = brivelo::app::AboutText(QStringLiteral("A. Autor"),
                                                     QStringLiteral("https://example.org/a"));
        QCOMPARE(text,
                 QStringLiteral(
                     "\"Brivelo\"A. Autor. Die aktuelle Programmversion findest du immer auf "
                     "meiner Webseite: https://example.org/a.\n\n\"Brivelo\"A. Autor. La adreso "
                     "de mia hejmpaĝo estas: https://example.org/a. Ĉi tie vi ĉiam trovas la "
                     "aktualan eldonon."));
        QCOMPARE(brivelo::app::AboutTitle(), QStringLiteral("Über Brivelo / Pri Brivelo"));
    }

    void aboutBox() {
        auto form = Start(true);
        const fixture::Controls ui = fixture::ControlsOf(*form);
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            box->accept();
        });
        ui.TrayMenuAbout->trigger();
        QCOMPARE(title, QStringLiteral("Über Brivelo / Pri Brivelo"));
        QCOMPARE(text, brivelo::app::AboutText(QString::fromUtf8(brivelo::app::kAboutAuthor),
                                               QString::fromUtf8(brivelo::app::kAboutWebPage)));
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Nothing else changed.
        QVERIFY(!form->isVisible());
        QCOMPARE(StateOf(ui), MenuState(true, false));
    }

    // A dictionary file that cannot be read: the error report, and the window goes on
    // with what it has.
    void failedLoadIsReportedAndTheWindowGoesOn() {
        auto* app = static_cast<Application*>(QCoreApplication::instance());
        QString shownText;
        const auto ask = app->Ask;
        app->Ask = [&](const QString&, const QString& text) {
            shownText = text;
            return ErrorChoice::GoOn;
        };
        QTemporaryDir dir;
        const brivelo::app::DictionaryPaths paths =
            fixture::WriteDictionary(dir, QByteArray(fixture::kDeutsch), QByteArray());
        const std::unique_ptr<TFmainform> form = brivelo::app::StartMainForm(false, paths);
        app->Ask = ask;
        QCOMPARE(shownText, QStringLiteral("Unable to open file \"%1\": No such file or directory.")
                                .arg(dir.filePath(QStringLiteral("esperanto.txt"))));
        QVERIFY(form->isVisible());
        QCOMPARE(form->Words().CountDeut(), 11);
        QCOMPARE(form->Words().CountEspa(), 0);
    }

    void applicationIdentity() {
        // The desktop entry's name: Wayland desktops find the icon and name through it.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.brivelo.Brivelo"));
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(QApplication::windowIcon().availableSizes().value(0), QSize(128, 128));
        QVERIFY(QGuiApplication::quitOnLastWindowClosed() == false);
    }

    // The platforms put a display name of the application behind every window title;
    // the program sets none, so the titles stay exactly the windows' own.
    void windowTitlesStayExact() {
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("probe"));
        // Without a display name of its own the application reports its plain name.
        const QString displayName = QGuiApplication::applicationDisplayName();
        QCoreApplication::setApplicationName(name);
        QCOMPARE(displayName, QStringLiteral("probe"));

        auto form = Start(false);
        QCOMPARE(form->windowTitle(), QString::fromUtf8(brivelo::app::kWindowTitle));
    }

    void errorReportText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("full stop added") << "List index (-1) out of bounds"
                                         << "List index (-1) out of bounds.";
        QTest::newRow("full stop kept") << "Done."
                                        << "Done.";
        QTest::newRow("file error")
            << "Unable to open file \"/x/deutsch.txt\": No such file or directory"
            << "Unable to open file \"/x/deutsch.txt\": No such file or directory.";
    }

    void errorReportText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(brivelo::app::ErrorReportText(message), text);
        QCOMPARE(brivelo::app::ErrorReportTitle(), QStringLiteral("Brivelo"));
    }

    void errorEscapingAHandlerIsReported_data() {
        QTest::addColumn<bool>("abort");
        QTest::newRow("OK goes on") << false;
        QTest::newRow("Abort ends with status 1") << true;
    }

    void errorEscapingAHandlerIsReported() {
        QFETCH(bool, abort);
        auto* app = static_cast<Application*>(QCoreApplication::instance());
        QString shownTitle, shownText;
        int endedWith = -1;
        const auto ask = app->Ask;
        const auto end = app->EndAtOnce;
        app->Ask = [&](const QString& title, const QString& text) {
            shownTitle = title;
            shownText = text;
            return abort ? ErrorChoice::Abort : ErrorChoice::GoOn;
        };
        app->EndAtOnce = [&](int status) { endedWith = status; };
        Failing failing("List index (7) out of bounds");
        QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&failing, QEvent::User);
        app->Ask = ask;
        app->EndAtOnce = end;
        QCOMPARE(shownTitle, QStringLiteral("Brivelo"));
        QCOMPARE(shownText, QStringLiteral("List index (7) out of bounds."));
        QCOMPARE(endedWith, abort ? 1 : -1);
    }

    // Last: after the application's quit event, Qt ends every nested event loop at once.
    void quitClosesTheWindow_data() {
        QTest::addColumn<bool>("startHidden");
        QTest::addColumn<bool>("fromTheMenu");
        QTest::newRow("menu, shown") << false << true;
        QTest::newRow("menu, hidden") << true << true;
        QTest::newRow("the platform's quit command, shown") << false << false;
        QTest::newRow("the platform's quit command, hidden") << true << false;
    }

    void quitClosesTheWindow() {
        QFETCH(bool, startHidden);
        QFETCH(bool, fromTheMenu);
        auto form = Start(startHidden);
        QSignalSpy closed(form.get(), &TFmainform::Closed);
        if (fromTheMenu) {
            fixture::ControlsOf(*form).TrayMenuQuit->trigger();
        } else {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        }
        QCOMPARE(closed.count(), 1);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->Words().CountEspa(), 0);
    }
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    brivelo::app::InitialiseApplication(app);
    TestStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
