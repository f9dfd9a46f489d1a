// SPDX-License-Identifier: GPL-3.0-or-later
// A probe program run as the program itself would be started: in an
// environment of the test's choosing, with a home and a settings place of
// its own, never the user's.
#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace brovantik {

// Only what a desktop session would give the program: no locale unless
// named (lang, lcAll: null for none), home and settings below home.
inline QProcessEnvironment ProbeEnvironment(const QDir& home, const char* lang, const char* lcAll = nullptr)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (lang) environment.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
    if (lcAll) environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(lcAll));
    return environment;
}

// The probe's printed lines; fails the test when it does not end well.
inline QStringList RunProbe(const QString& probe, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(probe, QStringList{});
    const bool finished = process.waitForFinished(60000);
    EXPECT_TRUE(finished) << probe.toStdString() << " did not end";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
}

}  // namespace brovantik
