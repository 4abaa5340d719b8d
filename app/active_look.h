// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A widget that sits on a disabled parent (so that it takes neither focus, mouse nor
// keys) yet reads like an active one: its disabled and inactive colours are its active
// ones, also after the desktop switches its palette, to a dark one say, while we run.

class QWidget;

namespace brivelo::app {

void KeepActiveLook(QWidget* widget);

}  // namespace brivelo::app
