// SPDX-License-Identifier: GPL-3.0-or-later
// The conductor model's run is the same picture, byte for byte, with any
// number of threads: the same pixels, the same steps, the same line ends,
// also when the user stops a line or the run part way, and when the sheet
// frees a stop pixel after the lines were traced ahead.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

#include "ConductorScenes.h"
#include "Geometry.h"
#include "ScenePictures.h"
#include "Sheet.h"
#include "StartRules.h"
#include "conductors/ConductorLines.h"

namespace brovantik {
namespace {

// A pump that acts as the user at a chosen call.
class TActAt final : public IEventPump {
public:
    TActAt(uint64_t at, std::function<void()> act) : at_(at), act_(std::move(act)) {}
    bool PumpEvents() override
    {
        if (++calls == at_ && act_) act_();
        return false;
    }
    uint64_t calls = 0;

private:
    uint64_t at_;
    std::function<void()> act_;
};

// The sheet, except that a block of pixels reads as a stop until the run
// has pumped events once.
class TBlockedAtStart final : public ITraceSurface {
public:
    TBlockedAtStart(TSheet& sheet, const TActAt& pump, TPixelRect block) : sheet_(sheet), pump_(pump), block_(block) {}
    bool IsFreePixel(int32_t column, int32_t row) const override
    {
        const bool inBlock = column >= block_.Left && column < block_.Right && row >= block_.Top && row < block_.Bottom;
        if (inBlock && pump_.calls == 0) return false;
        return sheet_.IsFreePixel(column, row);
    }
    void PaintPixel(int32_t column, int32_t row, uint32_t rgb) override { sheet_.PaintPixel(column, row, rgb); }

private:
    TSheet& sheet_;
    const TActAt& pump_;
    TPixelRect block_;
};

struct TRun {
    std::vector<uint32_t> Pixels;
    uint64_t Steps = 0;
    std::vector<TConductorLineEnd> Ends;
    TModelPoint Probe;
    int32_t LineIndex = 0;
};

enum TUserAct { uaNone, uaStopLine, uaAbortRun, uaBlockFreed };

TRun RunScene(const testkit::TConductorSetup& setup, int threads, TUserAct act, uint64_t at)
{
    TScene scene = testkit::ConductorScene(setup);
    CheckGeometry(scene);
    TSheet sheet;
    DrawScene(scene, sheet);
    PrepareRun(scene);
    const TConductorSolution solution = SolveConductors(ConductorProblemOf(scene));
    TActAt pump(at, [&] {
        if (act == uaStopLine) scene.StopLine = true;
        if (act == uaAbortRun) scene.AbortRun = true;
    });
    // A band across the middle of the sheet, in the way of most lines.
    TBlockedAtStart blocked(sheet, pump, {300, 0, 330, 680});
    ITraceSurface& surface = act == uaBlockFreed ? static_cast<ITraceSurface&>(blocked) : sheet;
    TRun r;
    r.Steps = TraceConductorLines(solution, scene, surface, pump, &r.Ends, threads).Steps;
    r.Pixels.assign(sheet.Bits(), sheet.Bits() + SheetSize * SheetSize);
    r.Probe = scene.Probe;
    r.LineIndex = scene.LineIndex;
    return r;
}

struct TThreadsCase {
    const char* Name;
    testkit::TConductorSetup Setup;
    TUserAct Act;
    uint64_t At;
};

std::ostream& operator<<(std::ostream& out, const TThreadsCase& c) { return out << c.Name; }

std::vector<TThreadsCase> Cases()
{
    const auto table = testkit::ConductorSceneTable();
    return {
        {"capacitor", table[0], uaNone, 0},
        {"neutral_cylinder", table[1], uaNone, 0},
        {"four_charges", table[5], uaNone, 0},
        {"line_stopped", table[0], uaStopLine, 5000},
        {"run_aborted", table[5], uaAbortRun, 20000},
        {"stop_pixels_freed", table[0], uaBlockFreed, 0},
    };
}

class ConductorThreads : public testing::TestWithParam<TThreadsCase> {};

TEST_P(ConductorThreads, draw_the_one_thread_picture)
{
    const TThreadsCase& c = GetParam();
    const TRun one = RunScene(c.Setup, 1, c.Act, c.At);
    ASSERT_GT(one.Steps, 0u);
    for (int threads : {2, 3, 8}) {
        const TRun many = RunScene(c.Setup, threads, c.Act, c.At);
        EXPECT_EQ(many.Steps, one.Steps) << threads << " threads";
        EXPECT_EQ(many.LineIndex, one.LineIndex) << threads << " threads";
        EXPECT_EQ(many.Probe.X, one.Probe.X) << threads << " threads";
        EXPECT_EQ(many.Probe.Y, one.Probe.Y) << threads << " threads";
        ASSERT_EQ(many.Ends.size(), one.Ends.size()) << threads << " threads";
        for (std::size_t i = 0; i < one.Ends.size(); ++i) {
            EXPECT_EQ(many.Ends[i].EndColumn, one.Ends[i].EndColumn) << "line " << i;
            EXPECT_EQ(many.Ends[i].EndRow, one.Ends[i].EndRow) << "line " << i;
            EXPECT_EQ(many.Ends[i].EndBody, one.Ends[i].EndBody) << "line " << i;
        }
        EXPECT_TRUE(many.Pixels == one.Pixels) << threads << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ConductorThreads, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// A stop pixel freed after the lines were traced ahead: the lines go on
// through it as a run that never saw it would draw them.
TEST(ConductorThreads, go_on_through_a_freed_stop_pixel_as_if_it_never_was)
{
    const testkit::TConductorSetup setup = testkit::ConductorSceneTable()[0];
    for (int threads : {1, 4}) {
        const TRun freed = RunScene(setup, threads, uaBlockFreed, 0);
        const TRun never = RunScene(setup, threads, uaNone, 0);
        EXPECT_EQ(freed.Steps, never.Steps) << threads << " threads";
        EXPECT_TRUE(freed.Pixels == never.Pixels) << threads << " threads";
    }
}

}  // namespace
}  // namespace brovantik
