// SPDX-License-Identifier: GPL-3.0-or-later
// The field-line tracer, driven through a scripted event pump that plays the
// user at chosen steps, on a stand-in sheet that knows the stop pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FpuFaults.h"
#include "Geometry.h"
#include "NamedCase.h"
#include "Scene.h"
#include "SceneBuilder.h"
#include "ScriptedRun.h"
#include "StandInSheet.h"
#include "StartRules.h"
#include "TraceScript.h"
#include "Tracer.h"

namespace brovantik {
namespace {

using namespace scripted;
using testkit::Place;
using testkit::TStandInSheet;

bool InRightPlateFill(const TScene& s, const TPaintRecord& p)
{
    return TStandInSheet::InFill(ekPlate, cpNegative, s.RightX, s.RightY, p.Column, p.Row);
}

// One run with its scripted user, the stand-in sheet and the log.
struct TRun : testkit::TScriptedRun {
    TRunOutcome Go(TTraceMode mode)
    {
        Outcome = TraceMode(mode, Scene, Surface, Pump);
        return Outcome;
    }
};

// A slider change handler during the run: the scene's positions follow the
// slider at once (the pictures are the sheet's business).
void MoveRightPlateTo(TScene& s, int32_t x)
{
    s.Controls.RightXSliderPosition = x;
    CheckGeometry(s);
}

// Ends every line at its first step from `fromStep` on (within the line)
// that reaches no new pixel, so that runs stay short.
void CutLines(TScriptedPump& pump, uint64_t fromStep, int32_t beforeLine = 1 << 30)
{
    auto counts = std::make_shared<std::map<int32_t, uint64_t>>();
    pump.Always([counts, fromStep, beforeLine](TScene& s, uint64_t) {
        if (++(*counts)[s.LineIndex] >= fromStep && s.LineIndex < beforeLine) s.StopLine = true;
    });
}

// Aborts as soon as line `line` has begun, and cuts that line short too.
void StopRunAtLine(TScriptedPump& pump, int32_t line)
{
    pump.Always([line](TScene& s, uint64_t) {
        if (s.LineIndex >= line) PressAbort(s);
    });
}

// The grey level on a light background with shading on.
int64_t ExpectedGray(const TModelPoint& field)
{
    const long double hx = field.X / 2.0L, hy = field.Y / 2.0L;
    const int64_t g = llrintl(255.0L - sqrtl(hy * hy + hx * hx) * 160.0L);
    return g < 0 ? 0 : g;
}

uint32_t Gray(int64_t g)
{
    return static_cast<uint32_t>(g) * 0x010101u;
}

bool SamePixels(const std::vector<TPaintRecord>& a, const std::vector<TPaintRecord>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Column != b[i].Column || a[i].Row != b[i].Row || a[i].Rgb != b[i].Rgb) return false;
    return true;
}

std::vector<TPaintRecord> PaintsUpTo(const TRunLog& log, uint64_t step)
{
    std::vector<TPaintRecord> out;
    for (const TPaintRecord& p : log.Paints)
        if (p.Step <= step) out.push_back(p);
    return out;
}

// The first step of line 1 after `from` that does (or does not) reach a new pixel.
uint64_t FindStep(const TRunLog& log, uint64_t from, bool painting)
{
    for (uint64_t n = from; n <= log.Step; ++n)
        if (log.Steps[n - 1].Line == 1 && log.StepPainted(n) == painting) return n;
    ADD_FAILURE() << "no such step in line 1";
    return from;
}

// --- The initial scene --------------------------------------------------

TEST(TracePlates, InitialSceneTracesFortyLinesFromTheRedPlateToTheBluePlate)
{
    TRun run;
    PrepareRun(run.Scene);
    ASSERT_EQ(run.Scene.LineCount, 40);
    ASSERT_EQ(run.Go(tmPlates).Result, rrCompleted);

    const TScene& s = run.Scene;
    EXPECT_EQ(s.LineIndex, 40);
    EXPECT_EQ(run.Outcome.Steps, run.Log.Step);
    const int32_t startRows[] = {140, 150, 161, 171, 181, 191, 202, 212, 222, 232, 243, 253, 263, 273,
                                 284, 294, 304, 314, 325, 335, 345, 355, 366, 376, 386, 396, 407, 417,
                                 427, 437, 448, 458, 468, 478, 489, 499, 509, 519, 530, 540};
    for (int32_t line = 1; line <= 40; ++line) {
        const std::vector<TPaintRecord> paints = run.Log.PaintsOfLine(line);
        ASSERT_FALSE(paints.empty()) << line;
        // Each line starts on the red plate's inner outline column, top line first.
        EXPECT_EQ(paints.front().Column, 244) << line;
        EXPECT_EQ(paints.front().Row, startRows[line - 1]) << line;
        // ... and ends on the blue plate's fill, which it does not paint.
        int stops = 0;
        for (const TPaintRecord& stop : run.Log.Stops) {
            if (stop.Line != line) continue;
            ++stops;
            EXPECT_TRUE(InRightPlateFill(s, stop)) << line << ": " << stop.Column << "," << stop.Row;
        }
        EXPECT_EQ(stops, 1) << line;
    }
    for (const TPaintRecord& p : run.Log.Paints) {
        ASSERT_TRUE(run.Sheet.IsFreePixel(p.Column, p.Row)) << p.Column << "," << p.Row;
        ASSERT_TRUE(p.Column > 1 && p.Column < 678 && p.Row > 1 && p.Row < 678);
        ASSERT_EQ(p.Rgb, Gray(p.Rgb & 0xFF));
    }
}

// --- The step rule ------------------------------------------------------

struct TModeCase : testkit::TNamedCase {
    TTraceMode Mode;
    TElectrodeKind Left, Right;
    long double StepLength;  // 0.5 c^2
};

class StepRuleTest : public ::testing::TestWithParam<TModeCase> {};

// Whatever the field strength, a step moves the probe by exactly 0.5 c^2
// along the field, from plus towards minus.
TEST_P(StepRuleTest, EveryStepMovesTheSameDistanceAlongTheField)
{
    const TModeCase& c = GetParam();
    TRun run;
    run.Scene.LeftKind = c.Left;
    run.Scene.RightKind = c.Right;
    PrepareRun(run.Scene);
    CutLines(run.Pump, 3000);
    StopRunAtLine(run.Pump, 2);
    ASSERT_EQ(run.Go(c.Mode).Result, rrCompleted);

    const auto& steps = run.Log.Steps;
    ASSERT_GT(steps.size(), 2000u);
    for (size_t n = 0; n + 1 < steps.size() && steps[n + 1].Line == 1; ++n) {
        const long double dx = steps[n + 1].Probe.X - steps[n].Probe.X;
        const long double dy = steps[n + 1].Probe.Y - steps[n].Probe.Y;
        const long double fx = steps[n].Field.X, fy = steps[n].Field.Y;
        const long double length = sqrtl(dx * dx + dy * dy);
        ASSERT_NEAR(static_cast<double>(length), static_cast<double>(c.StepLength), 1e-12) << "step " << n + 1;
        const long double along = (dx * fx + dy * fy) / (length * sqrtl(fx * fx + fy * fy));
        ASSERT_GT(along, 1.0L - 1e-12L) << "step " << n + 1;
    }
}

// The grey level shows the field strength: round(255 - 160 |F/2|), never
// below 0, so strong fields are black and weak ones light grey.
TEST_P(StepRuleTest, GrayLevelShowsTheFieldStrength)
{
    const TModeCase& c = GetParam();
    TRun run;
    run.Scene.LeftKind = c.Left;
    run.Scene.RightKind = c.Right;
    PrepareRun(run.Scene);
    StopRunAtLine(run.Pump, 2);
    ASSERT_EQ(run.Go(c.Mode).Result, rrCompleted);

    int lightGray = 0;
    for (const TPaintRecord& p : run.Log.PaintsOfLine(1)) {
        const int64_t g = ExpectedGray(run.Log.Steps[p.Step - 1].Field);
        ASSERT_EQ(p.Rgb, Gray(g)) << "step " << p.Step;
        lightGray += g > 0;
    }
    EXPECT_GT(lightGray, 10) << "line 1 passes through weak fields";
}

INSTANTIATE_TEST_SUITE_P(Modes, StepRuleTest,
                         ::testing::Values(TModeCase{"plates", tmPlates, ekPlate, ekPlate, 0.08L},
                                           TModeCase{"spheres", tmSpheres, ekSphere, ekSphere, 0.00125L},
                                           TModeCase{"mixed", tmMixed, ekPlate, ekSphere, 0.125L}),
                         [](const ::testing::TestParamInfo<TModeCase>& info) { return std::string(info.param.Name); });

// --- Where lines start ------------------------------------------------

struct TStartCase : testkit::TNamedCase {
    TTraceMode Mode;
    TElectrodeKind Left, Right;
    TPolarity LeftPolarity, RightPolarity;
    int32_t LeftY, RightY;
    TStartOption Option;
    std::vector<std::pair<int32_t, int32_t>> FirstPixels;  // of lines 1, 2, 3, …
};

class LineStartTest : public ::testing::TestWithParam<TStartCase> {};

// Eight lines (0.25 x 80 units); every line is cut after its first steps.
TEST_P(LineStartTest, FirstPixelOfEachLine)
{
    const TStartCase& c = GetParam();
    TRun run;
    TScene& s = run.Scene;
    s.LeftKind = c.Left;
    s.RightKind = c.Right;
    s.LeftPolarity = c.LeftPolarity;
    s.RightPolarity = c.RightPolarity;
    s.StartOption = c.Option;
    s.Controls.DensityUpDownPosition = 1;
    s.Controls.LeftChargeSliderPosition = s.Controls.RightChargeSliderPosition = 80;
    Place(s, -100, c.LeftY, 100, c.RightY);
    PrepareRun(s);
    ASSERT_EQ(s.LineCount, 8);
    CutLines(run.Pump, 2);
    ASSERT_EQ(run.Go(c.Mode).Result, rrCompleted);
    EXPECT_EQ(s.LineIndex, 8);

    for (size_t k = 0; k < c.FirstPixels.size(); ++k) {
        const std::vector<TPaintRecord> paints = run.Log.PaintsOfLine(static_cast<int32_t>(k + 1));
        ASSERT_FALSE(paints.empty()) << "line " << k + 1;
        EXPECT_EQ(std::make_pair(paints.front().Column, paints.front().Row), c.FirstPixels[k]) << "line " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineStartTest,
    ::testing::Values(
        // 400 / 7 apart: heights 200, 143, 86, 29, -29, …
        TStartCase{"plates_left_inner", tmPlates, ekPlate, ekPlate, cpPositive, cpNegative, 0, 0, soLeftInner,
                   {{244, 140}, {244, 197}, {244, 254}, {244, 311}, {244, 369}}},
        TStartCase{"plates_left_outer_raised", tmPlates, ekPlate, ekPlate, cpPositive, cpNegative, 30, 0,
                   soLeftOuter, {{235, 110}, {235, 167}, {235, 224}}},
        TStartCase{"plates_right_inner", tmPlates, ekPlate, ekPlate, cpNegative, cpPositive, 0, -20, soRightInner,
                   {{436, 160}, {436, 217}, {436, 274}}},
        TStartCase{"plates_right_outer", tmPlates, ekPlate, ekPlate, cpNegative, cpPositive, 0, 0, soRightOuter,
                   {{445, 140}, {445, 197}}},
        // Below the centre, then the right side, the top, the left.
        TStartCase{"spheres_left", tmSpheres, ekSphere, ekSphere, cpPositive, cpNegative, 0, 0, soLeftInner,
                   {{240, 353}, {249, 349}, {253, 340}, {249, 331}, {240, 327}, {231, 331}, {227, 340}, {231, 349}}},
        TStartCase{"spheres_right_raised", tmSpheres, ekSphere, ekSphere, cpNegative, cpPositive, 0, 50,
                   soRightInner, {{440, 303}, {449, 299}, {453, 290}}},
        TStartCase{"mixed_left_plate", tmMixed, ekPlate, ekSphere, cpPositive, cpNegative, 0, 0, soLeftInner,
                   {{244, 140}, {244, 197}, {244, 254}}},
        TStartCase{"mixed_right_sphere", tmMixed, ekPlate, ekSphere, cpNegative, cpPositive, 0, -40, soRightInner,
                   {{440, 393}, {449, 389}, {453, 380}}},
        TStartCase{"mixed_left_sphere", tmMixed, ekSphere, ekPlate, cpPositive, cpNegative, 0, 0, soLeftInner,
                   {{240, 353}, {249, 349}, {253, 340}}},
        TStartCase{"mixed_right_plate_outer", tmMixed, ekSphere, ekPlate, cpNegative, cpPositive, 0, 10,
                   soRightOuter, {{445, 130}, {445, 187}}}),
    [](const ::testing::TestParamInfo<TStartCase>& info) { return std::string(info.param.Name); });

// --- Abort and StopLine ---------------------------------------------------

struct TInterruptCase : testkit::TNamedCase {
    bool Abort;         // Abort (StopLine and AbortRun) or StopLine alone
    bool PaintingStep;  // the step in whose pump it happens reaches a new pixel
};

class InterruptTest : public ::testing::TestWithParam<TInterruptCase> {};

// Abort and StopLine end the current line at the end of the step they were
// set in, unless that step reaches a new free pixel, which clears StopLine
// again: the line then goes on to its own end. After Abort no line starts.
TEST_P(InterruptTest, EndsTheLineAtThatStepUnlessTheStepReachesANewPixel)
{
    const TInterruptCase& c = GetParam();
    auto script = [](TRun& run) {
        PrepareRun(run.Scene);
        run.Pump.Once([](const TScene& s, uint64_t) { return s.LineIndex == 2; },
                      [](TScene& s) { s.AbortRun = true; });
    };
    TRun reference;
    script(reference);
    ASSERT_EQ(reference.Go(tmPlates).Result, rrCompleted);
    const uint64_t line1Steps = reference.Log.StepsOfLine(1);
    const uint64_t line2Steps = reference.Log.StepsOfLine(2);
    const uint64_t step = FindStep(reference.Log, line1Steps / 2, c.PaintingStep);

    TRun run;
    script(run);
    run.Pump.At(step, [&c](TScene& s) {
        if (c.Abort)
            PressAbort(s);
        else
            s.StopLine = true;
    });
    std::optional<bool> stopLineInNextStep;
    run.Pump.At(step + 1, [&stopLineInNextStep](TScene& s) { stopLineInNextStep = s.StopLine; });
    ASSERT_EQ(run.Go(tmPlates).Result, rrCompleted);
    // A new pixel clears StopLine; otherwise it is still set when the next
    // line's first step begins, if there is one.
    if (c.Abort && !c.PaintingStep) {
        EXPECT_FALSE(stopLineInNextStep.has_value());
    } else {
        EXPECT_EQ(stopLineInNextStep, std::optional<bool>(!c.PaintingStep));
    }

    const uint64_t ranLine1 = c.PaintingStep ? line1Steps : step;
    EXPECT_EQ(run.Log.StepsOfLine(1), ranLine1);
    EXPECT_TRUE(SamePixels(run.Log.PaintsOfLine(1),
                           c.PaintingStep ? reference.Log.PaintsOfLine(1) : PaintsUpTo(reference.Log, step)));
    if (c.Abort) {
        EXPECT_EQ(run.Scene.LineIndex, 1);
        EXPECT_EQ(run.Outcome.Steps, ranLine1);
    } else {
        // The next line starts where it would have, and is the same line.
        EXPECT_EQ(run.Scene.LineIndex, 2);
        EXPECT_TRUE(SamePixels(run.Log.PaintsOfLine(2), reference.Log.PaintsOfLine(2)));
        EXPECT_EQ(run.Outcome.Steps, ranLine1 + line2Steps);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InterruptTest,
                         ::testing::Values(TInterruptCase{"abort_quiet_step", true, false},
                                           TInterruptCase{"abort_painting_step", true, true},
                                           TInterruptCase{"stopline_quiet_step", false, false},
                                           TInterruptCase{"stopline_painting_step", false, true}),
                         [](const ::testing::TestParamInfo<TInterruptCase>& info) {
                             return std::string(info.param.Name);
                         });

// --- Ending a run --------------------------------------------------------

class FinishRunTest : public ::testing::TestWithParam<int32_t> {};

// Clear and Info set FinishRun: the line being traced goes on to its end,
// then the run is over, whether the run has fewer, exactly or more than 40
// lines.
TEST_P(FinishRunTest, EndsTheRunAfterTheCurrentLine)
{
    TRun run;
    run.Scene.Controls.DensityUpDownPosition = GetParam();
    PrepareRun(run.Scene);
    ASSERT_EQ(run.Scene.LineCount, 5 << GetParam());
    run.Pump.Once([](const TScene& s, uint64_t) { return s.LineIndex == 2; },
                  [](TScene& s) { s.FinishRun = true; });
    ASSERT_EQ(run.Go(tmPlates).Result, rrCompleted);
    EXPECT_EQ(run.Scene.LineIndex, 2);
    ASSERT_EQ(run.Log.Stops.size(), 2u);
    EXPECT_EQ(run.Log.Stops.back().Line, 2);
    EXPECT_TRUE(InRightPlateFill(run.Scene, run.Log.Stops.back())) << "line 2 was traced to the blue plate";
}

// Density positions 2, 3, 4: 20, 40 and 80 lines.
INSTANTIATE_TEST_SUITE_P(LineCounts, FinishRunTest, ::testing::Values(2, 3, 4),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return "lines_" + std::to_string(5 << info.param);
                         });

class LineCountLimitTest : public ::testing::TestWithParam<TModeCase> {};

// Two lines (0.25 x 25 units), each cut short: the run stops after the
// second, and also stops at once if a handler pushes LineIndex past the count.
TEST_P(LineCountLimitTest, ARunNeverGoesPastItsLineCount)
{
    const TModeCase& c = GetParam();
    for (const bool pushed : {false, true}) {
        TRun run;
        run.Scene.LeftKind = c.Left;
        run.Scene.RightKind = c.Right;
        run.Scene.Controls.DensityUpDownPosition = 1;
        run.Scene.Controls.LeftChargeSliderPosition = 25;
        PrepareRun(run.Scene);
        ASSERT_EQ(run.Scene.LineCount, 2);
        CutLines(run.Pump, 2);
        if (pushed) run.Pump.At(1, [](TScene& s) { s.LineIndex = 40; });
        StopRunAtLine(run.Pump, 50);  // a guard: a run that went on past the count ends here
        ASSERT_EQ(run.Go(c.Mode).Result, rrCompleted);
        int32_t highest = 0;
        for (const auto& step : run.Log.Steps) highest = std::max(highest, step.Line);
        EXPECT_EQ(highest, pushed ? 40 : 2);
        EXPECT_EQ(run.Scene.LineIndex, pushed ? 40 : 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, LineCountLimitTest,
                         ::testing::Values(TModeCase{"plates", tmPlates, ekPlate, ekPlate, 0.08L},
                                           TModeCase{"spheres", tmSpheres, ekSphere, ekSphere, 0.00125L},
                                           TModeCase{"mixed", tmMixed, ekSphere, ekPlate, 0.125L}),
                         [](const ::testing::TestParamInfo<TModeCase>& info) { return std::string(info.param.Name); });

// Without a start flag (a sphere never starts from its outer button) there
// is no start electrode: the run is refused and nothing happens.
TEST(Trace, WithoutAStartFlagTheRunIsRefused)
{
    struct {
        TTraceMode Mode;
        TElectrodeKind Left, Right;
        TStartOption Option;
    } const cases[] = {
        {tmSpheres, ekSphere, ekSphere, soLeftOuter},
        {tmSpheres, ekSphere, ekSphere, soRightOuter},
        {tmMixed, ekPlate, ekSphere, soRightOuter},
        {tmMixed, ekSphere, ekPlate, soLeftOuter},
    };
    for (const auto& c : cases) {
        TRun run;
        run.Scene.LeftKind = c.Left;
        run.Scene.RightKind = c.Right;
        run.Scene.StartOption = c.Option;
        run.Scene.LineIndex = 5;
        run.Scene.Probe = {12, 34};
        EXPECT_EQ(run.Go(c.Mode).Result, rrRefused) << c.Mode << " " << c.Option;
        EXPECT_EQ(run.Outcome.Steps, 0u);
        EXPECT_EQ(run.Log.Step, 0u);
        EXPECT_TRUE(run.Log.Paints.empty());
        EXPECT_EQ(run.Scene.LineIndex, 5);
        EXPECT_EQ(run.Scene.Probe.X, 12);
        EXPECT_EQ(run.Scene.Probe.Y, 34);
    }
}

// --- What a run reads when ---------------------------------------------

// Moving the negative plate with its slider during a run bends the rest of
// the line: the step in whose pump it moved still uses the old field, the
// next step the new one, and the line now ends on the plate's new place.
TEST(TracePlates, SliderMovedDuringTheRunBendsTheRestOfTheLine)
{
    constexpr uint64_t moved = 1000;
    TRun reference;
    PrepareRun(reference.Scene);
    StopRunAtLine(reference.Pump, 2);
    ASSERT_EQ(reference.Go(tmPlates).Result, rrCompleted);

    TRun run;
    PrepareRun(run.Scene);
    run.Pump.At(moved, [](TScene& s) { MoveRightPlateTo(s, 150); });
    StopRunAtLine(run.Pump, 2);
    ASSERT_EQ(run.Go(tmPlates).Result, rrCompleted);

    const auto& a = reference.Log.Steps;
    const auto& b = run.Log.Steps;
    ASSERT_GT(a.size(), moved + 2);
    ASSERT_GT(b.size(), moved + 2);
    for (uint64_t n = 0; n <= moved; ++n) {  // steps 1 … moved + 1 start alike
        ASSERT_EQ(a[n].Probe.X, b[n].Probe.X) << n + 1;
        ASSERT_EQ(a[n].Probe.Y, b[n].Probe.Y) << n + 1;
    }
    EXPECT_NE(a[moved].Field.X, b[moved].Field.X) << "step moved + 1 sees the plate's new place";
    EXPECT_NE(a[moved + 1].Probe.X, b[moved + 1].Probe.X);

    EXPECT_TRUE(SamePixels(PaintsUpTo(reference.Log, moved), PaintsUpTo(run.Log, moved)));
    EXPECT_FALSE(SamePixels(reference.Log.PaintsOfLine(1), run.Log.PaintsOfLine(1)));
    ASSERT_EQ(run.Log.Stops.size(), 1u);
    EXPECT_EQ(run.Log.Stops[0].Line, 1);
    EXPECT_TRUE(InRightPlateFill(run.Scene, run.Log.Stops[0]));
    EXPECT_GE(run.Log.Stops[0].Column, 487);
}

// Charges, polarities and kinds are fixed when the run starts, and the
// density only counts at the next Start; changing them during the run
// changes nothing of it.
TEST(TracePlates, ChargesKindsAndLineCountAreFixedAtTheStart)
{
    struct {
        const char* Name;
        void (*Change)(TScene&);
    } const changes[] = {
        {"units", [](TScene& s) { s.LeftUnits = s.Controls.LeftChargeSliderPosition = 25; }},
        {"polarity", [](TScene& s) { s.RightPolarity = cpPositive; }},
        {"kind", [](TScene& s) { s.RightKind = ekSphere; }},
        {"density", [](TScene& s) { s.Density = 4; }},
    };
    auto script = [](TRun& run) {
        PrepareRun(run.Scene);
        CutLines(run.Pump, 1200);
        StopRunAtLine(run.Pump, 3);
    };
    TRun reference;
    script(reference);
    ASSERT_EQ(reference.Go(tmPlates).Result, rrCompleted);
    ASSERT_EQ(reference.Scene.LineIndex, 3);

    for (const auto& change : changes) {
        TRun run;
        script(run);
        run.Pump.At(700, change.Change);
        ASSERT_EQ(run.Go(tmPlates).Result, rrCompleted) << change.Name;
        EXPECT_EQ(run.Outcome.Steps, reference.Outcome.Steps) << change.Name;
        EXPECT_EQ(run.Scene.LineIndex, 3) << change.Name;
        EXPECT_TRUE(SamePixels(run.Log.Paints, reference.Log.Paints)) << change.Name;
    }
}

// The start option and the electrode positions are read at every line
// start; the start height is fixed by the plate's height at the run start.
TEST(TracePlates, StartOptionAndPositionsAreReadAtEveryLineStart)
{
    struct {
        const char* Name;
        void (*Change)(TScene&);
        std::pair<int32_t, int32_t> Line2Pixel;
    } const changes[] = {
        {"nothing", [](TScene&) {}, {244, 150}},
        {"outer face", [](TScene& s) { s.StartOption = soLeftOuter; }, {235, 150}},
        {"other plate", [](TScene& s) { s.StartOption = soRightInner; }, {436, 150}},
        {"plate moved left",
         [](TScene& s) {
             s.Controls.LeftXSliderPosition = 50;
             CheckGeometry(s);
         },
         {194, 150}},
        {"plate moved up",
         [](TScene& s) {
             s.Controls.LeftYSliderPosition = -50;
             CheckGeometry(s);
         },
         {244, 150}},
    };
    for (const auto& change : changes) {
        TRun run;
        PrepareRun(run.Scene);
        CutLines(run.Pump, 1000);
        StopRunAtLine(run.Pump, 3);
        run.Pump.At(500, change.Change);
        ASSERT_EQ(run.Go(tmPlates).Result, rrCompleted) << change.Name;
        const std::vector<TPaintRecord> line2 = run.Log.PaintsOfLine(2);
        ASSERT_FALSE(line2.empty()) << change.Name;
        EXPECT_EQ(std::make_pair(line2.front().Column, line2.front().Row), change.Line2Pixel) << change.Name;
    }
}

// Shading and background are read in every step after the pump, so a change
// colours the pixels from the very step it was made in. g becomes 255 - g
// on the dark background; without shading lines are black, or white on the
// dark background.
struct TColourCase : testkit::TNamedCase {
    bool GrayScale;
    TBackground Background;
    bool FromTheStart;
};

class ColourSwitchTest : public ::testing::TestWithParam<TColourCase> {};

TEST_P(ColourSwitchTest, PixelsFromThatStepOnTakeTheNewColours)
{
    const TColourCase& c = GetParam();
    TRun reference;
    PrepareRun(reference.Scene);
    StopRunAtLine(reference.Pump, 2);
    ASSERT_EQ(reference.Go(tmPlates).Result, rrCompleted);
    const uint64_t from = c.FromTheStart ? 1 : reference.Log.Step / 2;

    TRun run;
    PrepareRun(run.Scene);
    StopRunAtLine(run.Pump, 2);
    run.Pump.At(from, [&c](TScene& s) {
        s.GrayScale = c.GrayScale;
        s.Background = c.Background;
    });
    ASSERT_EQ(run.Go(tmPlates).Result, rrCompleted);

    const auto& before = reference.Log.Paints;
    const auto& after = run.Log.Paints;
    ASSERT_EQ(before.size(), after.size());
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        ASSERT_EQ(after[i].Column, before[i].Column);
        ASSERT_EQ(after[i].Row, before[i].Row);
        const uint32_t g = before[i].Rgb & 0xFF;
        uint32_t expected = before[i].Rgb;
        if (after[i].Step >= from) {
            const uint32_t shaded = c.GrayScale ? g : 0;
            expected = Gray(c.Background == bgDark ? 255 - shaded : shaded);
        }
        ASSERT_EQ(after[i].Rgb, expected) << "step " << after[i].Step;
        changed += after[i].Rgb != before[i].Rgb;
    }
    // The switch shows: the line has grey pixels after it.
    if (c.Background == bgDark || !c.GrayScale) {
        EXPECT_GT(changed, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ColourSwitchTest,
                         ::testing::Values(TColourCase{"dark_during_run", true, bgDark, false},
                                           TColourCase{"medium_during_run", true, bgMedium, false},
                                           TColourCase{"shading_off_during_run", false, bgLight, false},
                                           TColourCase{"shading_off_dark_during_run", false, bgDark, false},
                                           TColourCase{"dark_whole_run", true, bgDark, true},
                                           TColourCase{"shading_off_light_whole_run", false, bgLight, true},
                                           TColourCase{"shading_off_medium_whole_run", false, bgMedium, true},
                                           TColourCase{"shading_off_dark_whole_run", false, bgDark, true}),
                         [](const ::testing::TestParamInfo<TColourCase>& info) {
                             return std::string(info.param.Name);
                         });

// --- The previous pixel -------------------------------------------------

// Two plates keep the previous pixel from one line to the next: a line whose
// first pixel is where the previous line ended paints nothing in its first
// step and keeps that line's StopLine, so it ends at once. Here the user
// nudges the left plate while the second-to-last of 160 lines passes below
// the plate's bottom end, so that the last line starts on that very pixel.
TEST(TracePlates, KeepsThePreviousPixelFromOneLineToTheNext)
{
    constexpr int32_t lastLine = 160;
    auto script = [lastLine](TRun& run) {
        run.Scene.Controls.DensityUpDownPosition = 6;
        PrepareRun(run.Scene);
        ASSERT_EQ(run.Scene.LineCount, lastLine);
        CutLines(run.Pump, 2, lastLine - 1);  // lines 1 … 158 end at their second step
        StopRunAtLine(run.Pump, lastLine);
    };
    TRun reference;
    script(reference);
    ASSERT_EQ(reference.Go(tmPlates).Result, rrCompleted);

    // A step of line 159 that stays in the last line's start row.
    const auto& steps = reference.Log.Steps;
    auto pixel = [](const TModelPoint& p) { return std::make_pair(llrintl(p.X) + 340, 340 - llrintl(p.Y)); };
    uint64_t quiet = 0;
    for (uint64_t n = 1; n + 1 < steps.size() && quiet == 0; ++n) {
        if (steps[n].Line != lastLine - 1 || steps[n + 1].Line != lastLine - 1) continue;
        const auto here = pixel(steps[n].Probe);
        if (here.second == 540 && pixel(steps[n + 1].Probe) == here && steps[n - 1].Line == lastLine - 1)
            quiet = n + 1;  // step quiet starts at steps[n] and stays in that pixel
    }
    ASSERT_NE(quiet, 0u) << "line 159 passes below the plate";
    const int32_t column = static_cast<int32_t>(pixel(steps[quiet - 1].Probe).first);

    TRun run;
    script(run);
    run.Pump.At(quiet, [column](TScene& s) {
        s.StopLine = true;
        s.Controls.LeftXSliderPosition = column - 344 + 200;  // the last line starts in that column
        CheckGeometry(s);
    });
    ASSERT_EQ(run.Go(tmPlates).Result, rrCompleted);
    EXPECT_EQ(run.Scene.LineIndex, lastLine);
    ASSERT_FALSE(run.Log.PaintsOfLine(lastLine - 1).empty());
    EXPECT_EQ(run.Log.StepsOfLine(lastLine), 1u);
    EXPECT_TRUE(run.Log.PaintsOfLine(lastLine).empty());
    EXPECT_TRUE(run.Scene.StopLine);
}

class PreviousPixelResetTest : public ::testing::TestWithParam<TModeCase> {};

// Spheres and the mixed mode forget the previous pixel at every line start:
// a line starting on the pixel where the previous one ended paints it. The
// user moves the start sphere 13 left and 13 down as line 1 is cut after two
// steps, so that line 2 (a quarter turn on) starts on line 1's pixel.
TEST_P(PreviousPixelResetTest, EveryLinePaintsItsFirstPixel)
{
    const TModeCase& c = GetParam();
    TRun run;
    TScene& s = run.Scene;
    s.LeftKind = c.Left;
    s.RightKind = c.Right;
    s.Controls.DensityUpDownPosition = 1;
    s.Controls.LeftChargeSliderPosition = 40;
    PrepareRun(s);
    ASSERT_EQ(s.LineCount, 4);
    ASSERT_TRUE(s.StartLeftSphere);
    run.Pump.At(2, [](TScene& s) {
        s.StopLine = true;
        s.Controls.LeftXSliderPosition = 100 - 13;
        s.Controls.LeftYSliderPosition = 13;
        CheckGeometry(s);
    });
    run.Pump.At(4, PressAbort);
    ASSERT_EQ(run.Go(c.Mode).Result, rrCompleted);

    const std::vector<TPaintRecord> line1 = run.Log.PaintsOfLine(1);
    const std::vector<TPaintRecord> line2 = run.Log.PaintsOfLine(2);
    ASSERT_EQ(line1.size(), 1u);
    ASSERT_EQ(line2.size(), 1u);
    EXPECT_EQ(line1[0].Step, 1u);
    EXPECT_EQ(line2[0].Step, 3u);
    EXPECT_EQ(std::make_pair(line2[0].Column, line2[0].Row), std::make_pair(line1[0].Column, line1[0].Row));
    EXPECT_EQ(run.Scene.LineIndex, 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, PreviousPixelResetTest,
                         ::testing::Values(TModeCase{"spheres", tmSpheres, ekSphere, ekSphere, 0.00125L},
                                           TModeCase{"mixed", tmMixed, ekSphere, ekPlate, 0.125L}),
                         [](const ::testing::TestParamInfo<TModeCase>& info) { return std::string(info.param.Name); });

// --- The step budget ------------------------------------------------------

// Between two like spheres the probe runs into the point where their fields
// cancel and jumps back and forth across it; the field there is so weak that
// the steps' h add up to the budget of 260000 quickly, which ends the line.
// The spheres carry 100 and 81 units, so the point lies at Y = -23/19, off
// the probe's grid of 0.00125 steps from the start at the origin.
TEST(TraceSpheres, ALineIntoASaddlePointEndsByItsBudget)
{
    TRun run;
    TScene& s = run.Scene;
    s.LeftKind = s.RightKind = ekSphere;
    s.RightPolarity = cpPositive;
    s.Controls.RightChargeSliderPosition = 81;
    Place(s, 0, 13, 0, -14);
    PrepareRun(s);
    run.Log.KeepSteps = false;
    long double sumBeforeLastStep = 0.0L;
    long double lastStep = 0.0L;
    uint64_t line1Steps = 0;
    run.Pump.Always([&](TScene& now, uint64_t) {
        if (now.LineIndex == 1) {
            sumBeforeLastStep = now.PathSum;
            ++line1Steps;
        }
        if (now.LineIndex == 2 && lastStep == 0.0L) lastStep = now.StepParam;  // h of line 1's last step
    });
    StopRunAtLine(run.Pump, 2);
    ASSERT_EQ(run.Go(tmSpheres).Result, rrCompleted);

    EXPECT_TRUE(run.Log.Stops.empty() || run.Log.Stops.front().Line != 1) << "no stop pixel ended line 1";
    EXPECT_LE(sumBeforeLastStep, 260000.0L);
    EXPECT_GT(sumBeforeLastStep + lastStep, 260000.0L);
    EXPECT_GT(line1Steps, 10000u) << "far more steps than the 968 down to the saddle point";
    // Straight down the axis from the origin to Y = -1.21.
    const std::vector<TPaintRecord> line1 = run.Log.PaintsOfLine(1);
    ASSERT_EQ(line1.size(), 2u);
    EXPECT_EQ(std::make_pair(line1[0].Column, line1[0].Row), std::make_pair(340, 340));
    EXPECT_EQ(std::make_pair(line1[1].Column, line1[1].Row), std::make_pair(340, 341));
}

// --- Floating-point faults ---------------------------------------------

// A fault of the run's own arithmetic ends the run with its kind.
TEST(TraceFaults, ProbeStartingOnAPointChargeIsAnInvalidOperation)
{
    // Line 1 is cut at its second step, and in that same pump the user
    // drags the right plate to 0 and the left one to -4: line 2 then starts
    // at (LeftX + 4, 190) = (0, 190), on the right plate's charge number 390.
    TRun run;
    PrepareRun(run.Scene);
    run.Pump.At(2, [](TScene& s) {
        s.StopLine = true;
        s.Controls.RightXSliderPosition = 0;
        s.Controls.LeftXSliderPosition = 196;
        CheckGeometry(s);
    });
    EXPECT_EQ(run.Go(tmPlates).Result, rrInvalidOp);
    ASSERT_FALSE(run.Log.StepPainted(2));
    EXPECT_EQ(run.Scene.LineIndex, 2);
    EXPECT_EQ(run.Scene.Probe.X, 0.0L);
    EXPECT_EQ(run.Scene.Probe.Y, 190.0L);
    EXPECT_EQ(run.Outcome.Steps, 2u);
    EXPECT_EQ(run.Log.Step, 2u) << "the fault comes before the pump of line 2's first step";
}

// Two like spheres 13 above and 13 below the origin: the first line starts
// 13 below the upper one, exactly where their fields cancel, and the step
// length c / sqrt(0) divides by zero.
TEST(TraceFaults, ZeroFieldAtTheStartIsADivisionByZero)
{
    TRun run;
    TScene& s = run.Scene;
    s.LeftKind = s.RightKind = ekSphere;
    s.RightPolarity = cpPositive;
    Place(s, 0, 13, 0, -13);
    ASSERT_FALSE(s.GeometryInvalid);
    PrepareRun(s);
    EXPECT_EQ(run.Go(tmSpheres).Result, rrZeroDivide);
    EXPECT_EQ(run.Log.Step, 1u);
    EXPECT_EQ(run.Outcome.Steps, 0u);
    EXPECT_TRUE(run.Log.Paints.empty());
    EXPECT_EQ(s.Field.X, 0.0L);
    EXPECT_EQ(s.Field.Y, 0.0L);

    // The next run starts clean.
    Place(s, -100, 0, 100, 0);
    s.RightPolarity = cpNegative;
    PrepareRun(s);
    TRunLog log;
    TScriptedPump pump(s, log);
    StopRunAtLine(pump, 1);
    EXPECT_EQ(TraceSpheres(s, run.Sheet, pump).Result, rrCompleted);
}

// A line starting 1e-15 from a charge meets a field so strong that
// 255 - 160 |F/2| cannot be rounded to a 64-bit grey level: an invalid
// operation, but only with shading on. Line 2 of four starts a quarter turn
// round the left sphere, where the negative right sphere stands 13 away.
TEST(TraceFaults, GrayLevelOfAHugeFieldIsAnInvalidOperation)
{
    for (const bool grayScale : {true, false}) {
        TRun run;
        TScene& s = run.Scene;
        s.LeftKind = s.RightKind = ekSphere;
        s.GrayScale = grayScale;
        s.Controls.DensityUpDownPosition = 1;
        s.Controls.LeftChargeSliderPosition = 40;
        Place(s, -13, 0, 0, 0);
        PrepareRun(s);
        ASSERT_EQ(s.LineCount, 4);
        run.Pump.At(2, [](TScene& s) { s.StopLine = true; });
        run.Pump.Once([](const TScene& s, uint64_t) { return s.LineIndex == 2; }, PressAbort);
        const TRunResult result = run.Go(tmSpheres).Result;
        EXPECT_EQ(run.Scene.LineIndex, 2);
        if (grayScale) {
            EXPECT_EQ(result, rrInvalidOp);
            EXPECT_EQ(run.Outcome.Steps, 2u);
        } else {
            // Without shading the step is taken and the line ends on the
            // negative sphere's fill.
            EXPECT_EQ(result, rrCompleted);
            ASSERT_FALSE(run.Log.Stops.empty());
            EXPECT_EQ(run.Log.Stops.back().Line, 2);
        }
    }
}

// Floating-point flags raised outside the run's own arithmetic (by the
// handlers run in the pump, or before the run) must not end it.
TEST(TraceFaults, FlagsRaisedByHandlersDoNotEndTheRun)
{
    auto raiseFlags = [] {
        volatile long double zero = 0.0L, one = 1.0L, big = 1e4000L;
        volatile long double a = one / zero;   // division by zero
        volatile long double b = zero / zero;  // invalid
        volatile long double c = big * big;    // overflow
        (void)a;
        (void)b;
        (void)c;
    };
    auto script = [](TRun& run) {
        PrepareRun(run.Scene);
        CutLines(run.Pump, 800);
        StopRunAtLine(run.Pump, 3);
    };
    TRun reference;
    script(reference);
    ASSERT_EQ(reference.Go(tmPlates).Result, rrCompleted);

    TRun run;
    script(run);
    run.Pump.Always([&](TScene&, uint64_t) { raiseFlags(); });
    raiseFlags();
    ASSERT_EQ(PendingFaults(), FaultMask);
    EXPECT_EQ(run.Go(tmPlates).Result, rrCompleted);
    EXPECT_EQ(run.Outcome.Steps, reference.Outcome.Steps);
    EXPECT_TRUE(SamePixels(run.Log.Paints, reference.Log.Paints));
    ClearFaults();
}

TEST(TraceFaults, ResultsThatAreFaults)
{
    EXPECT_FALSE(IsFault(rrCompleted));
    EXPECT_FALSE(IsFault(rrRefused));
    EXPECT_TRUE(IsFault(rrInvalidOp));
    EXPECT_TRUE(IsFault(rrZeroDivide));
    EXPECT_TRUE(IsFault(rrOverflow));
}

TEST(Trace, ModeForKinds)
{
    TScene s;
    EXPECT_EQ(ModeForKinds(s), tmPlates);
    s.LeftKind = ekSphere;
    EXPECT_EQ(ModeForKinds(s), tmMixed);
    s.RightKind = ekSphere;
    EXPECT_EQ(ModeForKinds(s), tmSpheres);
    s.LeftKind = ekPlate;
    EXPECT_EQ(ModeForKinds(s), tmMixed);
}

}  // namespace
}  // namespace brovantik
