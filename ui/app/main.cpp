// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStyleFactory>

#include "Extensions.h"
#include "InterfaceLanguage.h"
#include "RememberedChoices.h"
#include "Rooms.h"
#include "SettingsStore.h"
#include "StartupScene.h"
#include "MainWindow.h"
#include "Version.h"
#include "WindowCommandLine.h"

int main(int argc, char** argv)
{
    // Answered before Qt starts: --help and --version need no display.
    const brovantik::TWindowCommand command = brovantik::ReadWindowCommandLine(argc, argv);
    if (command.Action != brovantik::TWindowCommand::waRun) return brovantik::AnswerWindowCommand(command);
    // Qt sees none of the arguments: a file named like one of Qt's options
    // stays a file.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    brovantik::RegisterWindowExtensions();
    // The one settings store, handed to everything that remembers.
    brovantik::TSettingsStore& settings = brovantik::ProgramSettings();
    brovantik::SetInterfaceLanguage(brovantik::StartLanguage(settings));
    QGuiApplication::setDesktopFileName(QStringLiteral(BROVANTIK_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("brovantik")));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    brovantik::TMainWindow window;
    window.RememberLanguageIn(settings);
    auto* remembered = new brovantik::TRememberedChoices(window, brovantik::RoomsOf(window), settings);
    // BROVANTIK_TRACE_THREADS=1 traces runs on the window's thread alone, as
    // on a one-core machine (the picture is the same with any number).
    if (const char* threads = std::getenv("BROVANTIK_TRACE_THREADS"); threads && std::atoi(threads) > 0)
        window.SetTraceThreads(std::atoi(threads));
    if (!command.File.empty()) new brovantik::TStartupScene(window, QFile::decodeName(command.File.c_str()));
    remembered->ShowWindow();
    return QApplication::exec();
}
