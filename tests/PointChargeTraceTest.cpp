// SPDX-License-Identifier: GPL-3.0-or-later
// Point charges on the sheet and in a run: their discs, and the lines that
// start around the positive ones after the electrode's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "Geometry.h"
#include "LineSources.h"
#include "SceneBuilder.h"
#include "ScenePictures.h"
#include "Seeding.h"
#include "Sheet.h"
#include "StartRules.h"
#include "TracedPaths.h"
#include "Tracer.h"

namespace brovantik {
namespace {

using testkit::AddCharge;

// --- Pictures ---------------------------------------------------------------

// A disc of 11 pixels around the charge's pixel, drawn over the electrodes:
// fill red or blue (so lines stop on it), outline as the electrodes'.
TEST(PointChargePicture, IsADiscInTheStopColoursWithTheElectrodesOutline)
{
    TScene s;
    AddCharge(s, 0, 0, 40);
    AddCharge(s, 50, -100, -40);
    CheckGeometry(s);
    TSheet sheet;
    DrawScene(s, sheet);
    EXPECT_EQ(sheet.Pixel(340, 340), PositiveFill);
    EXPECT_EQ(sheet.Pixel(390, 440), NegativeFill);
    EXPECT_FALSE(sheet.IsFreePixel(340, 340));
    EXPECT_FALSE(sheet.IsFreePixel(390, 440));
    // Its outline: the outermost pixels of the disc, 5 from the centre.
    EXPECT_EQ(sheet.Pixel(345, 340), Black);
    EXPECT_EQ(sheet.Pixel(340, 335), Black);
    EXPECT_EQ(sheet.Pixel(344, 340), PositiveFill);
    EXPECT_EQ(sheet.Pixel(346, 340), White);
    EXPECT_EQ(sheet.Pixel(344, 336), White);  // the corner of the box stays outside the circle
    EXPECT_EQ(sheet.Picture(PointChargePicture(0)).Box(), PointChargeBox(0, 0));

    // On the dark background the outline turns white, as the electrodes'.
    s.Background = bgDark;
    ApplyBackground(s, sheet);
    EXPECT_EQ(sheet.Pixel(345, 340), White);

    // A charge taken away leaves the background where it was.
    s.PointChargeCount = 1;
    ShowPointCharges(s, sheet);
    EXPECT_EQ(sheet.Pixel(390, 440), BackgroundColour(bgDark));
    EXPECT_FALSE(sheet.Picture(PointChargePicture(1)).Visible);
}

// Showing the charges as they stand redraws nothing that has not changed,
// so traced pixels elsewhere, and on a disc's unchanged box, survive.
TEST(PointChargePicture, UnchangedChargesAreNotRedrawn)
{
    TScene s;
    AddCharge(s, 0, 0, 40);
    CheckGeometry(s);
    TSheet sheet;
    DrawScene(s, sheet);
    sheet.PaintPixel(344, 336, RgbOf(9, 9, 9));  // in the disc's box, outside its circle
    ShowPointCharges(s, sheet);
    EXPECT_EQ(sheet.Pixel(344, 336), RgbOf(9, 9, 9));
    s.PointCharges[0].X = 30;
    ShowPointCharges(s, sheet);
    EXPECT_EQ(sheet.Pixel(344, 336), White) << "the old place is redrawn";
    EXPECT_EQ(sheet.Pixel(370, 340), PositiveFill);
}

// --- Runs ---------------------------------------------------------------------

// A pump that runs one action at every step.
class TActionPump final : public IEventPump {
public:
    explicit TActionPump(std::function<void()> action) : action_(std::move(action)) {}
    bool PumpEvents() override
    {
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

struct TTracedRun {
    TScene Scene;
    TSheet Sheet;
    TTracedPaths Paths;
    TRunOutcome Outcome;

    void Go(IEventPump* pump = nullptr)
    {
        CheckGeometry(Scene);
        DrawScene(Scene, Sheet);
        PrepareRun(Scene);
        TRecordingSurface surface(Sheet, Scene, Paths);
        TNoEvents none;
        Outcome = TraceMode(ModeForKinds(Scene), Scene, surface, pump ? *pump : none);
    }
    const TTracedLine* Line(int32_t index) const
    {
        for (const TTracedLine& l : Paths.Lines)
            if (l.LineIndex == index) return &l;
        return nullptr;
    }
};

double DistanceFrom(const TPathPoint& p, int32_t x, int32_t y)
{
    return std::hypot(p.Column - (x + 340), p.Row - (340 - y));
}

// The first pixel of line `index`, when the run traced that line and it
// painted one; the failure names what is missing.
::testing::AssertionResult FirstPixelOf(const TTracedRun& run, int32_t index, TPathPoint& first)
{
    const TTracedLine* line = run.Line(index);
    if (!line) return ::testing::AssertionFailure() << "line " << index << " was not traced";
    if (line->Points.empty()) return ::testing::AssertionFailure() << "line " << index << " painted no pixel";
    first = line->Points.front();
    return ::testing::AssertionSuccess();
}

// Line `index` starts `radius` pixels (within one) from model point (x, y).
::testing::AssertionResult StartsAround(const TTracedRun& run, int32_t index, int32_t x, int32_t y, double radius)
{
    TPathPoint first{};
    if (::testing::AssertionResult found = FirstPixelOf(run, index, first); !found) return found;
    const double distance = DistanceFrom(first, x, y);
    if (std::abs(distance - radius) <= 1.0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "line " << index << " starts " << distance << " pixels from (" << x << ", "
                                         << y << "), not " << radius;
}

// With the electrodes neutral and negative, a positive point charge alone
// emits: round(0.4 * density * units) lines, spread evenly in angle from
// straight below it, each starting just outside its disc.
TEST(PointChargeRun, APositiveChargeAloneEmitsItsLinesEvenlyAround)
{
    TTracedRun run;
    run.Scene.LeftPolarity = cpNeutral;
    AddCharge(run.Scene, -20, 30, 25);
    run.Go();
    ASSERT_EQ(run.Outcome.Result, rrCompleted);
    EXPECT_EQ(run.Scene.LineIndex, 10);
    for (int32_t k = 0; k < 10; ++k) {
        const TTracedLine* line = run.Line(k + 1);
        TPathPoint first{};
        ASSERT_TRUE(FirstPixelOf(run, k + 1, first));
        EXPECT_NEAR(DistanceFrom(first, -20, 30), 7.0, 1.0) << "line " << k + 1;
        // Counter-clockwise on the sheet from straight below.
        const double theta = 2.0 * M_PI * k / 10.0;
        EXPECT_NEAR(first.Column, 320 + 7.0 * std::sin(theta), 1.0);
        EXPECT_NEAR(first.Row, 310 + 7.0 * std::cos(theta), 1.0);
        // Every line ends on the negative plate, the frame or its budget;
        // none runs through the disc.
        for (const TPathPoint& p : line->Points) EXPECT_GT(DistanceFrom(p, -20, 30), 5.0);
    }
}

// The electrode's lines come first and stay where they were; then each
// positive point charge's lines, in the scene's order; negative ones emit
// nothing and stop lines.
TEST(PointChargeRun, ElectrodeLinesFirstThenEachPositiveChargeInOrder)
{
    TTracedRun run;
    AddCharge(run.Scene, 0, 250, 50);    // 20 lines
    AddCharge(run.Scene, 0, -250, -50);  // none
    AddCharge(run.Scene, 200, 250, 25);  // 10 lines
    run.Go();
    ASSERT_EQ(run.Outcome.Result, rrCompleted);
    EXPECT_EQ(run.Scene.LineIndex, 70);
    for (int32_t i = 1; i <= 40; ++i) {
        TPathPoint first{};
        ASSERT_TRUE(FirstPixelOf(run, i, first));
        EXPECT_EQ(first.Column, 244) << "plate line " << i;
    }
    for (int32_t i = 41; i <= 60; ++i) EXPECT_TRUE(StartsAround(run, i, 0, 250, 7.0));
    for (int32_t i = 61; i <= 70; ++i) EXPECT_TRUE(StartsAround(run, i, 200, 250, 7.0));
}

// Without the point charges the same scene is the picture it always was.
TEST(PointChargeRun, NoChargesNoDifference)
{
    TTracedRun plain;
    plain.Go();
    TTracedRun emptied;
    AddCharge(emptied.Scene, 0, 250, 50);
    emptied.Scene.PointChargeCount = 0;
    emptied.Go();
    EXPECT_EQ(plain.Outcome.Steps, emptied.Outcome.Steps);
    EXPECT_TRUE(std::equal(plain.Sheet.Bits(), plain.Sheet.Bits() + SheetSize * SheetSize, emptied.Sheet.Bits()));
}

// With lines from every positive body, the second positive sphere emits
// its own lines around it after the first one's.
TEST(PointChargeRun, EveryPositiveBodyMakesTheSecondSphereEmit)
{
    TTracedRun run;
    run.Scene.LeftKind = run.Scene.RightKind = ekSphere;
    run.Scene.RightPolarity = cpPositive;
    run.Scene.Controls.LeftChargeSliderPosition = 25;
    run.Scene.Controls.RightChargeSliderPosition = 25;
    run.Scene.LinesFromEveryPositive = true;
    run.Go();
    ASSERT_EQ(run.Outcome.Result, rrCompleted);
    EXPECT_EQ(run.Scene.LineIndex, 20);
    for (int32_t i = 1; i <= 10; ++i) EXPECT_TRUE(StartsAround(run, i, -100, 0, 13.0));
    for (int32_t i = 11; i <= 20; ++i) EXPECT_TRUE(StartsAround(run, i, 100, 0, 13.0));
}

// A second positive plate starts from its inner face, top line first.
TEST(PointChargeRun, EveryPositiveBodyMakesTheSecondPlateEmitFromItsInnerFace)
{
    TTracedRun run;
    run.Scene.RightPolarity = cpPositive;
    run.Scene.Controls.RightChargeSliderPosition = 25;
    run.Scene.LinesFromEveryPositive = true;
    AddCharge(run.Scene, 0, 0, -100);
    run.Go();
    ASSERT_EQ(run.Outcome.Result, rrCompleted);
    EXPECT_EQ(run.Scene.LineIndex, 50);
    TPathPoint first{};
    ASSERT_TRUE(FirstPixelOf(run, 41, first));
    EXPECT_EQ(first.Column, 436);
    EXPECT_EQ(first.Row, 140);
}

// A charge taken away or turned negative during the run starts no further
// line; the charges after it still emit theirs.
TEST(PointChargeRun, AChargeRemovedDuringTheRunStopsEmitting)
{
    for (const bool remove : {false, true}) {
        TTracedRun run;
        run.Scene.LeftPolarity = cpNeutral;
        AddCharge(run.Scene, 0, 100, 25);
        AddCharge(run.Scene, 0, -100, 25);
        TActionPump pump([&run, remove] {
            if (run.Scene.LineIndex != 3) return;
            if (remove)
                run.Scene.PointChargeCount = 1;  // the second one goes
            else
                run.Scene.PointCharges[0].Polarity = cpNegative;
        });
        run.Go(&pump);
        ASSERT_EQ(run.Outcome.Result, rrCompleted);
        if (remove) {
            EXPECT_EQ(run.Scene.LineIndex, 10) << "the first charge's lines only";
        } else {
            EXPECT_EQ(run.Scene.LineIndex, 13) << "three of the first, then the second's ten";
            EXPECT_TRUE(StartsAround(run, 4, 0, -100, 7.0));
        }
    }
}

// Nothing positive: the run is refused, as it always was.
TEST(PointChargeRun, NothingPositiveIsRefused)
{
    TTracedRun run;
    run.Scene.LeftPolarity = cpNegative;
    AddCharge(run.Scene, 0, 100, -25);
    run.Go();
    EXPECT_EQ(run.Outcome.Result, rrRefused);
    EXPECT_TRUE(run.Paths.Empty());
}

}  // namespace
}  // namespace brovantik
