// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_form_fixups.h"

#include <QFont>
#include <QHeaderView>
#include <QTableWidget>

#include "control_by_name.h"
#include "mainform.h"
#include "tray.h"
#include "window_metrics.h"

namespace brivelo::app {

void PrepareMainForm(TFmainform& form, bool startHidden) {
    if (startHidden) ControlByName<Tray>(form, "Tray").SetWindowHidden(true);

    for (const char* name : {"MemoAnleitung", "LabelFrage", "SearchWord", "GroupEspDeu", "MemoDeut",
                             "GridEspa", "GroupDeuEsp", "MemoEspa", "GridDeut"}) {
        QWidget& control = ControlByName<QWidget>(form, name);
        QFont font = control.font();
        font.setPixelSize(kFontPixelHeight);
        control.setFont(font);
    }
    for (const char* name : {"GridEspa", "GridDeut"})
        ControlByName<QTableWidget>(form, name).verticalHeader()->setDefaultSectionSize(kRowHeight);
}

}  // namespace brivelo::app
