// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs on one thread against runs whose lines are traced ahead on
// 2, 4, 8 and all cores, in one process, so that every ratio sees the same
// machine. Wall-clock time of the run (the workers' time is the point), the
// best of a few repetitions, each thread count in turn within a repetition;
// every run's picture and result must equal the one-thread run's.
//
//   bench_parallel [--quick] [--reps N] [--only NAME]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "Geometry.h"
#include "ParallelRun.h"
#include "ScenePictures.h"
#include "Sheet.h"
#include "SheetHash.h"
#include "StartRules.h"
#include "Tracer.h"

using namespace brovantik;

namespace {

using bench::Clock;
using bench::SecondsSince;
using bench::SheetHash;

struct TBenchScene {
    const char* Name;
    void (*SetUp)(TScene&);
};

void Position(TScene& s, int32_t leftX, int32_t leftY, int32_t rightX, int32_t rightY)
{
    s.Controls.LeftXSliderPosition = leftX + 200;
    s.Controls.RightXSliderPosition = rightX;
    s.Controls.LeftYSliderPosition = -leftY;
    s.Controls.RightYSliderPosition = -rightY;
}

const TBenchScene Scenes[] = {
    {"initial", [](TScene&) {}},
    {"plates_density_4", [](TScene& s) { s.Controls.DensityUpDownPosition = 6; }},
    {"spheres_density_4",
     [](TScene& s) {
         s.LeftKind = s.RightKind = ekSphere;
         s.Controls.DensityUpDownPosition = 6;
     }},
    {"mixed",
     [](TScene& s) {
         s.RightKind = ekSphere;
         s.Controls.DensityUpDownPosition = 4;
     }},
    // Twelve point charges above and below the plates, in turn positive and
    // negative: every line sums 12 more charges, and the positive ones
    // emit lines of their own.
    {"twelve_charges",
     [](TScene& s) {
         for (int32_t i = 0; i < MaxPointCharges; ++i) {
             TPointCharge& c = s.PointCharges[s.PointChargeCount++];
             c.X = -250 + 100 * (i % 6);
             c.Y = i < 6 ? 260 : -260;
             c.Polarity = i % 2 == 0 ? cpPositive : cpNegative;
             c.Units = 50;
         }
     }},
    // Eight lines around the left sphere; the third starts 1e-15 from the
    // negative sphere, whose grey level cannot be rounded.
    {"faulting",
     [](TScene& s) {
         s.LeftKind = s.RightKind = ekSphere;
         s.Controls.DensityUpDownPosition = 1;
         s.Controls.LeftChargeSliderPosition = 80;
         Position(s, -13, 0, 0, 0);
     }},
};

struct TTimedRun {
    double Seconds = 0.0;
    TRunResult Result = rrCompleted;
    int32_t LineIndex = 0;
    uint64_t Steps = 0;
    uint64_t Hash = 0;
};

TTimedRun TimedRun(const TBenchScene& b, int threads)
{
    TScene scene;
    b.SetUp(scene);
    CheckGeometry(scene);
    TSheet sheet;
    DrawScene(scene, sheet);
    PrepareRun(scene);
    TNoEvents noEvents;
    const auto start = Clock::now();
    const TRunOutcome outcome = TraceParallel(ModeForKinds(scene), scene, sheet, sheet, noEvents, threads);
    TTimedRun t;
    t.Seconds = SecondsSince(start);
    t.Result = outcome.Result;
    t.LineIndex = scene.LineIndex;
    t.Steps = outcome.Steps;
    t.Hash = SheetHash(sheet);
    return t;
}

int Usage()
{
    std::fprintf(stderr, "usage: bench_parallel [--quick] [--reps N] [--only NAME]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int reps = 3;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) reps = 1;
        else if (std::strcmp(argv[i], "--reps") == 0 && i + 1 < argc) reps = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) only = argv[++i];
        else return Usage();
    }
    std::vector<int> counts = {1, 2, 4, 8};
    const int all = AllCores();
    if (std::find(counts.begin(), counts.end(), all) == counts.end()) counts.push_back(all);

    std::printf("bench_parallel: best of %d, build %s, %d cores\n", reps, BENCH_BUILD_TYPE, all);
    std::printf("%-18s %6s %7s %9s", "scene", "lines", "result", "1 thr s");
    for (std::size_t c = 1; c < counts.size(); ++c) std::printf("   %2d thr", counts[c]);
    std::printf("   (time against one thread)\n");
    bool allSame = true;
    for (const TBenchScene& b : Scenes) {
        if (!only.empty() && only != b.Name) continue;
        std::vector<TTimedRun> best(counts.size());
        for (auto& t : best) t.Seconds = 1e30;
        TTimedRun reference;
        for (int r = 0; r < reps; ++r) {
            for (std::size_t c = 0; c < counts.size(); ++c) {
                const TTimedRun t = TimedRun(b, counts[c]);
                if (c == 0 && r == 0) reference = t;
                if (t.Hash != reference.Hash || t.Result != reference.Result || t.LineIndex != reference.LineIndex ||
                    t.Steps != reference.Steps) {
                    std::fprintf(stderr, "bench_parallel: %s on %d threads differs from one thread\n", b.Name,
                                 counts[c]);
                    allSame = false;
                }
                if (t.Seconds < best[c].Seconds) best[c] = t;
            }
        }
        std::printf("%-18s %6d %7s %9.3f", b.Name, reference.LineIndex, IsFault(reference.Result) ? "fault" : "done",
                    best[0].Seconds);
        for (std::size_t c = 1; c < counts.size(); ++c) std::printf("   %6.3f", best[c].Seconds / best[0].Seconds);
        std::printf("\n");
    }
    return allSame ? 0 : 1;
}
