// SPDX-License-Identifier: GPL-3.0-or-later
// How the window reads under other palettes and scales: the grids' rows, the highlighted
// one above all, keep their text readable under a dark palette, also one the desktop
// switches to while the program runs; and no caption is cut off. The suite runs once at
// scale 1 and once with QT_SCALE_FACTOR=2. With BRIVELO_SHOTS set, the window's images
// go there for a look.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

#include "fixture.h"
#include "mainform.h"
#include "start_main_form.h"

using brivelo::app::TFmainform;

namespace {

// A dark palette as dark desktop themes give it.
QPalette DarkPalette() {
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    p.setColor(QPalette::Disabled, QPalette::Window, window);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, QColor(120, 120, 120));
    return p;
}

double Luminance(QColor c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The contrast ratio of the most contrasting pixel in a cell against the cell's
// background (its most common colour): the strokes of its text.
double CellContrast(const QImage& image, QRect cell) {
    QHash<QRgb, int> counts;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), background = it.key();
    const double lb = Luminance(QColor(background));
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double l = Luminance(QColor(it.key()));
        best = std::max(best, (std::max(l, lb) + 0.05) / (std::min(l, lb) + 0.05));
    }
    return best;
}

}  // namespace

class TestAppearance : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir_;
    brivelo::app::DictionaryPaths paths_;
    QPalette original_;

    std::unique_ptr<TFmainform> Open() {
        auto form = brivelo::app::StartMainForm(false, paths_);
        if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
        const fixture::Controls ui = fixture::ControlsOf(*form);
        QTest::keyClicks(ui.SearchWord, QStringLiteral("kato"));
        if (!QTest::qWaitFor([&] { return !ui.WaitSearch->isActive(); }, 5000)) return nullptr;
        return form;
    }

    static void Keep(QWidget* window, const QString& name) {
        const QString dir = qEnvironmentVariable("BRIVELO_SHOTS");
        if (dir.isEmpty()) return;
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        window->grab().save(dir + QStringLiteral("/%1-scale%2.png").arg(name, scale));
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        paths_ = fixture::WriteDictionary(dir_);
        original_ = QApplication::palette();
    }

    void cleanup() { QApplication::setPalette(original_); }

    void rowsStayReadable_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("switchedWhileRunning");
        QTest::newRow("light") << "Fusion" << false << false;
        QTest::newRow("dark") << "Fusion" << true << false;
        QTest::newRow("dark, switched while running") << "Fusion" << true << true;
    }

    void rowsStayReadable() {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QFETCH(bool, switchedWhileRunning);
        QApplication::setStyle(QStyleFactory::create(style));
        if (dark && !switchedWhileRunning) QApplication::setPalette(DarkPalette());
        auto form = Open();
        QVERIFY(form);
        const fixture::Controls ui = fixture::ControlsOf(*form);
        if (switchedWhileRunning) QApplication::setPalette(DarkPalette());
        QTest::qWait(50);
        Keep(form.get(), QString::fromLatin1(QTest::currentDataTag()).replace(", ", "-"));

        for (QTableWidget* grid : {ui.GridEspa, ui.GridDeut}) {
            const QImage image = grid->grab().toImage();
            const double ratio = image.devicePixelRatio();
            for (int row = 0; row < 6; ++row) {
                // Beyond the end of a list a row is empty: nothing to read there.
                const bool empty = grid->item(row, 0)->text().isEmpty();
                const QRect cell = grid->visualItemRect(grid->item(row, 0)).adjusted(2, 2, -2, -2);
                const QRect pixels(cell.topLeft() * ratio, cell.size() * ratio);
                const QPoint inner = pixels.topLeft() + QPoint(1, 1);
                const QColor background = image.pixelColor(inner);
                // Row 2 stands out in the highlight colour; the others lie on the base.
                const QPalette::ColorRole role = row == 2 ? QPalette::Highlight : QPalette::Base;
                QCOMPARE(background, QApplication::palette().color(QPalette::Active, role));
                // The styles' own highlight colours give white text about 3.7 : 1; 3 : 1
                // is the least that reads, a greyed-out row falls well below it.
                const double contrast = CellContrast(image, pixels);
                QVERIFY2(empty || contrast >= 3.0,
                         qPrintable(QStringLiteral("%1 row %2: contrast %3")
                                        .arg(grid->objectName())
                                        .arg(row)
                                        .arg(contrast)));
            }
        }
    }

    void nothingIsCutOff() {
        auto form = Open();
        QVERIFY(form);
        const fixture::Controls ui = fixture::ControlsOf(*form);
        Keep(form.get(), QStringLiteral("window"));
        const QLabel* label = ui.LabelFrage;
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <=
                label->contentsRect().width());
        QVERIFY(label->geometry().right() < ui.SearchWord->geometry().left());
        for (const QGroupBox* group : {ui.GroupEspDeu, ui.GroupDeuEsp})
            QVERIFY2(group->fontMetrics().horizontalAdvance(group->title()) < group->width(),
                     qPrintable(group->title()));
        // The instructions fit their box without scrolling.
        const QPlainTextEdit* memo = ui.MemoAnleitung;
        QTRY_VERIFY(memo->document()->size().height() > 0);
        QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
        // A row's text fits the row's height.
        const int line = ui.GridEspa->fontMetrics().height();
        QVERIFY2(line <= ui.GridEspa->rowHeight(0), qPrintable(QString::number(line)));
    }
};

QTEST_MAIN(TestAppearance)

#include "tst_appearance.moc"
