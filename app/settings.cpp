// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace brivelo::app {

namespace {

constexpr char kKey[] = "LookUpKey/Key";
constexpr char kEnabled[] = "LookUpKey/Enabled";
constexpr char kLetters[] = "Display/EsperantoLetters";

bool ReadBool(const QSettings& file, const char* key, bool fallback) {
    const QVariant value = file.value(QString::fromLatin1(key));
    if (!value.isValid()) return fallback;
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
    if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
    throw std::runtime_error(std::string(key) + "=" + text.toStdString() +
                             " is neither true nor false");
}

}  // namespace

QString SettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/brivelo/brivelo.conf");
}

Settings ReadSettings(const QString& path) {
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        throw std::runtime_error("\"" + path.toStdString() + "\" is not a settings file");
    Settings settings;
    const QVariant key = file.value(QString::fromLatin1(kKey));
    if (key.isValid()) {
        const QString text = key.toString();
        const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
        // One key with its modifiers: a sequence of several, or none, cannot be grabbed.
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
            throw std::runtime_error(std::string(kKey) + "=" + text.toStdString() +
                                     " is not one key with modifiers, such as " +
                                     Settings::kDefaultKey);
        settings.lookUpKey = sequence;
    }
    settings.lookUpKeyEnabled = ReadBool(file, kEnabled, settings.lookUpKeyEnabled);
    settings.esperantoLetters = ReadBool(file, kLetters, settings.esperantoLetters);
    return settings;
}

void WriteSettings(const QString& path, const Settings& settings) {
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QString::fromLatin1(kKey),
                  settings.lookUpKey.toString(QKeySequence::PortableText));
    file.setValue(QString::fromLatin1(kEnabled), settings.lookUpKeyEnabled);
    file.setValue(QString::fromLatin1(kLetters), settings.esperantoLetters);
    file.sync();
    if (file.status() != QSettings::NoError)
        throw std::runtime_error("Unable to write the settings file \"" + path.toStdString() +
                                 "\"");
}

SettingsStore::SettingsStore(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)) {
    try {
        settings_ = ReadSettings(path_);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Brivelo: %s; the settings stay at their defaults.\n", error.what());
    }
}

void SettingsStore::SetLookUpKeyEnabled(bool enabled) {
    Settings changed = settings_;
    changed.lookUpKeyEnabled = enabled;
    WriteSettings(path_, changed);
    settings_ = changed;
    emit LookUpKeyEnabledChanged(enabled);
}

void SettingsStore::SetEsperantoLetters(bool on) {
    Settings changed = settings_;
    changed.esperantoLetters = on;
    WriteSettings(path_, changed);
    settings_ = changed;
    emit EsperantoLettersChanged(on);
}

}  // namespace brivelo::app
