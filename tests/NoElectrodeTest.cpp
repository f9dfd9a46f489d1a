// SPDX-License-Identifier: GPL-3.0-or-later
// A side without an electrode ("keine"): drawn nowhere, no stop for a line,
// no overlap, no field; its record in a file and the renderer's --left none.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <string>

#include "Field.h"
#include "Geometry.h"
#include "PictureGeometry.h"
#include "SceneFile.h"
#include "SceneRecord.h"
#include "ScenePictures.h"
#include "SheetImage.h"
#include "StartRules.h"
#include "TracedPaths.h"
#include "Tracer.h"

namespace brovantik {
namespace {

// A positive charge in the middle and a negative one up to the right; the
// electrodes, if any, to the left of the charge, where its line straight to
// the left runs into the left one, and far down to the right.
constexpr int32_t LeftSphereX = -90, RightSphereX = 200, RightSphereY = -250;

TScene ChargesWith(TElectrodeKind kind, TPolarity polarity)
{
    TScene s;
    s.LeftKind = s.RightKind = kind;
    s.LeftPolarity = s.RightPolarity = polarity;
    s.Controls.LeftXSliderPosition = LeftSphereX + 200;
    s.Controls.RightXSliderPosition = RightSphereX;
    s.Controls.RightYSliderPosition = -RightSphereY;
    s.PointCharges[0] = {0, 0, cpPositive, 50};
    s.PointCharges[1] = {150, 100, cpNegative, 50};
    s.PointChargeCount = 2;
    return s;
}

struct TTraced {
    TScene Scene;
    TSheet Sheet;
    TTracedPaths Paths;
    TRunOutcome Outcome;
};

std::unique_ptr<TTraced> Traced(const TScene& scene)
{
    auto t = std::make_unique<TTraced>();
    t->Scene = scene;
    CheckGeometry(t->Scene);
    DrawScene(t->Scene, t->Sheet);
    PrepareRun(t->Scene);
    TRecordingSurface recorder(t->Sheet, t->Scene, t->Paths);
    TNoEvents pump;
    t->Outcome = TraceMode(ModeForKinds(t->Scene), t->Scene, recorder, pump);
    return t;
}

bool SamePoint(const TPathPoint& a, const TPathPoint& b)
{
    return a.Column == b.Column && a.Row == b.Row && a.Rgb == b.Rgb;
}

// The lines are those of neutral spheres, which carry no charge and whose
// outline and inside lines cross: the same pixels in the same colours,
// line by line, also where a line runs over a neutral sphere's place.
TEST(NoElectrode, LinesAreThoseOfNeutralSpheres)
{
    const auto none = Traced(ChargesWith(ekNone, cpPositive));
    const auto neutral = Traced(ChargesWith(ekSphere, cpNeutral));
    ASSERT_EQ(none->Outcome.Result, rrCompleted);
    ASSERT_EQ(neutral->Outcome.Result, rrCompleted);
    EXPECT_EQ(ModeForKinds(none->Scene), tmSpheres) << "point charges alone run as spheres";
    ASSERT_EQ(none->Paths.Lines.size(), neutral->Paths.Lines.size());
    ASSERT_GT(none->Paths.Lines.size(), 10u);
    const TPictureBox left = SpherePictureBox(LeftSphereX, 0, LeftSphereSize);
    int crossing = 0;
    for (std::size_t k = 0; k < none->Paths.Lines.size(); ++k) {
        const auto& free = none->Paths.Lines[k].Points;
        const auto& beside = neutral->Paths.Lines[k].Points;
        ASSERT_EQ(free.size(), beside.size()) << "line " << k;
        bool crosses = false;
        for (std::size_t i = 0; i < free.size(); ++i) {
            ASSERT_TRUE(SamePoint(free[i], beside[i])) << "line " << k << " pixel " << i;
            crosses = crosses || (free[i].Column >= left.Left && free[i].Column < left.Left + left.Width &&
                                  free[i].Row >= left.Top && free[i].Row < left.Top + left.Height);
        }
        crossing += crosses;
    }
    EXPECT_GT(crossing, 0) << "a line runs over the left sphere's place";
}

// Nothing of an absent electrode is on the sheet: without charges the
// sheet is the frame on the background; with them, every pixel is that,
// a disc or a line's.
TEST(NoElectrode, NoPixelOfAnElectrodeAnywhere)
{
    for (const TBackground background : {bgLight, bgMedium, bgDark}) {
        SCOPED_TRACE(static_cast<int>(background));
        TScene empty = ChargesWith(ekNone, cpPositive);
        empty.PointChargeCount = 0;
        empty.Background = background;
        CheckGeometry(empty);
        auto blank = std::make_unique<TSheet>();
        DrawScene(empty, *blank);
        for (int32_t row = FrameBox.Top + 1; row < FrameBox.Top + FrameBox.Height - 1; ++row)
            for (int32_t column = FrameBox.Left + 1; column < FrameBox.Left + FrameBox.Width - 1; ++column)
                ASSERT_EQ(blank->Pixel(column, row), BackgroundColour(background)) << column << "," << row;

        TScene scene = ChargesWith(ekNone, cpNegative);
        scene.Background = background;
        const auto traced = Traced(scene);
        std::vector<bool> painted(SheetSize * SheetSize, false);
        for (const TTracedLine& line : traced->Paths.Lines)
            for (const TPathPoint& p : line.Points) painted[p.Row * SheetSize + p.Column] = true;
        for (int32_t row = 0; row < SheetSize; ++row)
            for (int32_t column = 0; column < SheetSize; ++column) {
                bool disc = false;
                for (int32_t i = 0; i < traced->Scene.PointChargeCount; ++i) {
                    const TPictureBox b = PointChargePictureBox(traced->Scene.PointCharges[i].X,
                                                                traced->Scene.PointCharges[i].Y);
                    disc = disc || (column >= b.Left && column < b.Left + b.Width && row >= b.Top &&
                                    row < b.Top + b.Height);
                }
                if (disc || painted[row * SheetSize + column]) continue;
                ASSERT_EQ(traced->Sheet.Pixel(column, row), blank->Pixel(column, row)) << column << "," << row;
            }
    }
}

// The field of an absent electrode is not summed at all: a point where its
// charges would lie has a field, where a summed zero charge would give 0/0.
TEST(NoElectrode, NoFieldEvenWhereItsChargesWouldLie)
{
    TScene s;
    s.LeftKind = ekNone;
    s.RightPolarity = cpNegative;
    CheckGeometry(s);
    PrepareRun(s);
    const TTraceMode mode = ModeForKinds(s);
    EXPECT_EQ(mode, tmPlates) << "one plate alone runs as plates";
    SetCharges(s, mode);
    EXPECT_EQ(s.LeftCharge, 0.0L);
    s.Probe = {static_cast<long double>(s.LeftX), static_cast<long double>(s.LeftY)};
    EvaluateField(s, mode);
    EXPECT_TRUE(std::isfinite(s.Field.X) && std::isfinite(s.Field.Y));
    EXPECT_GT(s.Field.X, 0.0L) << "towards the negative plate alone";

    TScene neutral = s;
    neutral.LeftKind = ekPlate;
    neutral.LeftPolarity = cpNeutral;
    neutral.Probe = {-50.0L, 30.0L};
    s.Probe = neutral.Probe;
    SetCharges(neutral, mode);
    EvaluateField(neutral, mode);
    EvaluateField(s, mode);
    EXPECT_EQ(s.Field.X, neutral.Field.X) << "the same sum as a neutral plate's, bit for bit";
    EXPECT_EQ(s.Field.Y, neutral.Field.Y);
}

// Nothing overlaps an absent electrode, and it starts no line whatever its
// polarity says.
TEST(NoElectrode, OverlapsNothingAndStartsNothing)
{
    TScene s;
    s.LeftKind = ekNone;
    s.Controls.LeftXSliderPosition = 200;  // both at x = 0
    s.Controls.RightXSliderPosition = 0;
    s.PointCharges[0] = {-100, 0, cpPositive, 30};  // where the left plate would have been
    s.PointChargeCount = 1;
    CheckGeometry(s);
    EXPECT_FALSE(ElectrodesTooClose(s));
    EXPECT_FALSE(s.GeometryInvalid);
    EXPECT_FALSE(BodyAt(s, 240, 290).has_value()) << "nothing where the plate's picture would be";
    EXPECT_TRUE(BodyAt(s, 240, 340).has_value()) << "the charge's disc";
    s.PointChargeCount = 0;
    EXPECT_FALSE(StartOptionOffered(s, soLeftInner));
    EXPECT_FALSE(DefaultStartOption(s).has_value()) << "the left side is positive but absent";
    EXPECT_FALSE(StartAllowed(s));
    s.RightKind = ekNone;
    s.RightPolarity = cpPositive;
    EXPECT_FALSE(StartAllowed(s));
}

// In a file: version 3 and "none" only when a side has no electrode; older
// versions do not know the value.
TEST(NoElectrode, WrittenAsVersionThreeOnlyWhenUsed)
{
    TSceneRecord r;
    EXPECT_EQ(SceneText(r).rfind("version=1\n", 0), 0u);
    r.RightKind = ekNone;
    const std::string text = SceneText(r);
    EXPECT_EQ(text.rfind("version=3\n", 0), 0u) << text;
    EXPECT_NE(text.find("\nright=none\n"), std::string::npos) << text;
    TSceneRecord read;
    std::string error;
    ASSERT_TRUE(ParseSceneText(text, read, error)) << error;
    EXPECT_EQ(read.RightKind, ekNone);
    EXPECT_EQ(read.Version, 3);

    std::string older = text;
    older.replace(0, 10, "version=2\n");
    EXPECT_FALSE(ParseSceneText(older, read, error));
    EXPECT_NE(error.find("'none' für 'right'"), std::string::npos) << error;
}

// The renderer draws what a run here draws, and its file says "none".
TEST(NoElectrode, TheRendererTakesLeftAndRightNone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath("none.png");
    QProcess renderer;
    renderer.start(QStringLiteral(BROVANTIK_RENDER),
                   {"--left", "none", "--right", "none", "--lx", "-90", "--rx", "200", "--ry", "-250", "--charge", "0,0,50",
                    "--charge", "150,100,-50", "--out", out});
    ASSERT_TRUE(renderer.waitForFinished(120000));
    ASSERT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
    const auto local = Traced(ChargesWith(ekNone, cpPositive));
    EXPECT_TRUE(QImage(out).convertToFormat(QImage::Format_RGB32) == SheetImage(local->Sheet));
    TSceneRecord record;
    std::string error;
    ASSERT_TRUE(ReadSceneFile(out, record, error)) << error;
    EXPECT_EQ(record.LeftKind, ekNone);
    EXPECT_EQ(record.RightKind, ekNone);
    EXPECT_EQ(record.Version, 3);
}

}  // namespace
}  // namespace brovantik
