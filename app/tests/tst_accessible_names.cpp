// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads from the window: a name for every control, and the
// current entry of each grid.

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

#include "fixture.h"
#include "mainform.h"
#include "start_main_form.h"
#include "version.h"

using brivelo::app::TFmainform;

namespace {

QString AccessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(object);
    return iface != nullptr ? iface->text(text) : QStringLiteral("<no interface>");
}

// The row a screen reader finds selected in the grid, and its text.
std::pair<int, QString> SelectedCell(QTableWidget* grid) {
    QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface* const table = iface ? iface->tableInterface() : nullptr;
    if (table == nullptr || table->selectedCellCount() != 1) return {-1, QString()};
    QAccessibleInterface* const cell = table->selectedCells().value(0);
    return {cell->tableCellInterface()->rowIndex(), cell->text(QAccessible::Name)};
}

}  // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir_;
    brivelo::app::DictionaryPaths paths_;
    std::unique_ptr<TFmainform> form_;
    fixture::Controls ui_;

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        paths_ = fixture::WriteDictionary(dir_);
    }

    void init() {
        form_ = brivelo::app::StartMainForm(false, paths_);
        ui_ = fixture::ControlsOf(*form_);
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QTRY_VERIFY(!ui_.WaitSearch->isActive());
    }

    void cleanup() { form_.reset(); }

    void everyControlIsNamed_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const QString espaDeut = QStringLiteral("Esperanto/Esperanta => Deutsch/Germana");
        const QString deutEspa = QStringLiteral("Deutsch/Germana => Esperanto/Esperanta");
        const QString question = QStringLiteral("Welches Wort suchst du? / Kiun vorton vi serĉas?");
        QTest::newRow("window") << "Fmainform" << QString::fromUtf8(brivelo::app::kWindowTitle);
        QTest::newRow("instructions") << "MemoAnleitung"
                                      << "Anleitung / Instrukcioj";
        QTest::newRow("question") << "LabelFrage" << question;
        QTest::newRow("search field") << "SearchWord" << question;
        QTest::newRow("group eo-de") << "GroupEspDeu" << espaDeut + " (F1)";
        QTest::newRow("grid eo-de") << "GridEspa" << espaDeut + ": Stichwörter / Kapvortoj";
        QTest::newRow("memo eo-de") << "MemoDeut" << espaDeut + ": Übersetzung / Traduko";
        QTest::newRow("group de-eo") << "GroupDeuEsp" << deutEspa + " (F2)";
        QTest::newRow("grid de-eo") << "GridDeut" << deutEspa + ": Stichwörter / Kapvortoj";
        QTest::newRow("memo de-eo") << "MemoEspa" << deutEspa + ": Übersetzung / Traduko";
    }

    void everyControlIsNamed() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QObject* const object = control == form_->objectName()
                                    ? static_cast<QObject*>(form_.get())
                                    : form_->findChild<QObject*>(control);
        QVERIFY(object != nullptr);
        QCOMPARE(AccessibleText(object, QAccessible::Name), name);
    }

    // The grids never take the focus, so each tells its current entry: as its description
    // and as its one selected cell, the highlighted third row. Both follow every search
    // and every navigation key.
    void currentEntryIsTold() {
        using Cell = std::pair<int, QString>;
        QCOMPARE(AccessibleText(ui_.GridEspa, QAccessible::Description), QStringLiteral("akvo "));
        QCOMPARE(SelectedCell(ui_.GridEspa), Cell(2, QStringLiteral("akvo ")));
        QCOMPARE(SelectedCell(ui_.GridDeut), Cell(2, QStringLiteral("gern haben ")));

        QTest::keyClicks(ui_.SearchWord, QStringLiteral("kato"));
        QTRY_VERIFY(!ui_.WaitSearch->isActive());
        QCOMPARE(AccessibleText(ui_.GridEspa, QAccessible::Description), QStringLiteral("kato "));
        QCOMPARE(AccessibleText(ui_.GridDeut, QAccessible::Description), QStringLiteral("Katze "));
        QCOMPARE(SelectedCell(ui_.GridEspa), Cell(2, QStringLiteral("kato ")));

        QTest::keyClick(ui_.SearchWord, Qt::Key_Down);
        QCOMPARE(AccessibleText(ui_.GridEspa, QAccessible::Description), QStringLiteral("sxati "));
        QCOMPARE(SelectedCell(ui_.GridEspa), Cell(2, QStringLiteral("sxati ")));
    }
};

QTEST_MAIN(TestAccessibleNames)

#include "tst_accessible_names.moc"
