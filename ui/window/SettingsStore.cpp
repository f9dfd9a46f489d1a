// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include <QMetaType>

#include "InterfaceLanguage.h"

namespace brovantik {

namespace {

const char LanguageKey[] = "Language";

// Asks QSettings where an INI file in user scope for this organisation and application would lie,
// and keeps only that file name.
QString UsualPlace()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brovantik"), QStringLiteral("brovantik"))
        .fileName();
}

}  // namespace

TSettingsStore::TSettingsStore(const QString& file)
    : settings_(file.isEmpty() ? UsualPlace() : file, QSettings::IniFormat)
{
}

// A real bool, or exactly the text "true" or "false"; "1", "yes", a missing key or any other type
// gives nothing.
std::optional<bool> TSettingsStore::Switch(const char* key) const
{
    const QVariant v = settings_.value(QLatin1String(key));
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    const QString text = v.toString();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return std::nullopt;
}

std::optional<double> TSettingsStore::Number(const char* key) const
{
    const QVariant v = settings_.value(QLatin1String(key));
    // Text, double and int are the only types admitted; each is turned into text and parsed, so
    // "2.5" gives 2.5 while "abc" or an empty text gives nothing.
    if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Int)
        return std::nullopt;
    bool ok = false;
    const double number = v.toString().toDouble(&ok);
    if (!ok) return std::nullopt;
    return number;
}

std::optional<QString> TSettingsStore::Text(const char* key) const
{
    const QVariant v = settings_.value(QLatin1String(key));
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    return v.toString();
}

QStringList TSettingsStore::Texts(const char* key) const
{
    // One stored text becomes a list of one; any other type gives an empty list, so a missing key
    // and a damaged one look alike.
    const QVariant v = settings_.value(QLatin1String(key));
    if (v.typeId() == QMetaType::QString) return {v.toString()};
    if (v.typeId() != QMetaType::QStringList) return {};
    return v.toStringList();
}

std::optional<QByteArray> TSettingsStore::Bytes(const char* key) const
{
    const QVariant v = settings_.value(QLatin1String(key));
    if (v.typeId() != QMetaType::QByteArray) return std::nullopt;
    return v.toByteArray();
}

std::optional<TInterfaceLanguage> TSettingsStore::Language() const
{
    // A missing key gives nullopt, which equals no language's code, so the loop finds nothing.
    const std::optional<QString> code = Text(LanguageKey);
    for (const TInterfaceLanguage language : {ilGerman, ilEnglish})
        if (code == LanguageCode(language)) return language;
    return std::nullopt;
}

void TSettingsStore::SetLanguage(TInterfaceLanguage language)
{
    settings_.setValue(QLatin1String(LanguageKey), LanguageCode(language));
    // sync writes the choice out now rather than waiting for Write.
    settings_.sync();
}

void TSettingsStore::Keep(const char* key, const std::optional<QVariant>& value)
{
    // Keep does not sync by itself; Write does.
    if (value) settings_.setValue(QLatin1String(key), *value);
    else settings_.remove(QLatin1String(key));
}

bool TSettingsStore::Write()
{
    // A Language key that holds no offered language's code is removed before the sync, so a
    // damaged value is not written back.
    if (!Language()) settings_.remove(QLatin1String(LanguageKey));
    settings_.sync();
    // The status is read after the sync, so a file that cannot be written reports false here.
    return settings_.status() == QSettings::NoError;
}

TSettingsStore& ProgramSettings()
{
    // A function-local static: opened on first use, in the usual place, and shared by every
    // caller.
    static TSettingsStore program;
    return program;
}

}  // namespace brovantik
