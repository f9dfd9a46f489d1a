// SPDX-License-Identifier: GPL-3.0-or-later
// The conductor model in saved scenes: its keys only when the model is
// used, each value checked, and pictures of the model that the renderer
// draws again from their own PNG and SVG byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "SceneRecord.h"

namespace brovantik {
namespace {

// A neutral sphere on the right under the conductor model. Left radius 12 is the lowest value the
// range 12 … 80 allows, and right radius 40 lies inside it.
TSceneRecord ConductorRecord()
{
    TSceneRecord r;
    r.RightKind = ekSphere;
    r.RightPolarity = cpNeutral;
    r.Conductors = {fmConductors, 12, 40};
    return r;
}

TEST(ConductorRecord, writes_its_keys_only_in_the_conductor_model)
{
    const std::string text = SceneText(ConductorRecord());
    // The three keys must appear consecutively in this order. The rfind at position 0 checks that
    // the text starts with version=2.
    EXPECT_NE(text.find("\nmodel=conductors\nradius-left=12\nradius-right=40\n"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("version=2\n", 0), 0u);
    TSceneRecord read;
    std::string error;
    ASSERT_TRUE(ParseSceneText(text, read, error)) << error;
    EXPECT_EQ(read.Conductors, ConductorRecord().Conductors);

    // With Conductors cleared, the scene is written as format 1 with no model key at all.
    TSceneRecord charges = ConductorRecord();
    charges.Conductors = {};
    EXPECT_EQ(SceneText(charges).find("model="), std::string::npos);
    EXPECT_EQ(SceneText(charges).rfind("version=1\n", 0), 0u);
}

// From is replaced by To in a valid conductor scene. Message is the exact error expected, not a
// substring.
struct TBadRecord {
    const char* Name;
    std::string From;
    std::string To;
    std::string Message;
};

class ConductorRecordRefused : public testing::TestWithParam<TBadRecord> {};

// Only the first occurrence of From is replaced. The ASSERT keeps a change in SceneText's output
// from letting unaltered text be parsed and pass.
TEST_P(ConductorRecordRefused, with_its_reason)
{
    std::string text = SceneText(ConductorRecord());
    const std::size_t at = text.find(GetParam().From);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, GetParam().From.size(), GetParam().To);
    TSceneRecord read;
    std::string error;
    EXPECT_FALSE(ParseSceneText(text, read, error));
    EXPECT_EQ(error, GetParam().Message);
}

// A missing key reads as damaged ("beschädigt"), and a value out of range as invalid ("ungültig").
// 81 and 11 sit just outside 12 … 80. Under version=1 the entry 'charges' is unknown. Version 4 is
// refused as newer, with a message naming format 3.
INSTANTIATE_TEST_SUITE_P(
    Records, ConductorRecordRefused,
    testing::Values(
        TBadRecord{"radius_missing", "radius-right=40\n", "",
                   "Die Szene in der Datei ist beschädigt: der Eintrag 'radius-right' fehlt."},
        TBadRecord{"radius_too_large", "radius-right=40", "radius-right=81",
                   "Die Szene in der Datei ist ungültig: Wert 81 für 'radius-right' außerhalb des Bereichs 12 … 80."},
        TBadRecord{"radius_too_small", "radius-left=12", "radius-left=11",
                   "Die Szene in der Datei ist ungültig: Wert 11 für 'radius-left' außerhalb des Bereichs 12 … 80."},
        TBadRecord{"unknown_model", "model=conductors", "model=grid",
                   "Die Szene in der Datei ist ungültig: Wert 'grid' für 'model' ist keiner von charges, conductors."},
        TBadRecord{"in_format_1", "version=2", "version=1", "Die Szene in der Datei ist beschädigt: unbekannter Eintrag 'charges'."},
        TBadRecord{"from_the_future", "version=2", "version=4",
                   "Die Datei wurde mit einer neueren Version von brovantik gespeichert (Format 4; diese Version liest "
                   "Format 3)."}),
    [](const auto& info) { return std::string(info.param.Name); });

// Runs the renderer and waits up to 120000 ms. It returns empty on timeout or a nonzero exit code,
// otherwise stderr. Callers pass --stats and treat an empty result as failure.
QByteArray Render(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(BROVANTIK_RENDER), arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) return {};
    return process.readAllStandardError();
}

// An unopenable file and an empty file both come back empty, so callers check isEmpty.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A neutral cylinder beside a charged plate and a line charge, drawn from
// options, then again from its own PNG and from its own SVG.
TEST(ConductorRecord, pictures_round_trip_through_png_and_svg)
{
    // The temporary directory and the pictures in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString png = dir.filePath("a.png"), svg = dir.filePath("a.svg");
    ASSERT_FALSE(Render({"--model", "conductors", "--right", "sphere", "--rpol", "neu", "--rx", "60",
                         "--radius-right", "40", "--charge", "170,0,-60", "--updown", "2", "--out", png, "--svg", svg,
                         "--stats"})
                     .isEmpty());
    const QByteArray picture = Contents(png);
    ASSERT_FALSE(picture.isEmpty());
    // The PNG carries the scene text, found here by one of its conductor keys.
    EXPECT_TRUE(picture.contains("radius-right=40"));
    // One thread or many: the conductor model's run is the same.
    const QString oneThread = dir.filePath("one.png");
    ASSERT_FALSE(Render({"--scene", png, "--threads", "1", "--out", oneThread, "--stats"}).isEmpty());
    EXPECT_EQ(Contents(oneThread), picture);
    // Each round overwrites again.png. Both the PNG and the SVG must redraw the same PNG byte for
    // byte.
    for (const QString& from : {png, svg}) {
        const QString again = dir.filePath("again.png");
        ASSERT_FALSE(Render({"--scene", from, "--out", again, "--stats"}).isEmpty()) << from.toStdString();
        EXPECT_EQ(Contents(again), picture) << from.toStdString();
    }
}

}  // namespace
}  // namespace brovantik
