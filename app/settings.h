// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few settings the user may change, in ~/.config/brivelo/brivelo.conf (an INI file;
// $XDG_CONFIG_HOME where set):
//
//   [LookUpKey]
//   Key=Ctrl+Alt+W          the key that looks up the selection from any program
//   Enabled=true            whether Brivelo claims that key at all
//   [Display]
//   EsperantoLetters=false  lists shown and copied with ĉ ĝ ĥ ĵ ŝ ŭ instead of cx gx ...
//
// A missing file or key means its default; the file is written when the tray menu
// changes a setting.

#include <QKeySequence>
#include <QObject>
#include <QString>

namespace brivelo::app {

struct Settings {
    // Control+Alt+W: no default binding of GNOME, KDE Plasma or Xfce has it.
    static constexpr char kDefaultKey[] = "Ctrl+Alt+W";

    QKeySequence lookUpKey{QString::fromLatin1(kDefaultKey)};
    bool lookUpKeyEnabled = true;
    bool esperantoLetters = false;
};

// The file's path for this user.
QString SettingsPath();

// The settings in the file at path, defaults where it says nothing. A key the file names
// that is not one key with modifiers throws std::runtime_error naming it.
Settings ReadSettings(const QString& path);
// Throws std::runtime_error when the file cannot be written.
void WriteSettings(const QString& path, const Settings& settings);

// The settings of the running program: read once, written on each change, and told on.
class SettingsStore : public QObject {
    Q_OBJECT
  public:
    // A file that cannot be read as settings leaves the defaults, said once on stderr.
    explicit SettingsStore(QString path, QObject* parent = nullptr);

    const Settings& Current() const { return settings_; }
    const QString& Path() const { return path_; }

    // Each writes the file (throwing where it cannot) and then tells on.
    void SetLookUpKeyEnabled(bool enabled);
    void SetEsperantoLetters(bool on);

  signals:
    void LookUpKeyEnabledChanged(bool enabled);
    void EsperantoLettersChanged(bool on);

  private:
    QString path_;
    Settings settings_;
};

}  // namespace brivelo::app
