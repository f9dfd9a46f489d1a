// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the equipotential lines of a whole sheet against a plain loop.
//
// For a plate, a sphere and a mixed scene, one process run measures
//   - the plain loop: the potential at every pixel centre summed over every
//     single charge, on one core (the reference of the tests);
//   - the potential by prefix sums, on one thread and on two;
//   - the contour lines of that potential (marching squares, joined);
//   - the whole: potential on two threads and contour lines, what the
//     window waits for when an electrode moves (the target is 50 ms);
// in wall-clock milliseconds, the best of a few repetitions (the plain loop
// once), with the ratios against the plain loop and the largest relative
// difference between the two potentials.
//
//   bench_equipotentials [--reps N]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "BenchClock.h"
#include "Equipotentials.h"
#include "Geometry.h"
#include "PeakMemory.h"
#include "Sheet.h"
#include "StartRules.h"

using namespace brovantik;

namespace {

using bench::Clock;

double MillisecondsOf(const std::function<void()>& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double BestOf(int reps, const std::function<void()>& work)
{
    double best = 1e300;
    for (int i = 0; i < reps; ++i) best = std::min(best, MillisecondsOf(work));
    return best;
}

struct TBenchScene {
    const char* Name;
    void (*Setup)(TScene&);
};

const TBenchScene Scenes[] = {
    {"plates", [](TScene&) {}},
    {"spheres", [](TScene& s) { s.LeftKind = s.RightKind = ekSphere; }},
    {"mixed", [](TScene& s) { s.RightKind = ekSphere; }},
};

}  // namespace

int main(int argc, char** argv)
{
    int reps = 10;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--reps" && i + 1 < argc) {
            reps = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_equipotentials [--reps N]\n");
            return 2;
        }
    }
    std::printf("bench_equipotentials: best of %d, build %s, %u cpus, wall-clock ms for the whole %d x %d sheet\n",
                reps, BENCH_BUILD_TYPE, std::thread::hardware_concurrency(), SheetSize, SheetSize);
    std::printf("%-8s %9s %9s %9s %9s %9s %8s %8s %9s %6s %10s\n", "scene", "plain", "1 thread", "2 threads",
                "contours", "whole", "ratio 1", "ratio 2", "max rel", "lines", "2 vs 1");
    bool allWithinTarget = true;
    for (const TBenchScene& b : Scenes) {
        TScene scene;
        b.Setup(scene);
        CheckGeometry(scene);
        PrepareRun(scene);
        const TChargeLayout charges = ChargeLayoutOf(scene);
        const TPotentialKey key = PotentialKeyOf(scene);

        TPotentialGrid plain;
        const double plainMs = MillisecondsOf([&] { ComputePotentialGridDirect(charges, plain); });
        TPotentialGrid one;
        TPotentialGrid two;
        const double oneMs = BestOf(reps, [&] { ComputePotentialGrid(charges, key, one, 1); });
        const double twoMs = BestOf(reps, [&] { ComputePotentialGrid(charges, key, two, 2); });
        TEquipotentials lines;
        const double contourMs = BestOf(reps, [&] { lines = ContourLines(two); });
        TPotentialGrid whole;
        const double wholeMs = BestOf(reps, [&] {
            ComputePotentialGrid(charges, key, whole, 2);
            lines = ContourLines(whole);
        });

        double worst = 0.0;
        for (size_t i = 0; i < plain.Values.size(); ++i) {
            if (two.Blocked[i]) continue;
            worst = std::max(worst, std::abs(two.Values[i] - plain.Values[i]) / std::max(1.0, std::abs(plain.Values[i])));
        }
        allWithinTarget = allWithinTarget && wholeMs <= 50.0;
        std::printf("%-8s %9.1f %9.2f %9.2f %9.2f %9.2f %8.0f %8.0f %9.1e %6zu %10s\n", b.Name, plainMs, oneMs, twoMs,
                    contourMs, wholeMs, plainMs / oneMs, plainMs / twoMs, worst, lines.Lines.size(),
                    one.Values == two.Values ? "same" : "DIFFER");
        if (!(one.Values == two.Values)) return 1;
    }
    std::printf("ratio 1/2: the plain loop's time over the prefix sums' on 1/2 threads; whole = potential on 2 "
                "threads + contour lines, target 50 ms: %s\n",
                allWithinTarget ? "met" : "MISSED");
    std::printf("peak resident memory %.1f MiB\n", PeakResidentMiB());
    return 0;
}
