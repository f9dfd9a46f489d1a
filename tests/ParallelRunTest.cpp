// SPDX-License-Identifier: GPL-3.0-or-later
// Runs with lines traced ahead on worker threads against the one-thread
// run: a table of scenes, and the user acting at chosen steps. Every run is
// compared with the one-thread run of the same scene and the same script,
// pixel by pixel in painting order with the step and line of each paint,
// stop by stop, by result, step count, pump count and the scene's values
// at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "Geometry.h"
#include "LineRecord.h"
#include "ParallelRun.h"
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

struct TRun : testkit::TScriptedRun {
    TParallelProbe Probe;
    TRun() { Log.KeepSteps = false; }
};

using TSetUp = std::function<void(TScene&)>;
// The user's script; the sheet is there for Löschen.
using TScript = std::function<void(TScriptedPump&, TStandInSheet&)>;

// holdAhead > 0: at every line start the run waits until the workers have
// finished that many lines (TParallelProbe), so records are there to be
// used or dropped whatever the machine's load.
std::unique_ptr<TRun> RunWith(int threads, const TSetUp& setUp, const TScript& script, int holdAhead = 0)
{
    auto run = std::make_unique<TRun>();
    setUp(run->Scene);
    PrepareRun(run->Scene);
    if (script) script(run->Pump, run->Sheet);
    run->Probe.HoldUntilAhead = holdAhead;
    run->Outcome = TraceParallel(ModeForKinds(run->Scene), run->Scene, run->Surface, run->Sheet, run->Pump, threads,
                                 &run->Probe);
    return run;
}

// The thread counts every table runs, and how far ahead the workers are
// held: two threads held three lines ahead, so the counts are certain, and
// five left to race.
struct TThreading {
    int Threads;
    int HoldAhead;
};
constexpr TThreading Threadings[] = {{2, 3}, {5, 0}};

std::string NameOf(const TThreading& t)
{
    return std::to_string(t.Threads) + " threads" + (t.HoldAhead > 0 ? ", held ahead" : "");
}

bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

::testing::AssertionResult SamePoint(const char* what, const TModelPoint& a, const TModelPoint& b)
{
    if (SameBits(a.X, b.X) && SameBits(a.Y, b.Y)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " differs: (" << static_cast<double>(a.X) << ", "
                                         << static_cast<double>(a.Y) << ") against (" << static_cast<double>(b.X)
                                         << ", " << static_cast<double>(b.Y) << ")";
}

::testing::AssertionResult SameRecords(const char* what, const std::vector<TPaintRecord>& a,
                                       const std::vector<TPaintRecord>& b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const TPaintRecord &p = a[i], &q = b[i];
        if (p.Column != q.Column || p.Row != q.Row || p.Rgb != q.Rgb || p.Step != q.Step || p.Line != q.Line)
            return ::testing::AssertionFailure()
                   << what << " " << i << " differs: (" << p.Column << "," << p.Row << ") " << std::hex << p.Rgb
                   << std::dec << " step " << p.Step << " line " << p.Line << " against (" << q.Column << ","
                   << q.Row << ") " << std::hex << q.Rgb << std::dec << " step " << q.Step << " line " << q.Line;
    }
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << what << ": " << a.size() << " against " << b.size();
    return ::testing::AssertionSuccess();
}

// Everything a run did and left, against the one-thread run's.
void ExpectSameRun(const TRun& one, const TRun& many, const std::string& name)
{
    SCOPED_TRACE(name);
    EXPECT_EQ(many.Outcome.Result, one.Outcome.Result);
    EXPECT_EQ(many.Outcome.Steps, one.Outcome.Steps);
    EXPECT_EQ(many.Log.Step, one.Log.Step) << "pumps";
    EXPECT_TRUE(SameRecords("paint", many.Log.Paints, one.Log.Paints));
    EXPECT_TRUE(SameRecords("stop", many.Log.Stops, one.Log.Stops));
    EXPECT_TRUE(many.Sheet.Raster() == one.Sheet.Raster()) << "pictures";
    const TScene &a = one.Scene, &b = many.Scene;
    EXPECT_EQ(b.LineIndex, a.LineIndex);
    EXPECT_EQ(b.StopLine, a.StopLine);
    EXPECT_TRUE(SamePoint("Probe", b.Probe, a.Probe));
    EXPECT_TRUE(SamePoint("Field", b.Field, a.Field));
    EXPECT_TRUE(SamePoint("HalfField", b.HalfField, a.HalfField));
    EXPECT_TRUE(SameBits(b.StepParam, a.StepParam)) << "StepParam";
    EXPECT_TRUE(SameBits(b.PathSum, a.PathSum)) << "PathSum";
}

// --- Scenes -------------------------------------------------------------

struct TSceneCase {
    const char* Name;
    TSetUp SetUp;
    TRunResult Result;
    int32_t LastLine;  // the line the run ended in (a fault's line)
};

std::ostream& operator<<(std::ostream& os, const TSceneCase& c)
{
    return os << c.Name;
}

TSetUp Scene(TElectrodeKind left, TElectrodeKind right, TPolarity leftPolarity, TPolarity rightPolarity,
             TStartOption start, int32_t density, bool gray, TBackground background, int32_t leftY = 0,
             int32_t rightY = 0, int32_t leftX = -100, int32_t rightX = 100)
{
    return [=](TScene& s) {
        s.LeftKind = left;
        s.RightKind = right;
        s.LeftPolarity = leftPolarity;
        s.RightPolarity = rightPolarity;
        s.StartOption = start;
        s.Controls.DensityUpDownPosition = density;
        s.GrayScale = gray;
        s.Background = background;
        Place(s, leftX, leftY, rightX, rightY);
    };
}

const TSceneCase SceneCases[] = {
    {"plates_initial", Scene(ekPlate, ekPlate, cpPositive, cpNegative, soLeftInner, 3, true, bgLight),
     rrCompleted, 40},
    {"plates_left_outer_medium", Scene(ekPlate, ekPlate, cpPositive, cpNegative, soLeftOuter, 1, true, bgMedium, 30),
     rrCompleted, 10},
    {"plates_right_inner_plain_dark",
     Scene(ekPlate, ekPlate, cpNegative, cpPositive, soRightInner, 2, false, bgDark, 0, -20), rrCompleted, 20},
    {"plates_right_outer_dark", Scene(ekPlate, ekPlate, cpNeutral, cpPositive, soRightOuter, 1, true, bgDark),
     rrCompleted, 10},
    {"plates_density_4", Scene(ekPlate, ekPlate, cpPositive, cpNegative, soLeftInner, 4, true, bgLight, 0, 0, -60, 60),
     rrCompleted, 80},
    {"spheres_left", Scene(ekSphere, ekSphere, cpPositive, cpNegative, soLeftInner, 1, true, bgLight, 0, 0, -40, 40),
     rrCompleted, 10},
    {"spheres_right_plain_medium",
     Scene(ekSphere, ekSphere, cpNegative, cpPositive, soRightInner, 2, false, bgMedium, 20, -30, -40, 40),
     rrCompleted, 20},
    {"mixed_left_plate_dark", Scene(ekPlate, ekSphere, cpPositive, cpNegative, soLeftInner, 2, true, bgDark),
     rrCompleted, 20},
    {"mixed_right_sphere", Scene(ekPlate, ekSphere, cpNegative, cpPositive, soRightInner, 1, true, bgLight, 0, -40),
     rrCompleted, 10},
    {"mixed_left_sphere_plain", Scene(ekSphere, ekPlate, cpPositive, cpNegative, soLeftInner, 1, false, bgLight),
     rrCompleted, 10},
    {"mixed_right_plate_outer_medium",
     Scene(ekSphere, ekPlate, cpNegative, cpPositive, soRightOuter, 1, true, bgMedium, 0, 10), rrCompleted, 10},
    // Line 2 of four starts 1e-15 from the negative sphere: its grey level
    // cannot be rounded with shading on, and without it the line goes on.
    {"spheres_gray_fault",
     [](TScene& s) {
         Scene(ekSphere, ekSphere, cpPositive, cpNegative, soLeftInner, 1, true, bgLight, 0, 0, -13, 0)(s);
         s.Controls.LeftChargeSliderPosition = 40;
     },
     rrInvalidOp, 2},
    {"spheres_gray_fault_plain",
     [](TScene& s) {
         Scene(ekSphere, ekSphere, cpPositive, cpNegative, soLeftInner, 1, false, bgDark, 0, 0, -13, 0)(s);
         s.Controls.LeftChargeSliderPosition = 40;
     },
     rrCompleted, 4},
    // Two like spheres: the first line starts where their fields cancel.
    {"spheres_zero_field",
     [](TScene& s) {
         Scene(ekSphere, ekSphere, cpPositive, cpPositive, soLeftInner, 1, true, bgLight, 13, -13, 0, 0)(s);
     },
     rrZeroDivide, 1},
};

class ParallelSceneTest : public ::testing::TestWithParam<TSceneCase> {};

TEST_P(ParallelSceneTest, EveryThreadCountGivesTheOneThreadRun)
{
    const TSceneCase& c = GetParam();
    const auto one = RunWith(1, c.SetUp, {});
    ASSERT_EQ(one->Outcome.Result, c.Result);
    ASSERT_EQ(one->Scene.LineIndex, c.LastLine);
    ASSERT_FALSE(one->Log.Paints.empty() && c.Result == rrCompleted);
    for (const TThreading& t : Threadings) {
        const auto many = RunWith(t.Threads, c.SetUp, {}, t.HoldAhead);
        ExpectSameRun(*one, *many, NameOf(t));
        if (t.HoldAhead == 0) continue;
        // Nobody changes anything: every line is drawn from its record.
        EXPECT_EQ(many->Probe.Used, static_cast<uint64_t>(c.LastLine)) << NameOf(t);
        EXPECT_EQ(many->Probe.Dropped, 0u) << NameOf(t);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ParallelSceneTest, ::testing::ValuesIn(SceneCases),
                         [](const ::testing::TestParamInfo<TSceneCase>& info) { return std::string(info.param.Name); });

// --- The user during a run ----------------------------------------------

// Whether the user's change drops records traced ahead.
enum TDrops {
    // Only colours, the end of the run, or a line stopped: every record
    // holds as far as it is used.
    drNever,
    drAlways,   // what bends the lines changes in the middle of a line
    // The stop pixels change, which a record may never meet; a stop the
    // step may clear again; lines pushed past those traced ahead.
    drMaybe,
};

struct TScriptCase {
    const char* Name;
    TSetUp SetUp;
    TScript Script;
    uint64_t LastScriptedStep;  // the run must get that far for the script to count
    TDrops Drops = drMaybe;
};

std::ostream& operator<<(std::ostream& os, const TScriptCase& c)
{
    return os << c.Name;
}

TSetUp InitialScene(int32_t density = 3)
{
    return Scene(ekPlate, ekPlate, cpPositive, cpNegative, soLeftInner, density, true, bgLight);
}
TSetUp TwoSpheres()
{
    return Scene(ekSphere, ekSphere, cpPositive, cpNegative, soLeftInner, 1, true, bgLight, 0, 0, -40, 40);
}

TScript At(uint64_t step, std::function<void(TScene&, TStandInSheet&)> action)
{
    return [step, action](TScriptedPump& pump, TStandInSheet& sheet) {
        pump.At(step, [action, &sheet](TScene& s) { action(s, sheet); });
    };
}

TScript Both(TScript a, TScript b)
{
    return [a, b](TScriptedPump& pump, TStandInSheet& sheet) {
        a(pump, sheet);
        b(pump, sheet);
    };
}

void MoveRightTo(TScene& s, int32_t x, int32_t y)
{
    s.Controls.RightXSliderPosition = x;
    s.Controls.RightYSliderPosition = -y;
    CheckGeometry(s);
}

// The initial scene with a negative point charge near the upper lines.
TSetUp PlatesWithACharge()
{
    return [](TScene& s) {
        InitialScene()(s);
        TPointCharge& c = s.PointCharges[s.PointChargeCount++];
        c.X = 0;
        c.Y = 150;
        c.Polarity = cpNegative;
        c.Units = 40;
        CheckGeometry(s);
    };
}

// In the first step of line 3.
TScript InLine3(std::function<void(TScene&)> action)
{
    return [action](TScriptedPump& pump, TStandInSheet&) {
        pump.Once([](const TScene& s, uint64_t) { return s.LineIndex == 3; }, action);
    };
}

// At a step of line 3.
TScript InLine3Step(uint64_t step, std::function<void(TScene&)> action)
{
    return [step, action](TScriptedPump& pump, TStandInSheet&) {
        auto inLine = std::make_shared<uint64_t>(0);
        pump.Always([step, action, inLine](TScene& s, uint64_t) {
            if (s.LineIndex == 3 && ++*inLine == step) action(s);
        });
    };
}

void Abbrechen(TScene& s, TStandInSheet&) { PressAbort(s); }
void Loeschen(TScene& s, TStandInSheet& sheet)
{
    s.FinishRun = true;
    sheet.Clear();
}
void Info(TScene& s, TStandInSheet&)
{
    s.StopLine = true;
    s.FinishRun = true;
}
void Ende(TScene& s, TStandInSheet&) { PressAbort(s); }

const TScriptCase ScriptCases[] = {
    {"position_in_line_1", InitialScene(), At(1000, [](TScene& s, TStandInSheet&) { MoveRightTo(s, 150, 0); }), 1000, drAlways},
    {"position_in_line_7", InitialScene(), At(40000, [](TScene& s, TStandInSheet&) { MoveRightTo(s, 120, 30); }),
     40000, drAlways},
    {"position_then_back", InitialScene(),
     Both(At(30000, [](TScene& s, TStandInSheet&) { MoveRightTo(s, 140, 0); }),
          At(60000, [](TScene& s, TStandInSheet&) { MoveRightTo(s, 100, 0); })),
     60000, drAlways},
    {"sphere_moved", TwoSpheres(), At(300000, [](TScene& s, TStandInSheet&) { MoveRightTo(s, 60, -20); }), 300000, drAlways},
    // The plate is dragged: a step of one every 2000 steps.
    {"plate_dragged", InitialScene(2),
     [](TScriptedPump& pump, TStandInSheet&) {
         pump.Always([](TScene& s, uint64_t step) {
             if (step % 2000 == 0 && step <= 40000) MoveRightTo(s, 100 + static_cast<int32_t>(step / 2000), 0);
         });
     },
     40000, drAlways},
    {"shading_off", InitialScene(), At(20000, [](TScene& s, TStandInSheet&) { s.GrayScale = false; }), 20000, drNever},
    {"shading_toggled_often", TwoSpheres(),
     [](TScriptedPump& pump, TStandInSheet&) {
         pump.Always([](TScene& s, uint64_t step) {
             if (step % 50000 == 0) s.GrayScale = !s.GrayScale;
         });
     },
     500000, drNever},
    {"background_dark", InitialScene(), At(25000, [](TScene& s, TStandInSheet&) { s.Background = bgDark; }), 25000, drNever},
    {"abbrechen", InitialScene(), At(30000, Abbrechen), 30000, drNever},
    {"abbrechen_spheres", TwoSpheres(), At(400000, Abbrechen), 400000, drNever},
    {"loeschen", InitialScene(), At(30000, Loeschen), 30000},
    {"loeschen_more_lines", InitialScene(4), At(30000, Loeschen), 30000},
    {"info", InitialScene(), At(30000, Info), 30000, drNever},
    {"ende", InitialScene(), At(30000, Ende), 30000, drNever},
    // The stop pixels change under the run: the neutral right plate (no
    // charge, lines cross it) shows a fill for a while, then none again;
    // the start plate's picture becomes a sphere's.
    {"polarity_changed", Scene(ekPlate, ekPlate, cpPositive, cpNeutral, soLeftInner, 1, true, bgLight),
     Both(At(3000, [](TScene& s, TStandInSheet&) { s.RightPolarity = cpNegative; }),
          At(9000, [](TScene& s, TStandInSheet&) { s.RightPolarity = cpNeutral; })),
     9000},
    {"kind_changed", InitialScene(), At(20000, [](TScene& s, TStandInSheet&) { s.LeftKind = ekSphere; }), 20000, drAlways},
    {"start_side_changed", InitialScene(), At(20000, [](TScene& s, TStandInSheet&) { s.StartOption = soLeftOuter; }),
     20000, drMaybe},
    {"line_index_pushed", InitialScene(2), At(20000, [](TScene& s, TStandInSheet&) { s.LineIndex = 40; }), 20000,
     drMaybe},
    // A point charge moved or its weight changed: records traced for the
    // old charge no longer hold.
    {"charge_moved_3_px", PlatesWithACharge(), InLine3([](TScene& s) { s.PointCharges[0].X = 3; }), 0, drAlways},
    {"charge_weight_to_0", PlatesWithACharge(), InLine3([](TScene& s) { s.PointCharges[0].Charge = 0.0L; }), 0,
     drAlways},
    // New units through the charge's menu or the table: the run keeps the
    // weight of its start, so every record still holds.
    {"charge_units_changed", PlatesWithACharge(), InLine3([](TScene& s) { s.PointCharges[0].Units = 90; }), 0,
     drNever},
    // Line 1 cut at its second step while both plates are dragged so that
    // line 2 starts on a charge of the right plate: 0/0.
    {"fault_after_a_drag", InitialScene(),
     At(2,
        [](TScene& s, TStandInSheet&) {
            s.StopLine = true;
            s.Controls.RightXSliderPosition = 0;
            s.Controls.LeftXSliderPosition = 196;
            CheckGeometry(s);
        }),
     2, drAlways},
    // Every line cut short from its 300th step on: StopLine from the user
    // in the middle of records.
    {"lines_cut", InitialScene(),
     [](TScriptedPump& pump, TStandInSheet&) {
         auto counts = std::make_shared<std::map<int32_t, uint64_t>>();
         pump.Always([counts](TScene& s, uint64_t) {
             if (++(*counts)[s.LineIndex] >= 300) s.StopLine = true;
         });
     },
     300, drNever},
};

// Two plates keep the previous pixel: the user nudges the left plate so
// that the last of 160 lines starts where line 159 ended.
TScriptCase CarriedPixelCase()
{
    return {"carried_pixel", InitialScene(6),
            [](TScriptedPump& pump, TStandInSheet&) {
                auto counts = std::make_shared<std::map<int32_t, uint64_t>>();
                pump.Always([counts](TScene& s, uint64_t) {
                    if (++(*counts)[s.LineIndex] >= 2 && s.LineIndex < 159) s.StopLine = true;
                });
            },
            0};
}

class ParallelScriptTest : public ::testing::TestWithParam<TScriptCase> {};

TEST_P(ParallelScriptTest, EveryThreadCountGivesTheOneThreadRunWithTheSameUser)
{
    const TScriptCase& c = GetParam();
    const auto one = RunWith(1, c.SetUp, c.Script);
    ASSERT_GE(one->Log.Step, c.LastScriptedStep) << "the run ended before the script did";
    for (const TThreading& t : Threadings) {
        const auto many = RunWith(t.Threads, c.SetUp, c.Script, t.HoldAhead);
        ExpectSameRun(*one, *many, NameOf(t));
        if (t.HoldAhead == 0) continue;
        // The lines before the change are drawn from their records.
        EXPECT_GT(many->Probe.Used, 0u) << NameOf(t);
        if (c.Drops == drAlways) {
            EXPECT_GT(many->Probe.Dropped, 0u) << NameOf(t) << ": no record was dropped";
        } else if (c.Drops == drNever) {
            EXPECT_EQ(many->Probe.Dropped, 0u) << NameOf(t);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ParallelScriptTest, ::testing::ValuesIn(ScriptCases),
                         [](const ::testing::TestParamInfo<TScriptCase>& info) { return std::string(info.param.Name); });

// The last of 160 lines starts on the pixel where line 159 ended, found in
// the one-thread run; with workers it neither paints it nor clears StopLine.
TEST(ParallelRun, CarriesThePreviousPixelBetweenPlateLines)
{
    const TScriptCase c = CarriedPixelCase();
    // Where line 159 ends in the one-thread run with lines 1 … 158 cut.
    const auto reference = RunWith(1, c.SetUp, [&c](TScriptedPump& pump, TStandInSheet& sheet) {
        c.Script(pump, sheet);
        pump.Always([](TScene& s, uint64_t) {
            if (s.LineIndex >= 160) PressAbort(s);
        });
    });
    const std::vector<TPaintRecord> line159 = reference->Log.PaintsOfLine(159);
    ASSERT_FALSE(line159.empty());
    // Line 159 is cut where it passes the row in which line 160 starts.
    uint64_t cutStep = 0;
    int32_t column = 0;
    for (const TPaintRecord& p : line159) {
        if (p.Row == 540 && !reference->Log.StepPainted(p.Step + 1)) {
            cutStep = p.Step + 1;
            column = p.Column;
            break;
        }
    }
    ASSERT_NE(cutStep, 0u) << "line 159 passes below the plate";
    const TScript script = [&c, cutStep, column](TScriptedPump& pump, TStandInSheet& sheet) {
        c.Script(pump, sheet);
        pump.At(cutStep, [column](TScene& s) {
            s.StopLine = true;
            s.Controls.LeftXSliderPosition = column - 344 + 200;
            CheckGeometry(s);
        });
    };
    const auto one = RunWith(1, c.SetUp, script);
    ASSERT_EQ(one->Scene.LineIndex, 160);
    ASSERT_TRUE(one->Log.PaintsOfLine(160).empty()) << "line 160 starts on line 159's last pixel";
    for (const int threads : {2, 5}) {
        const auto many = RunWith(threads, c.SetUp, script);
        ExpectSameRun(*one, *many, std::to_string(threads) + " threads");
    }
}

// --- A worker that falls behind ---------------------------------------

// The run takes over a line from its record at a chosen step, as when the
// worker tracing it is descheduled: from there it traces the line itself
// from the state recovered out of the record, and the records of the
// lines after it still hold.
struct TTakeOverCase {
    const char* Name;
    TSetUp SetUp;
    int32_t Line;
    // The step of the line to take over at, from the number of steps the
    // line has in the one-thread run.
    uint64_t (*Step)(uint64_t lineSteps);
    TScript Script = {};
    // The run takes over once, and the script drops nothing.
    bool OnlyTakenOver = true;
};

std::ostream& operator<<(std::ostream& os, const TTakeOverCase& c)
{
    return os << c.Name;
}

// How many steps each line has, counted in the pump.
std::shared_ptr<std::map<int32_t, uint64_t>> CountStepsPerLine(TScriptedPump& pump)
{
    auto counts = std::make_shared<std::map<int32_t, uint64_t>>();
    pump.Always([counts](TScene& s, uint64_t) { ++(*counts)[s.LineIndex]; });
    return counts;
}

const TTakeOverCase TakeOverCases[] = {
    {"first_step", InitialScene(), 1, [](uint64_t) -> uint64_t { return 1; }},
    {"second_step", InitialScene(), 4, [](uint64_t) -> uint64_t { return 2; }},
    {"at_a_checkpoint", InitialScene(), 6, [](uint64_t) -> uint64_t { return CheckpointEvery; }},
    {"after_a_checkpoint", InitialScene(), 6, [](uint64_t) -> uint64_t { return CheckpointEvery + 1; }},
    {"after_three_checkpoints", InitialScene(), 2,
     [](uint64_t) -> uint64_t { return 3 * CheckpointEvery + 7; }},
    {"last_step", InitialScene(), 9, [](uint64_t steps) { return steps; }},
    {"last_line", InitialScene(), 40, [](uint64_t steps) { return steps / 2; }},
    // Plate lines carry the previous line's last pixel.
    {"carried_pixel_line", InitialScene(6), 81, [](uint64_t steps) { return steps / 3; }},
    {"spheres_mid_line", TwoSpheres(), 3, [](uint64_t steps) { return steps / 2; }},
    {"beside_a_charge", PlatesWithACharge(), 5, [](uint64_t steps) { return steps - 10; }},
    // The step whose grey level cannot be rounded, taken over at it: the
    // run meets the fault itself.
    {"at_the_gray_fault",
     [](TScene& s) {
         Scene(ekSphere, ekSphere, cpPositive, cpNegative, soLeftInner, 1, true, bgLight, 0, 0, -13, 0)(s);
         s.Controls.LeftChargeSliderPosition = 40;
     },
     2, [](uint64_t steps) { return steps; }},
    // Taken over, then the right plate moves within the same line: the
    // records ahead no longer hold, and the next line drops them.
    {"then_moved", InitialScene(), 3, [](uint64_t) -> uint64_t { return 500; },
     InLine3Step(1500, [](TScene& s) { MoveRightTo(s, 130, 0); }), false},
};

class ParallelTakeOverTest : public ::testing::TestWithParam<TTakeOverCase> {};

TEST_P(ParallelTakeOverTest, TheRunGoesOnByItselfAsTheOneThreadRun)
{
    const TTakeOverCase& c = GetParam();
    std::shared_ptr<std::map<int32_t, uint64_t>> steps;
    const auto one = RunWith(1, c.SetUp, [&](TScriptedPump& pump, TStandInSheet& sheet) {
        if (c.Script) c.Script(pump, sheet);
        steps = CountStepsPerLine(pump);
    });
    ASSERT_TRUE(steps->count(c.Line)) << "the one-thread run never reaches line " << c.Line;
    const uint64_t lineSteps = steps->at(c.Line);
    const uint64_t step = c.Step(lineSteps);
    ASSERT_GE(step, 1u);
    ASSERT_LE(step, lineSteps) << "line " << c.Line << " has " << lineSteps << " steps";
    for (const int threads : {2, 5}) {
        auto run = std::make_unique<TRun>();
        c.SetUp(run->Scene);
        PrepareRun(run->Scene);
        if (c.Script) c.Script(run->Pump, run->Sheet);
        run->Probe.HoldUntilAhead = 3;
        run->Probe.TakeOverLine = c.Line;
        run->Probe.TakeOverStep = step;
        run->Outcome = TraceParallel(ModeForKinds(run->Scene), run->Scene, run->Surface, run->Sheet, run->Pump,
                                     threads, &run->Probe);
        const std::string name = std::to_string(threads) + " threads, line " + std::to_string(c.Line) + " step " +
                                 std::to_string(step) + " of " + std::to_string(lineSteps);
        ExpectSameRun(*one, *run, name);
        EXPECT_EQ(run->Probe.TakenOver, 1u) << name;
        if (c.OnlyTakenOver) {
            EXPECT_EQ(run->Probe.Dropped, 0u) << name;
            EXPECT_EQ(run->Probe.Used, static_cast<uint64_t>(one->Scene.LineIndex) - 1) << name;
        } else {
            EXPECT_GT(run->Probe.Dropped, 0u) << name << ": the records ahead were kept after the move";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TakeOvers, ParallelTakeOverTest, ::testing::ValuesIn(TakeOverCases),
                         [](const ::testing::TestParamInfo<TTakeOverCase>& info) {
                             return std::string(info.param.Name);
                         });

// A worker ends a line in its first step (a start on a charge) while the
// run reads that record's progress: whatever the run reads, it never sees
// the step without the line's end, or it would take the fault for a step
// and draw on. The test sets up every interleaving of the worker's stores
// with the run's loads itself: the worker thread waits at a turnstile after
// each store, the run's loads let it on as far as the interleaving says.
// Nothing depends on how the threads happen to line up, on one core or many.
class TTurnstile {
public:
    // The worker's side: before its first store and after every store.
    void Passed()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ++passed_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return passed_ < allowed_; });
    }
    // The run's side: lets the worker make its stores up to `stores` (from
    // its start) and waits until it has.
    void LetOnTo(int stores)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        allowed_ = std::max(allowed_, stores + 1);
        changed_.notify_all();
        changed_.wait(lock, [this, stores] { return passed_ >= stores + 1; });
    }
    void LetThrough()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        allowed_ = 1 << 20;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int passed_ = 0;
    int allowed_ = 0;
};

TEST(LineRecordProgress, TheLastStepIsNeverSeenWithoutTheEnd)
{
    int stores = 0;
    {
        TLineRecord r;
        r.PublishWith(1, true, [&stores] { ++stores; });
    }
    int loads = 0;
    {
        const TLineRecord r;
        r.ProgressWith([&loads] { ++loads; });
    }
    ASSERT_GT(stores, 1);
    ASSERT_GT(loads, 1);
    // after[k]: how many of the worker's stores come before the run's load
    // k; never fewer than before the load ahead of it.
    std::vector<int> after(static_cast<std::size_t>(loads), 0);
    int interleavings = 0;
    for (;;) {
        TLineRecord record;
        TTurnstile turnstile;
        std::thread worker([&record, &turnstile] {
            turnstile.Passed();
            record.End = reFieldFault;
            record.EndStep = 1;
            record.PublishWith(1, true, [&turnstile] { turnstile.Passed(); });
        });
        std::size_t load = 0;
        turnstile.LetOnTo(after[0]);
        const TLineRecord::TProgress p = record.ProgressWith([&] {
            if (++load < after.size()) turnstile.LetOnTo(after[load]);
        });
        turnstile.LetThrough();
        worker.join();
        ++interleavings;
        std::string order;
        for (int a : after) order += std::to_string(a) + " ";
        EXPECT_FALSE(p.Steps >= 1 && !p.Finished) << "the step was read without the end, stores before each load: " << order;
        if (p.Finished) {
            EXPECT_EQ(p.Steps, 1u) << order;
        }
        // The next non-decreasing sequence.
        int k = loads - 1;
        while (k >= 0 && after[static_cast<std::size_t>(k)] == stores) --k;
        if (k < 0) break;
        const int next = after[static_cast<std::size_t>(k)] + 1;
        for (int j = k; j < loads; ++j) after[static_cast<std::size_t>(j)] = next;
    }
    EXPECT_GT(interleavings, stores * loads);
}

}  // namespace
}  // namespace brovantik
