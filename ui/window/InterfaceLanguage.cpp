// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "SettingsStore.h"
#include "Translations.h"

namespace brovantik {

namespace {

struct TInstalled {
    TInterfaceLanguage Language = ilGerman;
    bool Set = false;
    QTranslator* Texts = nullptr;
    QTranslator* QtTexts = nullptr;
};

TInstalled& Installed()
{
    static TInstalled installed;
    return installed;
}

void Uninstall(QTranslator*& translator)
{
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

QTranslator* Install(QTranslator* translator, bool loaded)
{
    if (!loaded) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace

TInterfaceLanguage StartLanguage(const TSettingsStore& settings)
{
    return settings.Language().value_or(DesktopLanguage());
}

void SetInterfaceLanguage(TInterfaceLanguage language)
{
    TInstalled& installed = Installed();
    if (installed.Set && installed.Language == language) return;
    installed.Language = language;
    installed.Set = true;
    // The number format first: the widgets re-set their texts, numbers
    // among them, when the translators' change reaches them.
    QLocale::setDefault(NumberLocale());
    Uninstall(installed.Texts);
    Uninstall(installed.QtTexts);
    // German is written in the code; Qt's own texts (the dialogs' buttons,
    // "Strg+S" in menus) come from Qt's German translation. English needs
    // ours and none of Qt's.
    if (language == ilEnglish) {
        auto* texts = new QTranslator(QCoreApplication::instance());
        installed.Texts = Install(texts, LoadEnglishTexts(*texts));
    } else {
        auto* qt = new QTranslator(QCoreApplication::instance());
        installed.QtTexts =
            Install(qt, qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }
    // Installing a translator tells every widget; removing the last one
    // does too, but a switch that installs nothing new must still be told.
    if (!installed.Texts && !installed.QtTexts && QCoreApplication::instance()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

TInterfaceLanguage InterfaceLanguage()
{
    return Installed().Language;
}

void RememberInterfaceLanguage(TSettingsStore& settings, TInterfaceLanguage language)
{
    settings.SetLanguage(language);
}

QString LanguageCode(TInterfaceLanguage language)
{
    return language == ilEnglish ? QStringLiteral("en") : QStringLiteral("de");
}

const QTranslator* InterfaceTranslator()
{
    return Installed().Language == ilEnglish ? Installed().Texts : nullptr;
}

QLocale NumberLocale()
{
    const QLocale system = QLocale::system();
    const QLocale::Language wanted = InterfaceLanguage() == ilEnglish ? QLocale::English : QLocale::German;
    if (system.language() == wanted) return system;
    return wanted == QLocale::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                      : QLocale(QLocale::German, QLocale::Germany);
}

}  // namespace brovantik
