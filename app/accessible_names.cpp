// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_names.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <string_view>

#include "control_by_name.h"
#include "direction_caption.h"
#include "mainform.h"

namespace brivelo::app {

namespace {

const QString kHeadwords = QStringLiteral(": Stichwörter / Kapvortoj");
const QString kTranslation = QStringLiteral(": Übersetzung / Traduko");

QString Languages(Direction direction) {
    const std::string_view languages = DirectionLanguages(direction);
    return QString::fromUtf8(languages.data(), static_cast<qsizetype>(languages.size()));
}

}  // namespace

void NameControls(TFmainform& form) {
    auto& question = ControlByName<QLabel>(form, "LabelFrage");
    auto& field = ControlByName<QLineEdit>(form, "SearchWord");
    form.setAccessibleName(form.windowTitle());
    question.setAccessibleName(question.text());
    // The field is what the question asks for.
    question.setBuddy(&field);
    field.setAccessibleName(question.text());
    ControlByName<QPlainTextEdit>(form, "MemoAnleitung")
        .setAccessibleName(QStringLiteral("Anleitung / Instrukcioj"));
    for (const char* name : {"GroupEspDeu", "GroupDeuEsp"}) {
        auto& group = ControlByName<QGroupBox>(form, name);
        group.setAccessibleName(group.title());
    }
    const QString espaDeut = Languages(Direction::EspaDeut);
    const QString deutEspa = Languages(Direction::DeutEspa);
    ControlByName<QTableWidget>(form, "GridEspa").setAccessibleName(espaDeut + kHeadwords);
    ControlByName<QPlainTextEdit>(form, "MemoDeut").setAccessibleName(espaDeut + kTranslation);
    ControlByName<QTableWidget>(form, "GridDeut").setAccessibleName(deutEspa + kHeadwords);
    ControlByName<QPlainTextEdit>(form, "MemoEspa").setAccessibleName(deutEspa + kTranslation);
}

void TellCurrentEntry(QTableWidget* grid, const QString& entry) {
    grid->setAccessibleDescription(entry);
}

}  // namespace brivelo::app
