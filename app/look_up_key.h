// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look-up key: while the setting says so, a key of the whole desktop (Control+Alt+W
// unless the settings file names another) that looks up the selection as --selection
// does: the window comes up, the selected text (else the clipboard's) goes into the
// search field and Enter's look-up runs. Where the key cannot be had (another program
// holds it, the desktop offers no way) one line on standard error says so and the program
// runs on without it.

#include <QObject>

#include <memory>

namespace brivelo::app {

class GlobalShortcut;
class SettingsStore;
class TFmainform;

class LookUpKey : public QObject {
    Q_OBJECT
  public:
    LookUpKey(TFmainform& form, SettingsStore& store, QObject* parent = nullptr);
    ~LookUpKey() override;

    // The key as claimed just now, or nothing (switched off, unavailable).
    GlobalShortcut* Shortcut() const { return shortcut_.get(); }

  private:
    void Apply(bool enabled);
    void Report(const QString& reason) const;

    TFmainform& form_;
    SettingsStore& store_;
    std::unique_ptr<GlobalShortcut> shortcut_;
};

}  // namespace brivelo::app
