// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the interface: German, the language the texts are
// written in, or English from the compiled translation. It follows the
// desktop (English for an English desktop, German for every other, for C
// and POSIX and for none), unless the user chose one in Optionen → Sprache;
// that choice is remembered. Switching installs the translations, which
// sends every widget QEvent::LanguageChange; numbers take the language's
// decimal separator.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include "DesktopLanguage.h"

class QTranslator;

namespace brovantik {

class TSettingsStore;

// The remembered choice if there is a valid one, else the desktop's.
TInterfaceLanguage StartLanguage(const TSettingsStore& settings);

// Installs the language's translations, Qt's own texts with them, and its
// number format. Call once at start, and whenever the user switches.
void SetInterfaceLanguage(TInterfaceLanguage language);
TInterfaceLanguage InterfaceLanguage();

// Remembers the user's choice for the next start in settings.
void RememberInterfaceLanguage(TSettingsStore& settings, TInterfaceLanguage language);

// "de" and "en", as the settings store them.
QString LanguageCode(TInterfaceLanguage language);

// The loaded English translation while the interface is English, else
// null; for texts translated outside the application's translators.
const QTranslator* InterfaceTranslator();

// How numbers are shown: the desktop's own format where the desktop speaks
// the interface's language (de_CH keeps its point), else the language's.
QLocale NumberLocale();

}  // namespace brovantik
