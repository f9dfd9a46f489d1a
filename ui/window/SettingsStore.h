// SPDX-License-Identifier: GPL-3.0-or-later
// The program's settings file, the one place that opens it: an INI file in
// the desktop's usual place for settings unless another file is named. It
// holds the language chosen in Optionen → Sprache and the teacher's other
// choices between starts (ui/app/RememberedChoices.h), and only those: a
// value is read only when it is one the program could have written, and a
// key without a choice behind it is removed when the store is written, so a
// damaged value is never used and never written back.
#pragma once

#include <optional>

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "DesktopLanguage.h"

namespace brovantik {

class TSettingsStore final {
public:
    // file: empty for the desktop's usual place.
    explicit TSettingsStore(const QString& file = QString());
    TSettingsStore(const TSettingsStore&) = delete;
    TSettingsStore& operator=(const TSettingsStore&) = delete;

    QString FileName() const { return settings_.fileName(); }

    // Each value as the program writes it, or nothing: an INI file holds
    // text, so a number or a switch is read from its text and nothing else.
    std::optional<bool> Switch(const char* key) const;
    std::optional<double> Number(const char* key) const;
    std::optional<QString> Text(const char* key) const;
    // An INI file gives a list of one back as plain text.
    QStringList Texts(const char* key) const;
    std::optional<QByteArray> Bytes(const char* key) const;

    // The language the user chose, if the file holds one the program offers.
    std::optional<TInterfaceLanguage> Language() const;
    // Remembers the user's choice at once.
    void SetLanguage(TInterfaceLanguage language);

    // The value under key, or no key at all when there is no choice.
    void Keep(const char* key, const std::optional<QVariant>& value);
    // Writes what is kept, without a language that is not one; false when
    // the file cannot be written.
    bool Write();

private:
    mutable QSettings settings_;
};

// The store of the desktop's usual place, opened once for the program: its
// start, its language menu and its remembered choices are handed this one.
TSettingsStore& ProgramSettings();

}  // namespace brovantik
