// SPDX-License-Identifier: GPL-3.0-or-later
#include "active_look.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace brivelo::app {

namespace {

constexpr QPalette::ColorRole kRoles[] = {
    QPalette::Base,      QPalette::AlternateBase,   QPalette::Text,  QPalette::WindowText,
    QPalette::Highlight, QPalette::HighlightedText, QPalette::Window};

bool LooksActive(const QPalette& palette) {
    for (const QPalette::ColorRole role : kRoles) {
        const QColor active = palette.color(QPalette::Active, role);
        if (palette.color(QPalette::Disabled, role) != active ||
            palette.color(QPalette::Inactive, role) != active)
            return false;
    }
    return true;
}

void ApplyActiveLook(QWidget* widget) {
    // The active colours follow the application's palette; the others were set here and
    // stay as they were until set again.
    QPalette palette = widget->palette();
    if (LooksActive(palette)) return;
    for (const QPalette::ColorRole role : kRoles) {
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }
    widget->setPalette(palette);
}

class ActiveLook : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A new palette reaches the widget as a change of its own palette.
        if (event->type() == QEvent::PaletteChange && watched->isWidgetType())
            ApplyActiveLook(static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void KeepActiveLook(QWidget* widget) {
    ApplyActiveLook(widget);
    widget->installEventFilter(new ActiveLook(widget));
}

}  // namespace brivelo::app
