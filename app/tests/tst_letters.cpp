// SPDX-License-Identifier: GPL-3.0-or-later
// The Esperanto letters setting: the Esperanto side of the grids, memos and F1/F2 lines
// shown with ĉ ĝ ŭ, the search untouched; the settings file and the two tray items.

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <stdexcept>

#include "fixture.h"
#include "mainform.h"
#include "settings.h"
#include "settings_menu.h"
#include "start_main_form.h"

using brivelo::app::Settings;
using brivelo::app::SettingsStore;
using brivelo::app::TFmainform;

namespace {

QString Cell(const QTableWidget* grid, int row) {
    return grid->item(row, 0)->text();
}

}  // namespace

class TestLetters : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir_;
    brivelo::app::DictionaryPaths paths_;
    // The settings outlive the window that shows them.
    std::optional<SettingsStore> store_;
    std::unique_ptr<TFmainform> form_;

    fixture::Controls C() const { return fixture::ControlsOf(*form_); }

    void Start(SettingsStore* settings) {
        form_ = brivelo::app::StartMainForm(false, paths_, settings);
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTRY_VERIFY(!C().WaitSearch->isActive());
    }

    void Search(const QString& text) {
        C().SearchWord->setText(text);
        QTRY_VERIFY(!C().WaitSearch->isActive());
    }

    QString Copied(Qt::Key key) {
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        QTest::keyClick(C().SearchWord, key);
        return QGuiApplication::clipboard()->text();
    }

    // What the window shows and copies for the current entries, and where the cursors are.
    struct Shown {
        QString espaCell, deutTranslation, f1, deutCell, espaTranslation, f2;
        int indexEspa, indexDeut;
    };
    Shown Now(const QString& searched) {
        Search(searched);
        return {Cell(C().GridEspa, 2),      C().MemoDeut->toPlainText(), Copied(Qt::Key_F1),
                Cell(C().GridDeut, 2),      C().MemoEspa->toPlainText(), Copied(Qt::Key_F2),
                form_->Words().IndexEspa(), form_->Words().IndexDeut()};
    }

    QString SettingsFile() const { return dir_.filePath(QStringLiteral("conf/brivelo.conf")); }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        paths_ = fixture::WriteDictionary(dir_);
    }

    void init() {
        QFile::remove(SettingsFile());
        Start(nullptr);
    }

    void cleanup() {
        form_.reset();
        store_.reset();
    }

    // Esperanto cells and translations change, German ones do not; the search, typed in
    // x-notation or with letters, lands where it lands without the setting.
    void lettersOnlyChangeWhatIsShown_data() {
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QString>("espaCell");
        QTest::addColumn<QString>("f1");
        QTest::addColumn<QString>("deutCell");
        QTest::addColumn<QString>("espaTranslation");
        QTest::addColumn<QString>("f2");
        QTest::newRow("cxarma") << "cxarma"
                                << "ĉarma "
                                << "ĉarma = reizend, entzückend"
                                << "gern haben "
                                << "ŝati, ŝati"
                                << "gern haben = ŝati, ŝati";
        QTest::newRow("ĉarma") << "ĉarma"
                               << "ĉarma "
                               << "ĉarma = reizend, entzückend"
                               << "gern haben "
                               << "ŝati, ŝati"
                               << "gern haben = ŝati, ŝati";
        QTest::newRow("reizend, sxati") << "reizend"
                                        << "ŝati "
                                        << "ŝati = mögen, gern haben"
                                        << "reizend "
                                        << "ĉarma"
                                        << "reizend = ĉarma";
        QTest::newRow("gern haben") << "gern"
                                    << "granda "
                                    << "granda = groß"
                                    << "gern haben "
                                    << "ŝati, ŝati"
                                    << "gern haben = ŝati, ŝati";
    }
    void lettersOnlyChangeWhatIsShown() {
        QFETCH(QString, searched);
        form_->SetEsperantoLetters(false);
        const Shown asWritten = Now(searched);
        C().SearchWord->clear();
        form_->SetEsperantoLetters(true);
        const Shown letters = Now(searched);

        QFETCH(QString, espaCell);
        QFETCH(QString, f1);
        QFETCH(QString, deutCell);
        QFETCH(QString, espaTranslation);
        QFETCH(QString, f2);
        QCOMPARE(letters.espaCell, espaCell);
        QCOMPARE(letters.f1, f1);
        QCOMPARE(letters.deutCell, deutCell);
        QCOMPARE(letters.espaTranslation, espaTranslation);
        QCOMPARE(letters.f2, f2);
        // German translations and headwords as written; the cursors where they were.
        QCOMPARE(letters.deutTranslation, asWritten.deutTranslation);
        QCOMPARE(letters.deutCell, asWritten.deutCell);
        QCOMPARE(letters.indexEspa, asWritten.indexEspa);
        QCOMPARE(letters.indexDeut, asWritten.indexDeut);
        // Switched off again, the window shows the lists as written.
        form_->SetEsperantoLetters(false);
        QCOMPARE(Cell(C().GridEspa, 2), asWritten.espaCell);
        QCOMPARE(C().MemoEspa->toPlainText(), asWritten.espaTranslation);
    }

    // Enter's base form and the field keep the typed text: letters do not leak into it.
    void enterKeepsTheFieldAsTyped() {
        form_->SetEsperantoLetters(true);
        C().SearchWord->setText(QStringLiteral("sxatis"));
        QTest::keyClick(C().SearchWord, Qt::Key_Return);
        QCOMPARE(C().SearchWord->text(), QStringLiteral("sxatis"));
        QCOMPARE(Cell(C().GridEspa, 2), QStringLiteral("ŝati "));
        QCOMPARE(Copied(Qt::Key_F1), QStringLiteral("ŝati = mögen, gern haben"));
    }

    void settingsFileDefaultsAndErrors() {
        const QString path = SettingsFile();
        const Settings defaults = brivelo::app::ReadSettings(path);  // no file yet
        QCOMPARE(defaults.lookUpKey, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W));
        QVERIFY(defaults.lookUpKeyEnabled);
        QVERIFY(!defaults.esperantoLetters);

        Settings changed;
        changed.lookUpKey = QKeySequence(QStringLiteral("Meta+F9"));
        changed.lookUpKeyEnabled = false;
        changed.esperantoLetters = true;
        brivelo::app::WriteSettings(path, changed);
        const Settings read = brivelo::app::ReadSettings(path);
        QCOMPARE(read.lookUpKey, changed.lookUpKey);
        QVERIFY(!read.lookUpKeyEnabled);
        QVERIFY(read.esperantoLetters);
        {
            const QSettings file(path, QSettings::IniFormat);
            QCOMPARE(file.value("LookUpKey/Key").toString(), QStringLiteral("Meta+F9"));
        }

        for (const char* bad : {"Ctrl+Alt+W, Ctrl+X", "Ctrl+Nonsense", ""}) {
            {
                QSettings file(path, QSettings::IniFormat);
                file.setValue("LookUpKey/Key", QString::fromUtf8(bad));
            }
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, brivelo::app::ReadSettings(path));
            // The running program keeps its defaults.
            const SettingsStore store(path);
            QCOMPARE(store.Current().lookUpKey, defaults.lookUpKey);
        }
    }

    // The two tray items: checked as the file says, and each writes the file.
    void trayItems() {
        Settings saved;
        saved.esperantoLetters = true;
        brivelo::app::WriteSettings(SettingsFile(), saved);
        // The window as the program starts it with its settings file.
        form_.reset();
        SettingsStore& store = store_.emplace(SettingsFile());
        Start(&store);
        const brivelo::app::SettingsItems items{
            &brivelo::app::ControlByName<QAction>(*form_, "TrayMenuLookUpKey"),
            &brivelo::app::ControlByName<QAction>(*form_, "TrayMenuLetters")};

        QCOMPARE(items.letters->text(),
                 QStringLiteral("Esperanto-Buchstaben ĉ ĝ ŭ / Esperantaj literoj ĉ ĝ ŭ"));
        QVERIFY(items.lookUpKey->text().contains(QStringLiteral("Ctrl+Alt+W")));
        QVERIFY(items.letters->isCheckable() && items.letters->isChecked());
        QVERIFY(items.lookUpKey->isCheckable() && items.lookUpKey->isChecked());
        QVERIFY(form_->EsperantoLetters());
        // Above the about item, which stays where it was relative to quit.
        const QList<QAction*> actions = C().TrayMenu->actions();
        QVERIFY(actions.indexOf(items.letters) < actions.indexOf(C().TrayMenuAbout));
        QVERIFY(actions.indexOf(C().TrayMenuHide) < actions.indexOf(items.lookUpKey));

        QSignalSpy keySwitched(&store, &SettingsStore::LookUpKeyEnabledChanged);
        items.letters->trigger();
        QVERIFY(!items.letters->isChecked());
        QVERIFY(!form_->EsperantoLetters());
        items.lookUpKey->trigger();
        QVERIFY(!items.lookUpKey->isChecked());
        QCOMPARE(keySwitched.count(), 1);
        const Settings read = brivelo::app::ReadSettings(SettingsFile());
        QVERIFY(!read.esperantoLetters);
        QVERIFY(!read.lookUpKeyEnabled);
        Search(QStringLiteral("cxarma"));
        QCOMPARE(Cell(C().GridEspa, 2), QStringLiteral("cxarma "));
    }
};

QTEST_MAIN(TestLetters)
#include "tst_letters.moc"
