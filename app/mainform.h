// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the search field, and for each direction a six-row grid of headwords
// beside a memo with the current entry's translation.
//
// How a keystroke travels: SearchWord changes -> WaitSearch restarts (300 ms) -> its
// tick hands the text to the core's search, which sets both cursors -> ShowWords asks
// the core for each direction's result window and writes it into the grids and memos.
// Enter cuts the pause short: the core resolves each list in its own language (base form,
// ...) and lands both cursors at once; the field keeps what was typed, and LabelAuskunft
// says in the instructions' place what Enter did until the text changes. A text handed over
// by another program takes the same road.
// Keys go first through FormKeyDown (an application-wide event filter previews them):
// key_map turns Qt's key into the core's, the core's command table names the command and
// says whether it navigates or consumes the key, and the window carries it out on the
// widgets and the clipboard. The window decides nothing about what the dictionary shows.

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "commands.h"
#include "dictionary.h"
#include "lookup.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTimer;

namespace brivelo::app {

class Tray;

struct DictionaryPaths {
    std::string deutsch;
    std::string esperanto;
};

class TFmainform : public QWidget {
    Q_OBJECT
  public:
    // Without paths the dictionary files beside the program are read.
    explicit TFmainform(std::optional<DictionaryPaths> paths = std::nullopt,
                        QWidget* parent = nullptr);
    ~TFmainform() override;

    // Loads both word lists; throws where a file cannot be opened, leaving the lists
    // as far as they got. Start-up runs it right after construction.
    void FormCreate(QObject* sender);

    void FormShow(QObject* sender);
    void FormResize(QObject* sender);
    // key is set to Key::None when the command consumes it.
    void FormKeyDown(QObject* sender, Key& key, Qt::KeyboardModifiers shift);
    void FormClose(QObject* sender);
    void SearchWordChange(QObject* sender);
    // Enter or keypad Enter in the search field.
    void SearchWordReturn(QObject* sender);
    void SearchWordEnter(QObject* sender);
    void SearchWordExit(QObject* sender);
    void MemoEspaChange(QObject* sender);
    void WaitSearchTimer(QObject* sender);

    void ShowWords();

    // Shows the window, brought to the front with the focus, and the tray menu says so;
    // the tray's show item, a later start of the program and a handed-over text bring it up.
    void BringUp();

    // A text from another program (brivelo --search, --selection): the window comes up,
    // the text goes into the search field as a paste does, and is looked up as on Enter.
    void LookUpHandedOver(const QString& text);

    // Esperanto headwords and translations shown and copied (F1, F2) with the real letters
    // instead of x-notation; what is searched stays as typed.
    void SetEsperantoLetters(bool on);
    bool EsperantoLetters() const { return letters_; }

    const Dictionary& Words() const { return dictionary_; }
    // The Enter line as it stands, empty while the instructions show.
    QString EnterLine() const;

  signals:
    // After FormClose: the program ends its event loop here.
    void Closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Components, named as the layout names them; others reach them by these names
    // (control_by_name.h).
    QLabel* LabelFrage;
    QLineEdit* SearchWord;
    QGroupBox* GroupEspDeu;
    QPlainTextEdit* MemoDeut;
    QWidget* PanelEoEnable;
    QTableWidget* GridEspa;
    QGroupBox* GroupDeuEsp;
    QPlainTextEdit* MemoEspa;
    QWidget* PanelDeEnable;
    QTableWidget* GridDeut;
    QPlainTextEdit* MemoAnleitung;
    // What Enter did, shown in the instructions' place while its result stands.
    QLabel* LabelAuskunft;
    Tray* TrayArea;
    QTimer* WaitSearch;

    void CreateComponents();
    void ShowDirection(Direction direction, QTableWidget* grid, QPlainTextEdit* memo);
    void CopyEntry(Direction direction);
    void Paste();
    bool PreviewKey(QObject* watched, QEvent* event);
    void ShowEnterLine(const QString& line);
    // How many characters the Enter line holds, wrapped over the lines of its label.
    std::size_t EnterLineRoom() const;

    // The German stemmer's files are read on the first Enter, not at start-up.
    Lookup lookup_;
    Dictionary& dictionary_ = lookup_.Words();
    std::optional<DictionaryPaths> paths_;
    bool placed_ = false;
    bool released_ = false;
    bool letters_ = false;
    // The key event last handled and the widget it was handled at, so that the same
    // event travelling on to a parent widget is not handled again.
    const QEvent* lastKey_ = nullptr;
    QPointer<QWidget> lastKeyAt_;
};

}  // namespace brivelo::app
