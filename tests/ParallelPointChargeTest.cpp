// SPDX-License-Identifier: GPL-3.0-or-later
// Runs with point charges and lines from every positive body, traced ahead
// on worker threads, against the one-thread run on the real sheet: the
// same picture, the same recorded paths, result and line count, also when
// a charge goes or turns negative during the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "Geometry.h"
#include "NamedCase.h"
#include "ParallelRun.h"
#include "SceneBuilder.h"
#include "ScenePictures.h"
#include "Sheet.h"
#include "StartRules.h"
#include "TracedPaths.h"
#include "Tracer.h"

namespace brovantik {
namespace {

using testkit::AddCharge;

// Changes the scene in the pump of every step, as a handler would.
class TStepPump final : public IEventPump {
public:
    explicit TStepPump(std::function<void()> action) : action_(std::move(action)) {}
    bool PumpEvents() override
    {
        ++steps_;
        if (action_) action_();
        return true;
    }
    uint64_t Steps() const { return steps_; }

private:
    std::function<void()> action_;
    uint64_t steps_ = 0;
};

struct TRun {
    TScene Scene;
    TSheet Sheet;
    TTracedPaths Paths;
    TRunOutcome Outcome;
    uint64_t Pumps = 0;
    TParallelProbe Probe;
};

struct TCase : testkit::TNamedCase {
    std::function<void(TScene&)> SetUp;
    // In every step's pump, on the run's scene.
    std::function<void(TScene&)> DuringRun;
};

// holdAhead > 0: the workers are that many lines ahead at every line
// start (TParallelProbe), so records are certain to be used or dropped.
void Go(TRun& run, const TCase& c, int threads, int holdAhead = 0)
{
    c.SetUp(run.Scene);
    CheckGeometry(run.Scene);
    DrawScene(run.Scene, run.Sheet);
    PrepareRun(run.Scene);
    TRecordingSurface surface(run.Sheet, run.Scene, run.Paths);
    TStepPump pump(c.DuringRun ? std::function<void()>([&run, &c] { c.DuringRun(run.Scene); })
                               : std::function<void()>());
    run.Probe.HoldUntilAhead = holdAhead;
    run.Outcome = TraceParallel(ModeForKinds(run.Scene), run.Scene, surface, run.Sheet, pump, threads, &run.Probe);
    run.Pumps = pump.Steps();
}

class ParallelPointChargeTest : public ::testing::TestWithParam<TCase> {};

TEST_P(ParallelPointChargeTest, EveryThreadCountGivesTheOneThreadRun)
{
    const TCase& c = GetParam();
    TRun one;
    Go(one, c, 1);
    ASSERT_EQ(one.Outcome.Result, rrCompleted);
    // Two threads held three lines ahead, so the counts are certain; five
    // left to race.
    for (const auto& [threads, holdAhead] : {std::pair{2, 3}, std::pair{5, 0}}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        TRun many;
        Go(many, c, threads, holdAhead);
        if (holdAhead > 0) {
            EXPECT_GT(many.Probe.Used, 0u) << "no line was drawn from its record";
            if (c.DuringRun) {
                EXPECT_GT(many.Probe.Dropped, 0u) << "no record was dropped after the change";
            } else {
                EXPECT_EQ(many.Probe.Dropped, 0u);
            }
        }
        EXPECT_EQ(many.Outcome.Result, one.Outcome.Result);
        EXPECT_EQ(many.Outcome.Steps, one.Outcome.Steps);
        EXPECT_EQ(many.Pumps, one.Pumps);
        EXPECT_EQ(many.Scene.LineIndex, one.Scene.LineIndex);
        EXPECT_TRUE(std::equal(one.Sheet.Bits(), one.Sheet.Bits() + SheetSize * SheetSize, many.Sheet.Bits()))
            << "pictures";
        ASSERT_EQ(many.Paths.Lines.size(), one.Paths.Lines.size());
        for (std::size_t i = 0; i < one.Paths.Lines.size(); ++i) {
            const TTracedLine &a = one.Paths.Lines[i], &b = many.Paths.Lines[i];
            ASSERT_EQ(b.LineIndex, a.LineIndex);
            ASSERT_EQ(b.Points.size(), a.Points.size()) << "line " << a.LineIndex;
            for (std::size_t k = 0; k < a.Points.size(); ++k)
                ASSERT_TRUE(b.Points[k].Column == a.Points[k].Column && b.Points[k].Row == a.Points[k].Row &&
                            b.Points[k].Rgb == a.Points[k].Rgb)
                    << "line " << a.LineIndex << " pixel " << k;
        }
    }
}

// Two positive charges above and below a neutral left plate.
void TwoChargesBesideANeutralPlate(TScene& s)
{
    s.LeftPolarity = cpNeutral;
    AddCharge(s, 0, 100, 25);
    AddCharge(s, 0, -100, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParallelPointChargeTest,
    ::testing::Values(
        TCase{"charge_alone",
              [](TScene& s) {
                  s.LeftPolarity = cpNeutral;
                  AddCharge(s, -20, 30, 25);
              },
              {}},
        TCase{"electrode_then_charges",
              [](TScene& s) {
                  s.Controls.DensityUpDownPosition = 2;
                  AddCharge(s, 0, 250, 50);
                  AddCharge(s, 0, -250, -50);
                  AddCharge(s, 200, 250, 25);
              },
              {}},
        TCase{"every_positive_sphere",
              [](TScene& s) {
                  s.LeftKind = s.RightKind = ekSphere;
                  s.RightPolarity = cpPositive;
                  s.Controls.LeftChargeSliderPosition = 25;
                  s.Controls.RightChargeSliderPosition = 25;
                  s.LinesFromEveryPositive = true;
              },
              {}},
        TCase{"every_positive_plate",
              [](TScene& s) {
                  s.RightPolarity = cpPositive;
                  s.Controls.RightChargeSliderPosition = 25;
                  s.LinesFromEveryPositive = true;
                  AddCharge(s, 0, 0, -100);
              },
              {}},
        TCase{"charge_removed_during_the_run",
              TwoChargesBesideANeutralPlate,
              [](TScene& s) {
                  if (s.LineIndex == 3) s.PointChargeCount = 1;
              }},
        // What bends the lines changes: the records traced ahead for the
        // old charge are dropped.
        TCase{"negative_charge_moved_3_px_during_the_run",
              [](TScene& s) { AddCharge(s, 0, 150, -40); },
              [](TScene& s) {
                  if (s.LineIndex == 3) s.PointCharges[0].X = 3;
              }},
        TCase{"negative_charge_weight_0_during_the_run",
              [](TScene& s) { AddCharge(s, 0, 150, -40); },
              [](TScene& s) {
                  if (s.LineIndex == 3) s.PointCharges[0].Charge = 0.0L;
              }},
        TCase{"charge_turned_negative_during_the_run",
              TwoChargesBesideANeutralPlate,
              [](TScene& s) {
                  if (s.LineIndex == 3) s.PointCharges[0].Polarity = cpNegative;
              }}),
    [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace brovantik
