// SPDX-License-Identifier: GPL-3.0-or-later
#include "GermanQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace brovantik {

// Loads Qt's German base translation from Qt's installed translations folder and installs it under
// the application object; a file that will not load is deleted again, giving false.
bool InstallGermanQtTexts()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace brovantik
