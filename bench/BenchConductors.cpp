// SPDX-License-Identifier: GPL-3.0-or-later
// The conductor model beside the point-charge model, in one process: the
// time of the boundary-element solve (two plates and four line charges,
// the goal being at most 50 ms), and whole runs of the same scenes in both
// models, each on one thread and on all cores (the goal: the conductor
// run costs at most 3 times the point-charge run). Best of a few
// repetitions.
//
//   bench_conductors [--quick] [--reps N]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "BenchClock.h"
#include "Geometry.h"
#include "ParallelRun.h"
#include "ScenePictures.h"
#include "Sheet.h"
#include "StartRules.h"
#include "Tracer.h"
#include "conductors/ConductorLines.h"
#include "conductors/ConductorSolver.h"

using namespace brovantik;

namespace {

using bench::Clock;
using bench::SecondsSince;

void AddCharge(TScene& s, int32_t x, int32_t y, int32_t units)
{
    TPointCharge& c = s.PointCharges[s.PointChargeCount++];
    c.X = x;
    c.Y = y;
    c.Polarity = units < 0 ? cpNegative : cpPositive;
    c.Units = units < 0 ? -units : units;
}

struct TBenchScene {
    const char* Name;
    void (*SetUp)(TScene&);
};

const TBenchScene Scenes[] = {
    {"initial", [](TScene&) {}},
    {"plates_and_four_charges",
     [](TScene& s) {
         AddCharge(s, 0, 150, 40);
         AddCharge(s, 0, -150, -40);
         AddCharge(s, -40, 60, 25);
         AddCharge(s, 40, -60, -70);
     }},
    {"plate_and_neutral_cylinder",
     [](TScene& s) {
         s.RightKind = ekSphere;
         s.RightPolarity = cpNeutral;
         s.Conductors.RightRadius = 60;
         AddCharge(s, 180, 0, -100);
     }},
};

TScene Prepared(const TBenchScene& b, TFieldModel model)
{
    TScene s;
    s.Conductors.Model = model;
    b.SetUp(s);
    CheckGeometry(s);
    PrepareRun(s);
    return s;
}

double Best(int reps, auto&& run)
{
    double best = 1e300;
    for (int r = 0; r < reps; ++r) {
        const Clock::time_point start = Clock::now();
        run();
        best = std::min(best, SecondsSince(start));
    }
    return best;
}

// The best of reps runs of the prepared scene, each on a sheet drawn afresh;
// the copy and the drawing are timed with the run.
double BestRun(int reps, const TScene& prepared, auto&& trace)
{
    return Best(reps, [&] {
        TScene s = prepared;
        TSheet sheet;
        DrawScene(s, sheet);
        TNoEvents none;
        trace(s, sheet, none);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    bool quick = false;
    int reps = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) quick = true;
        else if (std::strcmp(argv[i], "--reps") == 0 && i + 1 < argc) reps = std::max(1, std::atoi(argv[++i]));
    }
    if (quick) reps = 1;
    std::printf("build %s, %d repetitions, best of them\n", BENCH_BUILD_TYPE, reps);
    for (const TBenchScene& b : Scenes) {
        const TScene conductors = Prepared(b, fmConductors);
        const TConductorProblem problem = ConductorProblemOf(conductors);
        std::size_t unknowns = 0;
        const double solve = Best(reps, [&] {
            ForgetConductorFactorisation();
            const TConductorSolution s = SolveConductors(problem);
            unknowns = s.Elements.size() * ElementOrder;
            for (const TCylinderNodes& c : s.Cylinders) unknowns += c.Count;
        });
        // A drag of the line charges: each solve moves them by a pixel.
        TConductorProblem dragged = problem;
        const double again = Best(reps, [&] {
            for (TLineCharge& l : dragged.Lines) l.At.X += 1.0;
            SolveConductors(dragged);
        });
        // A drag of the right electrode: its own block is kept.
        TConductorProblem shifted = problem;
        const double plate = Best(reps, [&] {
            TConductorBody& right = shifted.Bodies[1];
            right.Left += 1.0, right.Right += 1.0, right.Centre.X += 1.0;
            SolveConductors(shifted);
        });
        std::printf("%-28s solve %7.1f ms (%zu unknowns); again with the line charges moved %6.1f ms, with the "
                    "right electrode moved %6.1f ms\n",
                    b.Name, solve * 1e3, unknowns, again * 1e3, plate * 1e3);
        if (quick) continue;
        uint64_t steps = 0;
        auto conductorRun = [&](int threads) {
            return BestRun(reps, conductors, [&](TScene& s, TSheet& sheet, TNoEvents& none) {
                steps = TraceConductors(s, sheet, none, threads).Steps;
            });
        };
        const TScene charges = Prepared(b, fmCharges);
        auto today = [&](int threads) {
            return BestRun(reps, charges, [&](TScene& s, TSheet& sheet, TNoEvents& none) {
                TraceParallel(ModeForKinds(s), s, sheet, sheet, none, threads);
            });
        };
        const double oneRun = conductorRun(1), allRun = conductorRun(AllCores());
        const double one = today(1), all = today(AllCores());
        std::printf("%-28s run, solve included (%llu steps): conductors %.3f s on one thread, %.3f s on %d; point "
                    "charges %.3f s and %.3f s; ratio %.2f on one thread, %.2f on %d\n",
                    b.Name, static_cast<unsigned long long>(steps), oneRun, allRun, AllCores(), one, all,
                    oneRun / one, allRun / all, AllCores());
    }
    return 0;
}
