// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_names.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "mainform.h"

namespace brivelo::app {

namespace {

const QString kEspaDeut = QStringLiteral("Esperanto/Esperanta => Deutsch/Germana");
const QString kDeutEspa = QStringLiteral("Deutsch/Germana => Esperanto/Esperanta");
const QString kHeadwords = QStringLiteral(": Stichwörter / Kapvortoj");
const QString kTranslation = QStringLiteral(": Übersetzung / Traduko");

}  // namespace

void NameControls(TFmainform& form) {
    form.setAccessibleName(form.windowTitle());
    form.LabelFrage->setAccessibleName(form.LabelFrage->text());
    // The field is what the question asks for.
    form.LabelFrage->setBuddy(form.SearchWord);
    form.SearchWord->setAccessibleName(form.LabelFrage->text());
    form.MemoAnleitung->setAccessibleName(QStringLiteral("Anleitung / Instrukcioj"));
    form.GroupEspDeu->setAccessibleName(form.GroupEspDeu->title());
    form.GroupDeuEsp->setAccessibleName(form.GroupDeuEsp->title());
    form.GridEspa->setAccessibleName(kEspaDeut + kHeadwords);
    form.MemoDeut->setAccessibleName(kEspaDeut + kTranslation);
    form.GridDeut->setAccessibleName(kDeutEspa + kHeadwords);
    form.MemoEspa->setAccessibleName(kDeutEspa + kTranslation);
}

void TellCurrentEntry(QTableWidget* grid, const QString& entry) {
    grid->setAccessibleDescription(entry);
}

}  // namespace brivelo::app
