// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs on one thread against runs whose lines are traced ahead on
// 2, 4, 8 and all cores, in one process, so that every ratio sees the same
// machine: first on their own, then beside busy loops that spin on the same
// cores (as a machine busy with other work). Wall-clock time of the run
// (the workers' time is the point), the best of a few repetitions, each
// thread count in turn within a repetition; every run's picture and result
// must equal the one-thread run's. A ratio above what the run should reach
// on N free cores (1.05 / N + 0.03, on the initial scene's 41 lines
// 1.05 / N + 0.08) is marked; the exit status says only whether every
// picture was the one-thread run's.
//
// Where the time goes, for the most threads on their own: how much of the
// run the run's own thread was busy (applying records, painting, waiting
// for the workers in the kernel, tracing the lines it took over from a
// worker that fell behind), the workers' processor time against the
// one-thread run's, and what became of the lines' records.
//
//   bench_parallel [--quick] [--reps N] [--only NAME] [--loops N]
//
// Pin it to a set of cores with taskset to measure beside other work: the
// header names the cores it may use and the machine's load.
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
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
    // The goal on N cores is 1.05 / N + Slack; none below 0.
    double Slack;
};

void Position(TScene& s, int32_t leftX, int32_t leftY, int32_t rightX, int32_t rightY)
{
    s.Controls.LeftXSliderPosition = leftX + 200;
    s.Controls.RightXSliderPosition = rightX;
    s.Controls.LeftYSliderPosition = -leftY;
    s.Controls.RightYSliderPosition = -rightY;
}

const TBenchScene Scenes[] = {
    {"initial", [](TScene&) {}, 0.08},
    {"plates_density_4", [](TScene& s) { s.Controls.DensityUpDownPosition = 6; }, 0.03},
    {"spheres_density_4",
     [](TScene& s) {
         s.LeftKind = s.RightKind = ekSphere;
         s.Controls.DensityUpDownPosition = 6;
     },
     0.03},
    {"mixed",
     [](TScene& s) {
         s.RightKind = ekSphere;
         s.Controls.DensityUpDownPosition = 4;
     },
     -1},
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
     },
     0.03},
    // Eight lines around the left sphere; the third starts 1e-15 from the
    // negative sphere, whose grey level cannot be rounded.
    {"faulting",
     [](TScene& s) {
         s.LeftKind = s.RightKind = ekSphere;
         s.Controls.DensityUpDownPosition = 1;
         s.Controls.LeftChargeSliderPosition = 80;
         Position(s, -13, 0, 0, 0);
     },
     -1},
};

struct TTimedRun {
    double Seconds = 0.0;
    double OwnCpuSeconds = 0.0;      // the run's own thread
    double ProcessCpuSeconds = 0.0;  // every thread of the process
    TRunResult Result = rrCompleted;
    int32_t LineIndex = 0;
    uint64_t Steps = 0;
    uint64_t Hash = 0;
    TParallelProbe Probe;
};

double CpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

TTimedRun TimedRun(const TBenchScene& b, int threads)
{
    TScene scene;
    b.SetUp(scene);
    CheckGeometry(scene);
    TSheet sheet;
    DrawScene(scene, sheet);
    PrepareRun(scene);
    TNoEvents noEvents;
    TTimedRun t;
    const double own = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const auto start = Clock::now();
    const TRunOutcome outcome =
        TraceParallel(ModeForKinds(scene), scene, sheet, sheet, noEvents, threads, threads > 1 ? &t.Probe : nullptr);
    t.Seconds = SecondsSince(start);
    t.OwnCpuSeconds = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - own;
    t.ProcessCpuSeconds = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process;
    t.Result = outcome.Result;
    t.LineIndex = scene.LineIndex;
    t.Steps = outcome.Steps;
    t.Hash = SheetHash(sheet);
    return t;
}

// Threads that spin on the process's cores until destroyed: other work on
// the same machine.
class TBusyLoops {
public:
    explicit TBusyLoops(int n)
    {
        for (int i = 0; i < n; ++i)
            loops_.emplace_back([this] {
                while (!stop_.load(std::memory_order_relaxed)) spins_.fetch_add(1, std::memory_order_relaxed);
            });
    }
    ~TBusyLoops()
    {
        stop_.store(true);
        for (std::thread& t : loops_) t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<uint64_t> spins_{0};
    std::vector<std::thread> loops_;
};

struct TOptions {
    int Reps = 3;
    std::string Only;
    int Loops = 2;
};

int Usage()
{
    std::fprintf(stderr, "usage: bench_parallel [--quick] [--reps N] [--only NAME] [--loops N]\n");
    return 2;
}

double Goal(const TBenchScene& b, int threads)
{
    return 1.05 / threads + b.Slack;
}

// One table: every scene on every thread count. False when a picture
// differs from the one-thread run's.
bool Table(const TOptions& o, const std::vector<int>& counts, bool ownCores)
{
    std::printf("%-18s %6s %7s %9s", "scene", "lines", "result", "1 thr s");
    for (std::size_t c = 1; c < counts.size(); ++c) std::printf("   %2d thr", counts[c]);
    std::printf("   (time against one thread)\n");
    bool allSame = true;
    std::vector<std::string> costs;
    for (const TBenchScene& b : Scenes) {
        if (!o.Only.empty() && o.Only != b.Name) continue;
        std::vector<TTimedRun> best(counts.size());
        for (auto& t : best) t.Seconds = 1e30;
        TTimedRun reference;
        for (int r = 0; r < o.Reps; ++r) {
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
        for (std::size_t c = 1; c < counts.size(); ++c) {
            const double ratio = best[c].Seconds / best[0].Seconds;
            const bool missed = b.Slack >= 0 && ownCores && ratio > Goal(b, counts[c]);
            std::printf("   %6.3f%s", ratio, missed ? ">" : " ");
        }
        std::printf("\n");
        const TTimedRun& most = best.back();
        char line[256];
        std::snprintf(line, sizeof line,
                      "%-18s %2d threads: own thread busy %5.1f %% of the run, workers' cpu %5.2f x one thread's, "
                      "lines from records %llu, dropped %llu, taken over %llu\n",
                      b.Name, counts.back(), 100.0 * most.OwnCpuSeconds / most.Seconds,
                      (most.ProcessCpuSeconds - most.OwnCpuSeconds) / best[0].ProcessCpuSeconds,
                      static_cast<unsigned long long>(most.Probe.Used),
                      static_cast<unsigned long long>(most.Probe.Dropped),
                      static_cast<unsigned long long>(most.Probe.TakenOver));
        costs.push_back(line);
    }
    if (ownCores) {
        for (const double slack : {0.03, 0.08}) {
            std::printf("goal 1.05/N + %.2f%-*s", slack, 25, slack == 0.03 ? "" : " (initial)");
            for (std::size_t c = 1; c < counts.size(); ++c) std::printf("   %6.3f ", 1.05 / counts[c] + slack);
            std::printf("\n");
        }
        std::printf("(> marks a ratio above its scene's goal)\n");
        for (const std::string& line : costs) std::fputs(line.c_str(), stdout);
    }
    return allSame;
}

}  // namespace

int main(int argc, char** argv)
{
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) o.Reps = 1;
        else if (std::strcmp(argv[i], "--reps") == 0 && i + 1 < argc) o.Reps = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) o.Only = argv[++i];
        else if (std::strcmp(argv[i], "--loops") == 0 && i + 1 < argc) o.Loops = std::max(0, std::atoi(argv[++i]));
        else return Usage();
    }
    std::vector<int> counts = {1, 2, 4, 8};
    const int all = AllCores();
    if (std::find(counts.begin(), counts.end(), all) == counts.end()) counts.push_back(all);

    cpu_set_t set;
    CPU_ZERO(&set);
    const int usable = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : all;
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("bench_parallel: best of %d, build %s, %d cores, %d of them for this process, load %.2f %.2f %.2f\n",
                o.Reps, BENCH_BUILD_TYPE, all, usable, load[0], load[1], load[2]);
    std::printf("on their own:\n");
    bool allSame = Table(o, counts, true);
    if (o.Loops > 0) {
        std::printf("beside %d busy loop%s on the same cores:\n", o.Loops, o.Loops == 1 ? "" : "s");
        TBusyLoops loops(o.Loops);
        allSame = Table(o, counts, false) && allSame;
    }
    return allSame ? 0 : 1;
}
