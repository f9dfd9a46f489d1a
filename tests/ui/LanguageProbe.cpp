// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start in the language of its environment, as main() does,
// reporting what a user would read and hear: one text per line.
//   language_probe   (prints: Clear caption, Left caption, Optionen's
//   accessible name, Start's accessible description, the density at 0.25,
//   the message for a missing file, the interface language's code)
#include <cstdio>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Extensions.h"
#include "InterfaceLanguage.h"
#include "Rooms.h"
#include "MainWindow.h"
#include "SettingsStore.h"
#include "UpDown.h"
#include "Worksheet.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    brovantik::RegisterWindowExtensions();
    brovantik::SetInterfaceLanguage(brovantik::StartLanguage(brovantik::ProgramSettings()));
    brovantik::TMainWindow form;
    form.show();
    QCoreApplication::processEvents();
    form.ContinueButton->click();
    form.SetDensityPosition(1);
    const QString missing = brovantik::RoomsOf(form).Worksheet->OpenScene(QStringLiteral("/no/such/folder/x.png"));
    for (const QString& line : {form.ClearButton->text(), form.LeftKindLabel->text(), form.OptionsButton->accessibleName(),
                                form.Control(brovantik::crStart)->accessibleDescription(), form.DensityEdit->text(), missing,
                                brovantik::LanguageCode(brovantik::InterfaceLanguage())})
        std::printf("%s\n", line.toUtf8().constData());
    return 0;
}
