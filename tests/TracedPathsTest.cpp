// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the paths a run took: it must show exactly what the run
// painted, line by line, and must not change what the run paints.
#include <gtest/gtest.h>

#include "ScenePictures.h"
#include "Seeding.h"
#include "Sheet.h"
#include "StartRules.h"
#include "TraceScript.h"
#include "TracedPaths.h"
#include "Tracer.h"

namespace brovantik {
namespace {

struct TPathCase {
    const char* Name;
    TElectrodeKind Left, Right;
};

// The scene drawn on a real sheet and prepared for its run, with the
// record of its paths between the tracer and the sheet.
struct TRecordedRun {
    TScene Scene;
    TSheet Sheet;
    TTracedPaths Paths;
    TRecordingSurface Recorder{Sheet, Scene, Paths};
    testkit::TRunLog Log;

    explicit TRecordedRun(const TScene& scene) : Scene(scene)
    {
        DrawScene(Scene, Sheet);
        PrepareRun(Scene);
        Log.KeepSteps = false;
    }
};

class TracedPathsTest : public ::testing::TestWithParam<TPathCase> {
protected:
    TScene SmallScene() const
    {
        TScene s;
        s.LeftKind = GetParam().Left;
        s.RightKind = GetParam().Right;
        s.Controls.DensityUpDownPosition = 1;  // density 0.25: ten lines
        return s;
    }
};

TEST_P(TracedPathsTest, RecordsEveryPaintedPixelInOrderAndPaintsTheSame)
{
    TScene plain = SmallScene();
    TSheet plainSheet;
    DrawScene(plain, plainSheet);
    PrepareRun(plain);
    TNoEvents noEvents;
    TraceMode(ModeForKinds(plain), plain, plainSheet, noEvents);

    TRecordedRun run(SmallScene());
    auto& [s, sheet, paths, recorder, log] = run;
    testkit::TRecordingSurface painted(recorder, s, log);
    testkit::TScriptedPump pump(s, log);
    TraceMode(ModeForKinds(s), s, painted, pump);

    ASSERT_TRUE(std::equal(sheet.Bits(), sheet.Bits() + SheetSize * SheetSize, plainSheet.Bits()));
    ASSERT_EQ(static_cast<int32_t>(paths.Lines.size()), s.LineCount);
    size_t at = 0;
    for (size_t i = 0; i < paths.Lines.size(); ++i) {
        const TTracedLine& line = paths.Lines[i];
        EXPECT_EQ(line.LineIndex, static_cast<int32_t>(i) + 1);
        ASSERT_FALSE(line.Points.empty());
        for (const TPathPoint& p : line.Points) {
            ASSERT_LT(at, log.Paints.size());
            const testkit::TPaintRecord& q = log.Paints[at++];
            EXPECT_EQ(q.Line, line.LineIndex);
            EXPECT_EQ(q.Column, p.Column);
            EXPECT_EQ(q.Row, p.Row);
            EXPECT_EQ(q.Rgb, p.Rgb);
        }
    }
    EXPECT_EQ(at, log.Paints.size());
}

// Clearing the record under a run, as a cleared sheet does, keeps the rest
// of the line in progress under its own number.
TEST_P(TracedPathsTest, ARecordClearedDuringTheRunGoesOnWithTheLineInProgress)
{
    TRecordedRun run(SmallScene());
    auto& [s, sheet, paths, recorder, log] = run;
    testkit::TScriptedPump pump(s, log);
    int32_t clearedInLine = 0;
    pump.Once([&](const TScene& scene, uint64_t) { return scene.LineIndex == 3 && !paths.Lines.empty() &&
                                                          paths.Lines.back().LineIndex == 3; },
              [&](TScene& scene) {
                  clearedInLine = scene.LineIndex;
                  paths.Clear();
              });
    TraceMode(ModeForKinds(s), s, recorder, pump);

    ASSERT_EQ(clearedInLine, 3);
    ASSERT_FALSE(paths.Lines.empty());
    EXPECT_EQ(paths.Lines.front().LineIndex, 3);
    EXPECT_EQ(paths.Lines.back().LineIndex, s.LineCount);
    EXPECT_EQ(static_cast<int32_t>(paths.Lines.size()), s.LineCount - 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, TracedPathsTest,
                         ::testing::Values(TPathCase{"Plates", ekPlate, ekPlate},
                                           TPathCase{"Spheres", ekSphere, ekSphere},
                                           TPathCase{"Mixed", ekPlate, ekSphere}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace brovantik
