// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <string_view>

#include "accessible_names.h"
#include "active_look.h"
#include "analysis_line.h"
#include "commands.h"
#include "direction_caption.h"
#include "esperanto_letters.h"
#include "key_map.h"
#include "resources.h"
#include "result_window.h"
#include "tray.h"
#include "version.h"
#include "window_metrics.h"

namespace brivelo::app {

namespace {

constexpr int kFormWidth = 850;
constexpr int kFormHeight = 520;

const char* const kInstructions[] = {
    "Verwende für die Suche normale deutsche Umlaute und für die Esperanto-Sonderzeichen die "
    "normalen Zeichen oder die",
    "x-Schreibweise, z.B. \"cxarma\" statt \"cârma\". Vorsilben werden \"mal~\" geschrieben, "
    "Nachsilben \"~eg~\" und Endungen \"~o\".",
    "",
    "Por la serĉo uzu normalajn germanajn umlaŭtojn kaj por esperantaj specialaj literoj uzu "
    "normalajn literojn aŭ la",
    "x-skribmanieron, ekz. \"cxarma\"  anstataŭ \"cârma\". Prefiksoj estu skribataj \"mal~\", "
    "sufiksoj \"~eg~\" kaj finaĵoj \"~o\".",
};

QFont WindowFont() {
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(kFontPixelHeight);
    return font;
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPlainTextEdit* NewMemo(QWidget* parent, const char* name, QRect geometry) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setGeometry(geometry);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}

QGroupBox* NewGroup(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                    QSize content, QWidget** contentArea) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(geometry);
    group->setFont(WindowFont());
    // Children are placed from the content area below the caption, inside the frame.
    const int side = (geometry.width() - content.width()) / 2;
    const int top = geometry.height() - content.height() - side;
    *contentArea = new QWidget(group);
    (*contentArea)->setObjectName(QString::fromLatin1(name) + QStringLiteral("Content"));
    (*contentArea)->setGeometry(QRect(QPoint(side, top), content));
    return group;
}

// A panel that is switched off, so nothing in it takes focus, mouse or keys.
QWidget* NewPanel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(7, 4, 402, 136);
    panel->setEnabled(false);
    return panel;
}

QTableWidget* NewGrid(QWidget* panel, const char* name) {
    auto* grid = new QTableWidget(kResultRows, 1, panel);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setGeometry(1, 1, 400, 134);
    grid->setFrameStyle(QFrame::Box | QFrame::Plain);
    grid->setLineWidth(1);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setShowGrid(true);
    grid->setWordWrap(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    for (int row = 0; row < kResultRows; ++row) {
        auto* item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, 0, item);
    }
    // The grid sits on a disabled panel, yet must read like an active list: the current
    // row highlighted as a selection and every row in normal text, not greyed out.
    KeepActiveLook(grid);
    return grid;
}

}  // namespace

TFmainform::TFmainform(std::optional<DictionaryPaths> paths, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      paths_(std::move(paths)) {
    InitialiseImages();
    CreateComponents();
}

TFmainform::~TFmainform() {
    // The controls go after this destructor; their focus changes and keys are no longer ours.
    disconnect(qApp, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
}

void TFmainform::CreateComponents() {
    setObjectName(QStringLiteral("Fmainform"));
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    setFixedSize(kFormWidth, kFormHeight);
    setWindowIcon(QIcon(QStringLiteral(":/images/brivelo.ico")));

    LabelFrage =
        new QLabel(QStringLiteral("Welches Wort suchst du? / Kiun vorton vi serĉas?"), this);
    LabelFrage->setObjectName(QStringLiteral("LabelFrage"));
    LabelFrage->setFont(WindowFont());
    // A label grows to its caption, so that a wider font never cuts it off.
    LabelFrage->setGeometry(14, 126, std::max(290, LabelFrage->sizeHint().width()), 18);

    SearchWord = new QLineEdit(this);
    SearchWord->setObjectName(QStringLiteral("SearchWord"));
    SearchWord->setGeometry(435, 120, 408, 35);
    SearchWord->setFont(WindowFont());
    SearchWord->setMaxLength(std::numeric_limits<int>::max());
    SearchWord->setToolTip(
        QStringLiteral("Eingabetaste: Grundform suchen / Enigklavo: serĉi la bazan formon"));

    QWidget* content = nullptr;
    GroupEspDeu = NewGroup(this, "GroupEspDeu", FromUtf8(DirectionCaption(Direction::EspaDeut)),
                           QRect(6, 158, 837, 167), QSize(835, 148), &content);
    MemoDeut = NewMemo(content, "MemoDeut", QRect(427, 5, 400, 134));
    PanelEoEnable = NewPanel(content, "PanelEoEnable");
    GridEspa = NewGrid(PanelEoEnable, "GridEspa");

    GroupDeuEsp = NewGroup(this, "GroupDeuEsp", FromUtf8(DirectionCaption(Direction::DeutEspa)),
                           QRect(6, 341, 837, 168), QSize(835, 149), &content);
    MemoEspa = NewMemo(content, "MemoEspa", QRect(427, 5, 400, 134));
    PanelDeEnable = NewPanel(content, "PanelDeEnable");
    GridDeut = NewGrid(PanelDeEnable, "GridDeut");

    MemoAnleitung = NewMemo(this, "MemoAnleitung", QRect(6, 3, 840, 109));
    MemoAnleitung->setFont(WindowFont());
    QStringList lines;
    for (const char* line : kInstructions) lines << QString::fromUtf8(line);
    MemoAnleitung->setPlainText(lines.join(QLatin1Char('\n')));

    // In the instructions' place, where the eyes are after reading them once.
    LabelAuskunft = new QLabel(this);
    LabelAuskunft->setObjectName(QStringLiteral("LabelAuskunft"));
    LabelAuskunft->setGeometry(MemoAnleitung->geometry());
    LabelAuskunft->setFont(WindowFont());
    LabelAuskunft->setWordWrap(true);
    LabelAuskunft->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabelAuskunft->setTextFormat(Qt::PlainText);
    LabelAuskunft->setMargin(6);
    LabelAuskunft->hide();

    setTabOrder(SearchWord, MemoDeut);
    setTabOrder(MemoDeut, MemoEspa);
    setTabOrder(MemoEspa, MemoAnleitung);
    SearchWord->setFocus(Qt::OtherFocusReason);

    TrayArea = new Tray(this);

    // The search pause runs from the window's creation on, so a first search of the
    // empty text follows without any typing. A precise timer never fires early.
    WaitSearch = new QTimer(this);
    WaitSearch->setObjectName(QStringLiteral("WaitSearch"));
    WaitSearch->setTimerType(Qt::PreciseTimer);
    WaitSearch->setInterval(300);
    connect(WaitSearch, &QTimer::timeout, this, [this] { WaitSearchTimer(WaitSearch); });
    WaitSearch->start();

    NameControls(*this);

    connect(SearchWord, &QLineEdit::textChanged, this, [this] { SearchWordChange(SearchWord); });
    // Qt reports Enter and keypad Enter alike as returnPressed.
    connect(SearchWord, &QLineEdit::returnPressed, this, [this] { SearchWordReturn(SearchWord); });
    connect(MemoEspa, &QPlainTextEdit::textChanged, this, [this] { MemoEspaChange(MemoEspa); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == SearchWord) SearchWordEnter(SearchWord);
        // Focus leaving the window as a whole (now is null or elsewhere) does not count.
        if (old == SearchWord && now != nullptr && now != SearchWord && now->window() == this)
            SearchWordExit(SearchWord);
    });
    qApp->installEventFilter(this);
}

void TFmainform::FormCreate(QObject*) {
    if (paths_)
        dictionary_.Load(paths_->deutsch, paths_->esperanto);
    else
        dictionary_.LoadInstalled();
}

void TFmainform::FormShow(QObject*) {
    ShowWords();
}

void TFmainform::FormResize(QObject*) {
    if (height() != kFormHeight) resize(width(), kFormHeight);
    if (width() < kFormWidth) resize(kFormWidth, height());
}

void TFmainform::FormKeyDown(QObject*, Key& key, Qt::KeyboardModifiers shift) {
    const KeyCommand command = CommandForKey(key, ControlHeld(shift));
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (IsNavigation(command)) {
        dictionary_.Apply(command);
        ShowWords();
    }
    switch (command) {
        case KeyCommand::Escape:
            SearchWord->setFocus(Qt::OtherFocusReason);
            SearchWord->setText(QString());
            dictionary_.Apply(command);
            ShowWords();
            break;
        case KeyCommand::Copy: clipboard->setText(SearchWord->text(), QClipboard::Clipboard); break;
        case KeyCommand::Cut:
            clipboard->setText(SearchWord->text(), QClipboard::Clipboard);
            SearchWord->setText(QString());
            break;
        case KeyCommand::Paste: Paste(); break;
        case KeyCommand::CopyEspa: CopyEntry(Direction::EspaDeut); break;
        case KeyCommand::CopyDeut: CopyEntry(Direction::DeutEspa); break;
        default: break;  // no command, or navigation, done above
    }
    if (ConsumesKey(command)) key = Key::None;
}

void TFmainform::Paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (data == nullptr || !data->hasText()) return;
    // Pasting a copied line looks it up: the whole search text becomes the pasted one,
    // cleaned as a text handed over by another program is (line breaks as spaces, without
    // the spaces and punctuation around the word).
    const std::string text = HandedOverSearchText(data->text().toStdString());
    SearchWord->setText(QString());
    SearchWord->setText(QString::fromStdString(text));
}

void TFmainform::CopyEntry(Direction direction) {
    // The core's bytes, so that a long headword the grid shows cut short is copied whole.
    const std::optional<std::string> line = dictionary_.ClipboardLineFor(direction, letters_);
    if (!line) return;
    QGuiApplication::clipboard()->setText(FromUtf8(*line), QClipboard::Clipboard);
}

void TFmainform::FormClose(QObject*) {
    // No tick may come after the lists are gone.
    WaitSearch->stop();
    released_ = true;
    dictionary_.Release();
}

void TFmainform::SearchWordChange(QObject*) {
    WaitSearch->stop();
    WaitSearch->start();
    // A changed text is a new question: the instructions come back.
    ShowEnterLine(QString());
}

void TFmainform::SearchWordReturn(QObject*) {
    if (released_) return;
    const QByteArray typed = SearchWord->text().toUtf8();
    const EnterOutcome outcome = lookup_.EnterSearch(
        std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())));
    // The field keeps the text as typed, cleaned of what surrounds the word. Setting it
    // also makes the looked-up text the field's first state, so that Control+Z cannot wipe
    // it; a changed text restarts the pause, whose search must not undo Enter's landing.
    SearchWord->setText(FromUtf8(outcome.text));
    WaitSearch->stop();
    ShowWords();
    // An analysis is shortened to the room the line has, its translations first.
    ShowEnterLine(FromUtf8(outcome.analysis ? AnalysisLine(*outcome.analysis, EnterLineRoom())
                                            : outcome.note));
}

std::size_t TFmainform::EnterLineRoom() const {
    const QFontMetrics metrics(LabelAuskunft->font());
    const QRect room =
        LabelAuskunft->contentsRect().adjusted(LabelAuskunft->margin(), LabelAuskunft->margin(),
                                               -LabelAuskunft->margin(), -LabelAuskunft->margin());
    const int lines = std::max(1, room.height() / std::max(1, metrics.lineSpacing()));
    const int perLine = room.width() / std::max(1, metrics.averageCharWidth());
    // Wrapping at spaces leaves the end of each line partly empty.
    constexpr int kWrapSlackPercent = 85;
    return static_cast<std::size_t>(std::max(1, lines * perLine * kWrapSlackPercent / 100));
}

void TFmainform::ShowEnterLine(const QString& line) {
    if (line == LabelAuskunft->text() && LabelAuskunft->isHidden() == line.isEmpty()) return;
    LabelAuskunft->setText(line);
    LabelAuskunft->setAccessibleName(line);
    LabelAuskunft->setVisible(!line.isEmpty());
    MemoAnleitung->setVisible(line.isEmpty());
    if (!line.isEmpty()) {
        // Screen readers hear the line as it comes, though the focus stays in the field.
        QAccessibleEvent event(LabelAuskunft, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        QAccessibleEvent alert(LabelAuskunft, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

QString TFmainform::EnterLine() const {
    return LabelAuskunft->isHidden() ? QString() : LabelAuskunft->text();
}

void TFmainform::LookUpHandedOver(const QString& text) {
    if (released_) return;
    BringUp();
    SearchWord->setFocus(Qt::OtherFocusReason);
    SearchWord->setText(FromUtf8(HandedOverSearchText(text.toStdString())));
    SearchWordReturn(this);
}

void TFmainform::BringUp() {
    // Wayland hands the focus to a client only for a fresh window (or with a token from
    // a launcher): a window that is already up behind others is mapped afresh instead.
    if (isVisible() && !isActiveWindow() &&
        QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        hide();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    TrayArea->SetWindowHidden(false);
}

void TFmainform::SearchWordEnter(QObject*) {
    SearchWord->deselect();
    SearchWord->setCursorPosition(static_cast<int>(SearchWord->text().size()));
}

void TFmainform::SearchWordExit(QObject*) {
    SearchWord->setFocus(Qt::OtherFocusReason);
}

// Takes no action; the handler stays because the window's design wires MemoEspa to it.
void TFmainform::MemoEspaChange(QObject*) {}

void TFmainform::WaitSearchTimer(QObject*) {
    WaitSearch->stop();
    if (released_) return;
    const QByteArray text = SearchWord->text().toUtf8();
    lookup_.PauseSearch(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    ShowWords();
}

void TFmainform::ShowWords() {
    if (released_) return;
    ShowDirection(Direction::EspaDeut, GridEspa, MemoDeut);
    ShowDirection(Direction::DeutEspa, GridDeut, MemoEspa);
}

void TFmainform::SetEsperantoLetters(bool on) {
    letters_ = on;
    ShowWords();
}

void TFmainform::ShowDirection(Direction direction, QTableWidget* grid, QPlainTextEdit* memo) {
    const ResultWindow view = dictionary_.View(direction);
    // The Esperanto side: the headwords of one direction, the translations of the other.
    const bool espa = direction == Direction::EspaDeut;
    auto shown = [this](bool esperanto, std::string_view text, std::size_t limit) {
        if (!letters_ || !esperanto) return FromUtf8(ShownText(text, limit));
        return FromUtf8(ShownText(WithEsperantoLetters(text), limit));
    };
    memo->setPlainText(shown(!espa, view.translation, kShownTranslationBytes));
    for (int row = 0; row < kResultRows; ++row)
        grid->item(row, 0)->setText(
            shown(espa, view.rows[static_cast<std::size_t>(row)], kShownCellBytes));
    grid->setCurrentCell(kCurrentRow, 0);
    TellCurrentEntry(grid, grid->item(kCurrentRow, 0)->text());
}

bool TFmainform::eventFilter(QObject* watched, QEvent* event) {
    // The platform's quit command closes the main window as its close button does, also
    // while it is hidden (Qt itself would close only the visible windows).
    if (event->type() == QEvent::Quit && watched == qApp && !released_) close();
    if (PreviewKey(watched, event)) return true;
    return QWidget::eventFilter(watched, event);
}

bool TFmainform::PreviewKey(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyRelease) {
        lastKey_ = nullptr;
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this) return false;

    auto* keyEvent = static_cast<QKeyEvent*>(event);
    Key key = KeyFor(keyEvent->key());
    if (type == QEvent::ShortcutOverride) {
        // Claim the keys we consume, so that no shortcut, the field's own copy, cut and
        // paste included, acts on them before the key press comes to us.
        if (ConsumesKey(CommandForKey(key, ControlHeld(keyEvent->modifiers())))) {
            event->accept();
            return true;
        }
        return false;
    }
    // A key press nobody took travels on to the parent widgets: handle it only once.
    if (event == lastKey_ && lastKeyAt_ != nullptr && widget != lastKeyAt_ &&
        widget->isAncestorOf(lastKeyAt_))
        return false;
    lastKey_ = event;
    lastKeyAt_ = widget;
    // Keys the window does not act on arrive as Key::None and can match no command.
    const Key pressed = key;
    FormKeyDown(this, key, keyEvent->modifiers());
    if (pressed != Key::None && key == Key::None) {
        event->accept();
        return true;
    }
    return false;
}

void TFmainform::showEvent(QShowEvent* event) {
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        const QRect desktop = screen()->availableGeometry();
        move(desktop.center() - rect().center());
    }
    QWidget::showEvent(event);
    FormShow(this);
}

void TFmainform::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize(this);
}

void TFmainform::closeEvent(QCloseEvent* event) {
    event->accept();
    if (released_) return;  // closed once already, on the way out
    FormClose(this);
    emit Closed();
}

}  // namespace brivelo::app
