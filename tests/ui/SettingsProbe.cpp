// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start as main() makes it, in the language and with the
// settings of its environment, then a teacher's Weiter and Ende; prints the
// interface language's code the start chose.
#include <cstdio>

#include <QApplication>
#include <QPushButton>

#include "Extensions.h"
#include "InterfaceLanguage.h"
#include "MainWindow.h"
#include "RememberedChoices.h"
#include "Rooms.h"
#include "SettingsStore.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    brovantik::RegisterWindowExtensions();
    brovantik::TSettingsStore& settings = brovantik::ProgramSettings();
    brovantik::SetInterfaceLanguage(brovantik::StartLanguage(settings));
    brovantik::TMainWindow form;
    form.RememberLanguageIn(settings);
    auto* remembered = new brovantik::TRememberedChoices(form, brovantik::RoomsOf(form), settings);
    remembered->ShowWindow();
    QCoreApplication::processEvents();
    std::printf("%s\n", brovantik::LanguageCode(brovantik::InterfaceLanguage()).toUtf8().constData());
    form.ContinueButton->click();
    QCoreApplication::processEvents();
    form.EndButton->click();
    QCoreApplication::processEvents();
    return form.isVisible() ? 1 : 0;
}
