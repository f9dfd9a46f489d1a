// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Extensions.h"
#include "InterfaceLanguage.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings of this run's own, never the user's: the desktop's place and
    // Qt's own both lie in a folder that goes when the tests end.
    QTemporaryDir settingsPlace(QDir::tempPath() + QStringLiteral("/brovantik-ui-tests-XXXXXX"));
    if (!settingsPlace.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", settingsPlace.path().toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsPlace.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsPlace.path());
    QApplication app(argc, argv);
    brovantik::RegisterWindowExtensions();
    // German, as the program under a German desktop, with Qt's own texts.
    brovantik::SetInterfaceLanguage(brovantik::ilGerman);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
