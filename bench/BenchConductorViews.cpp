// SPDX-License-Identifier: GPL-3.0-or-later
// What shows a conductor scene beside its lines, against the exact solve.
//
// For the initial capacitor, a neutral cylinder of radius 60 before a
// plate with a line charge, and two plates with four line charges, one
// process run
//   - solves the scene exactly (the solve the probe, the labels and the
//     equipotential lines share), best of reps;
//   - computes the equipotential grid of the whole sheet on one thread and
//     on two, best of reps;
//   - drags the right body by a pixel per picture and traces the Live
//     preview at every position, its own solve included, painted on a
//     sheet, on one thread and on two: the median time per picture and the
//     pictures a second it allows.
// On a machine shared with other work, compare the figures of one run.
//
//   bench_conductor_views [--reps N] [--quick]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "ConductorScenes.h"
#include "ConductorPotentialGrid.h"
#include "ConductorPreview.h"
#include "ScenePictures.h"
#include "Sheet.h"
#include "conductors/ConductorSolver.h"

using namespace brovantik;

namespace {

using bench::Clock;
using bench::SecondsSince;

// The scene with its right body moved by dragged pixels.
TScene SceneOf(const testkit::TConductorSetup& b, int32_t dragged)
{
    testkit::TConductorSetup moved = b;
    moved.RightX += dragged;
    return testkit::ConductorScene(moved);
}

double Best(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    int reps = 3;
    int positions = 30;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--reps" && i + 1 < argc) reps = std::max(1, std::atoi(argv[++i]));
        else if (std::string(argv[i]) == "--quick") reps = 1, positions = 2;
    }
    std::printf("bench_conductor_views (%s build, best of %d, %d drag positions)\n", BENCH_BUILD_TYPE, reps, positions);
    std::printf("%-22s %7s %9s %9s %9s %11s %11s %9s\n", "scene", "panels", "solve ms", "grid ms", "grid 2 ms",
                "preview ms", "2 threads", "per sec");
    // Name, kinds, polarities, x, y and units of both sides, the radii, the line charges.
    const std::vector<testkit::TConductorSetup> scenes = {
        {"initial capacitor", ekPlate, ekPlate, cpPositive, cpNegative, -100, 100, 0, 0, 100, 100, 12, 12, {}},
        {"cylinder 60 by plate", ekPlate, ekSphere, cpPositive, cpNeutral, -150, 40, 0, 0, 100, 100, 12, 60,
         {{200, 0, -100}}},
        {"plates + 4 charges", ekPlate, ekPlate, cpPositive, cpNegative, -100, 100, 0, 0, 100, 100, 12, 12,
         {{0, 150, 40}, {0, -150, -40}, {-40, 60, 25}, {40, -60, -70}}},
    };
    for (const testkit::TConductorSetup& b : scenes) {
        const TScene scene = SceneOf(b, 0);
        std::vector<double> solves, grids, grids2;
        TConductorSolution solution;
        std::vector<double> values(static_cast<std::size_t>(SheetSize) * SheetSize);
        for (int r = 0; r < reps; ++r) {
            auto start = Clock::now();
            solution = SolveConductors(ConductorProblemOf(scene));
            solves.push_back(SecondsSince(start));
            start = Clock::now();
            ConductorPotentialValues(solution, values.data(), 1);
            grids.push_back(SecondsSince(start));
            start = Clock::now();
            ConductorPotentialValues(solution, values.data(), 2);
            grids2.push_back(SecondsSince(start));
        }
        const auto drag = [&](int threads) {
            std::vector<double> times;
            for (int p = 0; p < positions; ++p) {
                TScene moved = SceneOf(b, p % 2 == 0 ? p / 2 : -(p / 2) - 1);
                TSheet sheet;
                DrawScene(moved, sheet);
                const auto start = Clock::now();
                PaintPreview(TracePreview(moved, threads), sheet);
                times.push_back(SecondsSince(start));
            }
            return Median(times);
        };
        const double one = drag(1), two = drag(2);
        std::printf("%-22s %7zu %9.1f %9.1f %9.1f %11.2f %11.2f %9.0f\n", b.Name.c_str(), solution.Panels.size(),
                    1e3 * Best(solves), 1e3 * Best(grids), 1e3 * Best(grids2), 1e3 * one, 1e3 * two, 1.0 / two);
    }
    return 0;
}
