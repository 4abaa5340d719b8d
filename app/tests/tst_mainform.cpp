// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on small fixture dictionaries: layout, the search pause, the keys,
// the clipboard, the focus rule, the resize rule and the close.

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

#include "dictionary_files.h"
#include "fixture.h"
#include "mainform.h"
#include "start_main_form.h"

using brivelo::app::DictionaryPaths;
using brivelo::app::TFmainform;

namespace {

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Keys = QList<Key>;

// Typing as a keyboard would, also letters beyond Latin-1.
void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString Cell(const QTableWidget* grid, int row) {
    const QTableWidgetItem* item = grid->item(row, 0);
    return item != nullptr ? item->text() : QString();
}

}  // namespace

Q_DECLARE_METATYPE(Key)

class TestMainForm : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir_;
    DictionaryPaths paths_;
    std::unique_ptr<TFmainform> form_;
    fixture::Controls ui_;

    // The window as start-up leaves it, shown, its first search done.
    void Open() {
        form_ = brivelo::app::StartMainForm(false, paths_);
        ui_ = fixture::ControlsOf(*form_);
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTRY_VERIFY(!ui_.WaitSearch->isActive());
    }

    // Typing into the field, then waiting for the search it starts.
    void Search(const QString& text) {
        Type(ui_.SearchWord, text);
        QTRY_VERIFY(!ui_.WaitSearch->isActive());
    }

    void Press(const Keys& keys) {
        for (const Key& key : keys)
            QTest::keyClick(ui_.SearchWord, Qt::Key(key.key), key.modifiers);
    }

    QString EspaRow2() const { return Cell(ui_.GridEspa, 2); }
    QString DeutRow2() const { return Cell(ui_.GridDeut, 2); }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        paths_ = fixture::WriteDictionary(dir_);
    }

    void init() { Open(); }

    void cleanup() { form_.reset(); }

    void windowSettings() {
        QCOMPARE(form_->size(), QSize(850, 520));
        QCOMPARE(form_->minimumSize(), QSize(850, 520));
        QCOMPARE(form_->maximumSize(), QSize(850, 520));
        const Qt::WindowFlags flags = form_->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!form_->windowIcon().isNull());
        // Centred on the desktop.
        const QRect desktop = form_->screen()->availableGeometry();
        // Frames and the platform's own placement may shift it by a few pixels.
        const QPoint offset = form_->frameGeometry().center() - desktop.center();
        QVERIFY2(offset.manhattanLength() <= 8,
                 qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    }

    void labelGrowsToItsCaption() {
        const QRect label = ui_.LabelFrage->geometry();
        QCOMPARE(label.topLeft(), QPoint(14, 126));
        QCOMPARE(label.height(), 18);
        QVERIFY(label.width() >= 290);
        QVERIFY(label.width() >= ui_.LabelFrage->sizeHint().width());
        QVERIFY(label.right() < ui_.SearchWord->x());
    }

    void captionsAndInstructions() {
        QCOMPARE(ui_.LabelFrage->text(),
                 QStringLiteral("Welches Wort suchst du? / Kiun vorton vi serĉas?"));
        QCOMPARE(ui_.GroupEspDeu->title(),
                 QStringLiteral("Esperanto/Esperanta => Deutsch/Germana (F1)"));
        QCOMPARE(ui_.GroupDeuEsp->title(),
                 QStringLiteral("Deutsch/Germana => Esperanto/Esperanta (F2)"));
        const QStringList lines = ui_.MemoAnleitung->toPlainText().split(QLatin1Char('\n'));
        const QStringList expected = {
            QStringLiteral("Verwende für die Suche normale deutsche Umlaute und für die "
                           "Esperanto-Sonderzeichen die normalen Zeichen oder die"),
            QStringLiteral("x-Schreibweise, z.B. \"cxarma\" statt \"c\u00e2rma\". Vorsilben werden "
                           "\"mal~\" geschrieben, Nachsilben \"~eg~\" und Endungen \"~o\"."),
            QString(),
            QStringLiteral("Por la serĉo uzu normalajn germanajn umlaŭtojn kaj por esperantaj "
                           "specialaj literoj uzu normalajn literojn aŭ la"),
            QStringLiteral(
                "x-skribmanieron, ekz. \"cxarma\"  anstataŭ \"c\u00e2rma\". Prefiksoj estu "
                "skribataj \"mal~\", sufiksoj \"~eg~\" kaj finaĵoj \"~o\"."),
        };
        QCOMPARE(lines, expected);
        QVERIFY(ui_.SearchWord->text().isEmpty());
    }

    void sixRowsFillEachGrid() {
        // Nothing cut off and no partial row: six whole rows fill the visible area, and a
        // grid never takes the focus or the keys away from the search field.
        for (QTableWidget* grid : {ui_.GridEspa, ui_.GridDeut}) {
            QCOMPARE(grid->rowCount(), 6);
            int rows = 0;
            for (int row = 0; row < grid->rowCount(); ++row) rows += grid->rowHeight(row);
            QCOMPARE(rows, grid->viewport()->height());
            QCOMPARE(grid->columnWidth(0), grid->viewport()->width());
            QCOMPARE(grid->focusPolicy(), Qt::NoFocus);
            QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        }
    }

    void currentRowLooksSelected() {
        for (QTableWidget* grid : {ui_.GridEspa, ui_.GridDeut}) {
            QCOMPARE(grid->currentRow(), 2);
            const QModelIndexList rows = grid->selectionModel()->selectedRows();
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().row(), 2);
        }
    }

    void clickOnGridChangesNothing() {
        const QRect row0 = ui_.GridEspa->visualRect(ui_.GridEspa->model()->index(0, 0));
        QTest::mouseClick(ui_.GridEspa->viewport(), Qt::LeftButton, {}, row0.center());
        QCOMPARE(ui_.GridEspa->currentRow(), 2);
        QCOMPARE(QApplication::focusWidget(), ui_.SearchWord);
    }

    void firstSearchRunsByItself() {
        // Before any typing both directions show the start of their lists.
        QCOMPARE(Cell(ui_.GridEspa, 0), QString());
        QCOMPARE(Cell(ui_.GridEspa, 1), QString());
        QCOMPARE(EspaRow2(), QStringLiteral("akvo "));
        QCOMPARE(Cell(ui_.GridEspa, 5), QStringLiteral("domo "));
        QCOMPARE(ui_.MemoDeut->toPlainText(), QStringLiteral("Wasser"));
        QCOMPARE(DeutRow2(), QStringLiteral("gern haben "));
        QCOMPARE(ui_.MemoEspa->toPlainText(), QStringLiteral("sxati, ŝati"));
        QCOMPARE(ui_.WaitSearch->interval(), 300);
        QCOMPARE(ui_.WaitSearch->timerType(), Qt::PreciseTimer);
    }

    void firstSearchAlsoWhenHidden() {
        const std::unique_ptr<TFmainform> hidden = brivelo::app::StartMainForm(true, paths_);
        const fixture::Controls ui = fixture::ControlsOf(*hidden);
        QVERIFY(ui.WaitSearch->isActive());
        QTRY_VERIFY(!ui.WaitSearch->isActive());
        QVERIFY(!hidden->isVisible());
        QCOMPARE(hidden->Words().IndexEspa(), 0);
        QCOMPARE(Cell(ui.GridEspa, 2), QStringLiteral("akvo "));
    }

    void keys_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("espa");
        QTest::addColumn<QString>("deut");
        QTest::newRow("start") << "" << Keys{} << "akvo "
                               << "gern haben ";
        QTest::newRow("Down") << "" << Keys{{Qt::Key_Down}} << "birdo "
                              << "gross ";
        QTest::newRow("Up") << "kato" << Keys{{Qt::Key_Up}} << "hundo "
                            << "Hund ";
        QTest::newRow("Page Down") << "" << Keys{{Qt::Key_PageDown}} << "fari "
                                   << "machen ";
        QTest::newRow("Page Up clamps at the first entry, each list on its own")
            << "hundo" << Keys{{Qt::Key_PageUp}} << "cxarma "
            << "gern haben ";
        QTest::newRow("Home") << "kato" << Keys{{Qt::Key_Home}} << "akvo "
                              << "gern haben ";
        QTest::newRow("End") << "" << Keys{{Qt::Key_End}} << "tablo "
                             << "Wasser ";
        QTest::newRow("navigation with a modifier held")
            << "" << Keys{{Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Down, Qt::ControlModifier}}
            << "cxarma "
            << "Haus ";
        QTest::newRow("equal entry") << "kato" << Keys{} << "kato "
                                     << "Katze ";
        QTest::newRow("letter with circumflex as x-notation") << "ŝati" << Keys{} << "sxati "
                                                              << "Tisch ";
        QTest::newRow("German word") << "Vogel" << Keys{} << "tablo "
                                     << "Vogel ";
    }

    void keys() {
        QFETCH(QString, typed);
        QFETCH(Keys, keys);
        QFETCH(QString, espa);
        QFETCH(QString, deut);
        if (!typed.isEmpty()) Search(typed);
        QCOMPARE(ui_.SearchWord->text(), typed);
        Press(keys);
        // Navigation redraws at once, without waiting for anything.
        QCOMPARE(EspaRow2(), espa);
        QCOMPARE(DeutRow2(), deut);
        QCOMPARE(ui_.SearchWord->text(), typed);
        QCOMPARE(ui_.GridEspa->currentRow(), 2);
    }

    void cursorsAndSixRows() {
        Search(QStringLiteral("birdo"));
        QCOMPARE(Cell(ui_.GridEspa, 0), QString());
        QCOMPARE(Cell(ui_.GridEspa, 1), QStringLiteral("akvo "));
        QCOMPARE(Cell(ui_.GridEspa, 5), QStringLiteral("esti "));
        QCOMPARE(ui_.MemoDeut->toPlainText(), QStringLiteral("Vogel"));
        Press({{Qt::Key_End}});
        QCOMPARE(Cell(ui_.GridEspa, 1), QStringLiteral("sxati "));
        QCOMPARE(Cell(ui_.GridEspa, 3), QString());
        QCOMPARE(Cell(ui_.GridEspa, 5), QString());
        QCOMPARE(ui_.MemoDeut->toPlainText(), QStringLiteral("Tisch"));
        QCOMPARE(form_->Words().IndexEspa(), 10);
        QCOMPARE(form_->Words().IndexDeut(), 10);
    }

    void burstOfChangesGivesOneSearch() {
        QSignalSpy redraws(ui_.MemoEspa, &QPlainTextEdit::textChanged);
        Type(ui_.SearchWord, QStringLiteral("kato"));
        // Typing restarted the pause; nothing is shown before it ends.
        QVERIFY(ui_.WaitSearch->isActive());
        QCOMPARE(EspaRow2(), QStringLiteral("akvo "));
        QTRY_COMPARE(EspaRow2(), QStringLiteral("kato "));
        QVERIFY(!ui_.WaitSearch->isActive());
        QCOMPARE(redraws.count(), 1);
    }

    void changeAndReturnWithinThePauseGivesOneSearch() {
        QSignalSpy redraws(ui_.MemoEspa, &QPlainTextEdit::textChanged);
        QTest::keyClick(ui_.SearchWord, Qt::Key_K);
        QTest::keyClick(ui_.SearchWord, Qt::Key_Backspace);
        QVERIFY(ui_.WaitSearch->isActive());
        QTRY_VERIFY(!ui_.WaitSearch->isActive());
        QCOMPARE(redraws.count(), 1);
        QCOMPARE(EspaRow2(), QStringLiteral("akvo "));
    }

    void navigationDuringThePauseIsOverridden() {
        Type(ui_.SearchWord, QStringLiteral("kato"));
        Press({{Qt::Key_Down}});
        // Moved from the entry still shown ...
        QCOMPARE(EspaRow2(), QStringLiteral("birdo "));
        QCOMPARE(DeutRow2(), QStringLiteral("gross "));
        // ... and the search sets both cursors anew when the pause ends.
        QTRY_COMPARE(EspaRow2(), QStringLiteral("kato "));
        QCOMPARE(DeutRow2(), QStringLiteral("Katze "));
    }

    void escape_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("searchFollows");
        QTest::newRow("empty field: no change, no search") << "" << false;
        QTest::newRow("filled field: emptied, a search follows") << "kato" << true;
    }

    void escape() {
        QFETCH(QString, typed);
        QFETCH(bool, searchFollows);
        if (!typed.isEmpty()) Search(typed);
        Press({{Qt::Key_Down}});
        QSignalSpy changes(ui_.SearchWord, &QLineEdit::textChanged);
        Press({{Qt::Key_Escape}});
        QCOMPARE(ui_.SearchWord->text(), QString());
        QCOMPARE(changes.count(), searchFollows ? 1 : 0);
        QCOMPARE(ui_.WaitSearch->isActive(), searchFollows);
        // The start of both lists at once.
        QCOMPARE(EspaRow2(), QStringLiteral("akvo "));
        QCOMPARE(DeutRow2(), QStringLiteral("gern haben "));
        QTRY_VERIFY(!ui_.WaitSearch->isActive());
        QCOMPARE(EspaRow2(), QStringLiteral("akvo "));
    }

    void cutLeavesTheGridsUntilThePauseEnds() {
        Search(QStringLiteral("kato"));
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        Press({{Qt::Key_X, Qt::ControlModifier}});
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kato"));
        QCOMPARE(ui_.SearchWord->text(), QString());
        QVERIFY(ui_.WaitSearch->isActive());
        QCOMPARE(EspaRow2(), QStringLiteral("kato "));
        QCOMPARE(DeutRow2(), QStringLiteral("Katze "));
        QTRY_COMPARE(EspaRow2(), QStringLiteral("akvo "));
        QCOMPARE(DeutRow2(), QStringLiteral("gern haben "));
    }

    void clipboard_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("before");  // null: the clipboard offers no text
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("field");
        const Keys ctrlC{{Qt::Key_C, Qt::ControlModifier}};
        const Keys ctrlX{{Qt::Key_X, Qt::ControlModifier}};
        const Keys ctrlV{{Qt::Key_V, Qt::ControlModifier}};
        QTest::newRow("Control+C copies the whole text") << "hundo" << ctrlC << "old"
                                                         << "hundo"
                                                         << "hundo";
        QTest::newRow("Control+C on an empty field copies the empty text") << "" << ctrlC << "old"
                                                                           << ""
                                                                           << "";
        QTest::newRow("Control+Shift+C acts as Control+C")
            << "kato" << Keys{{Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier}} << "old"
            << "kato"
            << "kato";
        QTest::newRow("Control+X cuts the whole text") << "kato" << ctrlX << "old"
                                                       << "kato"
                                                       << "";
        QTest::newRow("Control+X on an empty field") << "" << ctrlX << "old"
                                                     << ""
                                                     << "";
        QTest::newRow("F1 copies the Esperanto entry") << "hundo" << Keys{{Qt::Key_F1}} << "old"
                                                       << "hundo = Hund"
                                                       << "hundo";
        QTest::newRow("F2 copies the German entry") << "hundo" << Keys{{Qt::Key_F2}} << "old"
                                                    << "Katze = kato"
                                                    << "hundo";
        QTest::newRow("F1 copies a translation of several words")
            << "sxati" << Keys{{Qt::Key_F1}} << "old"
            << "sxati = mögen, gern haben"
            << "sxati";
        QTest::newRow("F1 twice") << "" << Keys{{Qt::Key_F1}, {Qt::Key_F1}} << "old"
                                  << "akvo = Wasser"
                                  << "";
        QTest::newRow("F1 after a move copies the entry shown")
            << "" << Keys{{Qt::Key_End}, {Qt::Key_F2}} << "old"
            << "Wasser = akvo"
            << "";
        QTest::newRow("Control+V replaces the text, line breaks become spaces")
            << "abc" << ctrlV << "kato\r\nhundo\nx\ry"
            << "kato\r\nhundo\nx\ry"
            << "kato hundo x y";
        QTest::newRow("Control+V without text on the clipboard changes nothing")
            << "abc" << ctrlV << QString() << QString() << "abc";
        QTest::newRow("C without Control is typing") << "kat" << Keys{{Qt::Key_C}} << "old"
                                                     << "old"
                                                     << "katc";
        QTest::newRow("Control+A is the field's own")
            << "kato" << Keys{{Qt::Key_A, Qt::ControlModifier}} << "old"
            << "old"
            << "kato";
    }

    void clipboard() {
        QFETCH(QString, typed);
        QFETCH(Keys, keys);
        QFETCH(QString, before);
        QFETCH(QString, clipboard);
        QFETCH(QString, field);
        if (!typed.isEmpty()) Search(typed);
        if (before.isNull()) {
            auto* data = new QMimeData;
            data->setData(QStringLiteral("application/x-brivelo-test"), "1");
            QGuiApplication::clipboard()->setMimeData(data);
        } else {
            QGuiApplication::clipboard()->setText(before);
        }
        for (const Key& key : keys) {
            if (key.key == Qt::Key_C && key.modifiers == Qt::NoModifier)
                QTest::keyClick(ui_.SearchWord, 'c');
            else
                QTest::keyClick(ui_.SearchWord, Qt::Key(key.key), key.modifiers);
        }
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (clipboard.isNull()) {
            QVERIFY(data == nullptr || !data->hasText());
        } else {
            QVERIFY(data != nullptr && data->hasText());
            QCOMPARE(data->text(), clipboard);
        }
        QCOMPARE(ui_.SearchWord->text(), field);
    }

    // A paste is cleaned as a handed-over text is: line breaks become spaces, and the spaces
    // and punctuation around the word go.
    void pasteStartsASearch_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("espa");  // Esperanto row 2 after the pause
        QTest::newRow("a word") << "kato"
                                << "kato"
                                << "kato ";
        QTest::newRow("spaces and a full stop") << "  Haus.  "
                                                << "Haus"
                                                << "hundo ";
        QTest::newRow("a copied line with its line end") << "kato\r\n"
                                                         << "kato"
                                                         << "kato ";
        QTest::newRow("a line break inside") << "«gern\nhaben»"
                                             << "gern haben"
                                             << "granda ";
    }

    void pasteStartsASearch() {
        QFETCH(QString, clipboard);
        QFETCH(QString, field);
        QFETCH(QString, espa);
        QGuiApplication::clipboard()->setText(clipboard);
        Press({{Qt::Key_V, Qt::ControlModifier}});
        QCOMPARE(ui_.SearchWord->text(), field);
        QVERIFY(ui_.WaitSearch->isActive());
        QTRY_COMPARE(EspaRow2(), espa);
    }

    void keysReachTheWindowFromAnyControl() {
        // Keys sent to a memo are previewed as well and do not scroll it.
        QTest::keyClick(ui_.MemoAnleitung, Qt::Key_End);
        QCOMPARE(EspaRow2(), QStringLiteral("tablo "));
        QTest::keyClick(form_.get(), Qt::Key_Home);
        QCOMPARE(EspaRow2(), QStringLiteral("akvo "));
    }

    void focusStaysInTheSearchField() {
        Type(ui_.SearchWord, QStringLiteral("ka"));
        for (QPlainTextEdit* memo : {ui_.MemoAnleitung, ui_.MemoDeut, ui_.MemoEspa}) {
            QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(QApplication::focusWidget(), ui_.SearchWord);
        }
        QTest::keyClick(ui_.SearchWord, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui_.SearchWord);
        QTest::keyClick(ui_.SearchWord, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), ui_.SearchWord);
        // The next letter is appended.
        QTest::keyClick(QApplication::focusWidget(), 't');
        QCOMPARE(ui_.SearchWord->text(), QStringLiteral("kat"));
    }

    void caretAtTheEnd_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letter with circumflex counts as one") << "ĉx" << 2;
        QTest::newRow("umlaut") << "Müller" << 6;
    }

    void caretAtTheEnd() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        ui_.SearchWord->setText(text);
        ui_.SearchWord->selectAll();
        ui_.SearchWord->setCursorPosition(0);
        ui_.SearchWord->selectAll();
        ui_.MemoDeut->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), ui_.SearchWord);
        QCOMPARE(ui_.SearchWord->cursorPosition(), caret);
        QVERIFY(!ui_.SearchWord->hasSelectedText());
    }

    void resizeRule_data() {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("result");
        QTest::newRow("narrower and lower") << QSize(849, 400) << QSize(850, 520);
        QTest::newRow("higher") << QSize(850, 600) << QSize(850, 520);
        QTest::newRow("wider stays") << QSize(851, 520) << QSize(851, 520);
        QTest::newRow("much narrower") << QSize(300, 520) << QSize(850, 520);
    }

    void resizeRule() {
        QFETCH(QSize, asked);
        QFETCH(QSize, result);
        // Even a window manager that ignores the fixed size gets the rule applied.
        form_->setMinimumSize(1, 1);
        form_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        form_->resize(asked);
        QTRY_COMPARE(form_->size(), result);
    }

    void hideAndShowRedraws() {
        Search(QStringLiteral("kato"));
        form_->hide();
        ui_.GridEspa->item(2, 0)->setText(QString());
        form_->show();
        QCOMPARE(EspaRow2(), QStringLiteral("kato "));
        QCOMPARE(ui_.SearchWord->text(), QStringLiteral("kato"));
    }

    void closeReleasesTheLists() {
        QSignalSpy closed(form_.get(), &TFmainform::Closed);
        Type(ui_.SearchWord, QStringLiteral("kato"));
        QVERIFY(ui_.WaitSearch->isActive());
        QVERIFY(form_->close());
        QCOMPARE(closed.count(), 1);
        QVERIFY(!form_->isVisible());
        QVERIFY(!ui_.WaitSearch->isActive());
        QCOMPARE(form_->Words().CountDeut(), 0);
        QCOMPARE(form_->Words().CountEspa(), 0);
        // No later change or tick reads the released lists.
        ui_.SearchWord->setText(QStringLiteral("hundo"));
        QTest::qWait(400);
        QCOMPARE(EspaRow2(), QStringLiteral("akvo "));
    }

    void closeWhileHidden() {
        QSignalSpy closed(form_.get(), &TFmainform::Closed);
        form_->hide();
        QVERIFY(form_->close());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(form_->Words().CountEspa(), 0);
    }

    void failedLoad_data() {
        QTest::addColumn<bool>("withDeutsch");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("countDeut");
        QTest::newRow("deutsch.txt missing") << false << "deutsch.txt" << 0;
        QTest::newRow("esperanto.txt missing") << true << "esperanto.txt" << 11;
    }

    void failedLoad() {
        QFETCH(bool, withDeutsch);
        QFETCH(QString, missing);
        QFETCH(int, countDeut);
        form_.reset();
        QTemporaryDir dir;
        const DictionaryPaths paths = fixture::WriteDictionary(
            dir, withDeutsch ? QByteArray(fixture::kDeutsch) : QByteArray(), QByteArray());
        TFmainform form(paths);
        const fixture::Controls ui = fixture::ControlsOf(form);
        const QString path = dir.filePath(missing);
        try {
            form.FormCreate(&form);
            QFAIL("the load did not fail");
        } catch (const brivelo::FileOpenError& error) {
            QCOMPARE(
                QString::fromUtf8(error.what()),
                QStringLiteral("Unable to open file \"%1\": No such file or directory").arg(path));
        }
        QCOMPARE(form.Words().CountDeut(), countDeut);
        QCOMPARE(form.Words().CountEspa(), 0);
        // The program goes on: it shows what it has, the keys work, F1 leaves the clipboard.
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(!ui.WaitSearch->isActive());
        QCOMPARE(Cell(ui.GridEspa, 2), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        for (const int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_F1, Qt::Key_Escape})
            QTest::keyClick(ui.SearchWord, Qt::Key(key));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("old"));
        if (countDeut > 0) QCOMPARE(Cell(ui.GridDeut, 2), QStringLiteral("gern haben "));
    }

    // Enter and keypad Enter: each list lands on its own language's reading at once, the
    // field keeps what was typed, and the Enter line says what was done.
    void enterSearchesTheBaseFormAtOnce_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("espa");  // Esperanto row 2 ("" not checked)
        QTest::addColumn<QString>("deut");  // German row 2 ("" not checked)
        QTest::addColumn<QString>("line");  // the Enter line
        QTest::addColumn<bool>("german");   // needs the German stemmer's files
        const int enter = Qt::Key_Return;
        const int keypad = Qt::Key_Enter;
        QTest::newRow("accusative plural")
            << "hundojn" << enter << "hundo "
            << ""
            << "hundojn → hundo (Plural, Akkusativ / pluralo, akuzativo)" << false;
        QTest::newRow("keypad Enter")
            << "katojn" << keypad << "kato "
            << ""
            << "katojn → kato (Plural, Akkusativ / pluralo, akuzativo)" << false;
        QTest::newRow("letters") << "ŝatis" << enter << "sxati "
                                 << ""
                                 << "ŝatis → ŝati (Vergangenheit / pasinteco)" << false;
        QTest::newRow("x-notation") << "sxatis" << keypad << "sxati "
                                    << ""
                                    << "sxatis → sxati (Vergangenheit / pasinteco)" << false;
        QTest::newRow("German plural") << "Häuser" << enter << ""
                                       << "Haus "
                                       << "Häuser → Haus (Plural / pluralo)" << true;
        QTest::newRow("German irregular verb") << "war" << keypad << ""
                                               << "sein "
                                               << "war → sein (Verbform / verbformo)" << true;
        QTest::newRow("a headword: no line") << "kato" << enter << "kato "
                                             << ""
                                             << "" << false;
        // No list has the text: the word meant, in the list of its language.
        QTest::newRow("h-notation") << "charma" << enter << "cxarma "
                                    << ""
                                    << "charma → ĉarma" << false;
        QTest::newRow("the other s") << "groß" << keypad << ""
                                     << "gross "
                                     << "groß → gross" << false;
        QTest::newRow("a slip of a letter") << "hundp" << enter << "hundo "
                                            << ""
                                            << "hundp → hundo?" << false;
        // Endings need no entries: the grammar knows them.
        QTest::newRow("a word of parts: its analysis")
            << "birdodomojn" << enter << "birdo "
            << ""
            << "bird·o·dom·o·j·n = birdo Vogel + ~o + domo Haus + ~o + ~j + ~n" << false;
        QTest::newRow("no entry: the nearest, and the line says so")
            << "zzz" << enter << "tablo "
            << "Wasser "
            << "zzz: kein Eintrag, nächster / neniu kapvorto, plej proksima" << false;
    }

    void enterSearchesTheBaseFormAtOnce() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, espa);
        QFETCH(QString, deut);
        QFETCH(QString, line);
        QFETCH(bool, german);
        if (german && !brivelo::BaseForms().GermanAvailable())
            QSKIP("the German Hunspell dictionary (hunspell-de-de) is not installed");
        Type(ui_.SearchWord, typed);
        QVERIFY(ui_.WaitSearch->isActive());
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(ui_.SearchWord, Qt::Key(key), modifiers);
        // At once: no pause is left running and the grids already show the result.
        QVERIFY(!ui_.WaitSearch->isActive());
        QCOMPARE(ui_.SearchWord->text(), typed);
        if (!espa.isEmpty()) QCOMPARE(EspaRow2(), espa);
        if (!deut.isEmpty()) QCOMPARE(DeutRow2(), deut);
        QCOMPARE(form_->EnterLine(), line);
        // The line stands in the instructions' place while it stands.
        QCOMPARE(ui_.MemoAnleitung->isHidden(), !line.isEmpty());
        // The pause after the key changes nothing any more.
        QTest::qWait(400);
        QCOMPARE(ui_.SearchWord->text(), typed);
        if (!espa.isEmpty()) QCOMPARE(EspaRow2(), espa);
        QCOMPARE(form_->EnterLine(), line);
        // Undo after Enter leaves the field as typed; typing brings the instructions back.
        QTest::keyClick(ui_.SearchWord, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ui_.SearchWord->text(), typed);
        QTest::keyClick(ui_.SearchWord, Qt::Key_A);
        QCOMPARE(form_->EnterLine(), QString());
        QVERIFY(!ui_.MemoAnleitung->isHidden());
    }

    // A long analysis in a narrow line: the translations give way, the parts never.
    void longAnalysisLineIsShortenedNeverItsParts() {
        const QString full =
            QStringLiteral("bird·o·dom·o·j·n = birdo Vogel + ~o + domo Haus + ~o + ~j + ~n");
        const QFontMetrics metrics = ui_.LabelAuskunft->fontMetrics();
        ui_.LabelAuskunft->resize(metrics.averageCharWidth() * 40,
                                  metrics.lineSpacing() + 2 * ui_.LabelAuskunft->margin());
        Type(ui_.SearchWord, QStringLiteral("birdodomojn"));
        QTest::keyClick(ui_.SearchWord, Qt::Key_Return);
        const QString line = form_->EnterLine();
        QVERIFY2(line.size() < full.size(), qPrintable(line));
        QVERIFY2(line.startsWith(QStringLiteral("bird·o·dom·o·j·n = birdo ")), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral(" + domo ")), qPrintable(line));
        // Screen readers hear what the line shows.
        QCOMPARE(ui_.LabelAuskunft->accessibleName(), line);
    }

    // Text from another program: the hidden window comes up and looks it up as on Enter.
    void handedOverTextIsLookedUpAsOnEnter() {
        ui_.TrayMenuHide->trigger();
        QVERIFY(!form_->isVisible());
        form_->LookUpHandedOver(QStringLiteral("  «hundojn»,\n"));
        QVERIFY(form_->isVisible());
        QCOMPARE(ui_.SearchWord->text(), QStringLiteral("hundojn"));
        QVERIFY(!ui_.WaitSearch->isActive());
        QCOMPARE(EspaRow2(), QStringLiteral("hundo "));
        // A text without a base form is searched as it stands, line breaks as spaces.
        form_->LookUpHandedOver(QStringLiteral("gern\nhaben"));
        QCOMPARE(ui_.SearchWord->text(), QStringLiteral("gern haben"));
        QCOMPARE(DeutRow2(), QStringLiteral("gern haben "));
    }
};

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
