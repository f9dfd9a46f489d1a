// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of whole runs against the bare field sum.
//
// For each trace mode, one process run
//   - traces a whole run of a fixed scene on a freshly drawn sheet with three
//     pumps: one that does nothing, one that only counts (a call through the
//     interface), and one that does what the window's pump does on the steps
//     where it handles no events (a step counter and, every 16 steps, a
//     steady-clock read against a 1 ms deadline);
//   - replays probe positions recorded from that run through EvaluateField
//     in a tight loop, twice: with independent calls, which the processor
//     may overlap (throughput), and with every probe made to depend on the
//     previous field (latency), the way a run chains its steps through the
//     move;
// and reports the best of a few repetitions of every figure, in processor
// time of the thread, so that a busy machine shows as little as possible. The run's time per step against the
// bare evaluation is what the tracer costs beyond the field sum: pixel
// logic, fault checks, the pump hook and the move itself.
//
//   bench_trace [--quick] [--reps N] [--only plates|spheres|mixed|plates12[,…]] [--lines N]
//
// --quick is --reps 1. --lines N caps the line count of every run at N (the
// lines are then spread as for that count), for profilers that slow a run
// down a hundredfold.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

#include "BenchClock.h"
#include "PeakMemory.h"
#include "Field.h"
#include "Geometry.h"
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

// Processor time of this thread. On a shared machine a run may wait for the
// processor; that time is not the tracer's and does not count here.
double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Keeps every evaluated field alive for the compiler.
volatile long double Sink;

// ---------------------------------------------------------------- pumps

// Only counts: the cost of calling a pump the tracer cannot see through.
// (A TNoEvents pump the compiler may call inline, having guessed its type.)
class TCountingPump final : public IEventPump {
public:
    bool PumpEvents() override
    {
        ++steps_;
        return false;
    }
    uint64_t Steps() const { return steps_; }

private:
    uint64_t steps_ = 0;
};

// What the window's pump does on the steps where it handles no events: count
// the step, and every 16 steps compare the clock with the next pump time.
// When that has passed the window would handle events; here only the next
// deadline is set, and the answer tells the run that handlers may have run.
class TClockPump final : public IEventPump {
public:
    TClockPump() : next_(Clock::now()) {}
    bool PumpEvents() override
    {
        if ((++steps_ & 15u) != 0) return false;
        const Clock::time_point now = Clock::now();
        if (now < next_) return false;
        next_ = now + std::chrono::milliseconds(1);
        return true;
    }
private:
    uint32_t steps_ = 0;
    Clock::time_point next_;
};

// Records the probe of every step (the pump runs after the evaluation and
// before the move, so Probe is where the field was just evaluated). When the
// record is full it keeps every other entry and records half as often, so
// the probes stay spread evenly over the whole run.
class TProbeRecorder final : public IEventPump {
public:
    TProbeRecorder(const TScene& scene, size_t capacity) : scene_(scene), capacity_(capacity)
    {
        probes_.reserve(capacity);
    }
    bool PumpEvents() override
    {
        if (++count_ < stride_) return false;
        count_ = 0;
        if (probes_.size() == capacity_) {
            for (size_t i = 0; 2 * i < probes_.size(); ++i) probes_[i] = probes_[2 * i];
            probes_.resize((probes_.size() + 1) / 2);
            stride_ *= 2;
        }
        probes_.push_back(scene_.Probe);
        return false;
    }
    const std::vector<TModelPoint>& Probes() const { return probes_; }

private:
    const TScene& scene_;
    size_t capacity_;
    std::vector<TModelPoint> probes_;
    uint64_t stride_ = 1;
    uint64_t count_ = 0;
};

// ---------------------------------------------------------------- scenes

struct TBenchScene {
    const char* Name;
    TTraceMode Mode;
    TElectrodeKind Left;
    TElectrodeKind Right;
    int32_t PointCharges = 0;
};

// All: left at -100, +100 units; right at 100, -100 units; the left inner
// face starts the lines; density 1, so 40 lines. "plates12" adds twelve
// point charges of 10 units beside the plates, six of each sign; the
// positive ones add four lines each.
constexpr TBenchScene Scenes[] = {
    {"plates", tmPlates, ekPlate, ekPlate},
    {"spheres", tmSpheres, ekSphere, ekSphere},
    {"mixed", tmMixed, ekPlate, ekSphere},
    {"plates12", tmPlates, ekPlate, ekPlate, 12},
};

// The scene as the Start button hands it to the run operation.
TScene PreparedScene(const TBenchScene& b)
{
    TScene s;
    s.LeftKind = b.Left;
    s.RightKind = b.Right;
    s.Controls.LeftXSliderPosition = 100;  // LeftX = -100
    s.Controls.RightXSliderPosition = 100;  // RightX = 100
    s.Controls.DensityUpDownPosition = 3;       // density 1
    CheckGeometry(s);
    s.StartOption = soLeftInner;
    for (int32_t i = 0; i < b.PointCharges; ++i) {
        TPointCharge& c = s.PointCharges[s.PointChargeCount++];
        c.X = -250 + 100 * (i % 6);  // in two rows above and below the plates
        c.Y = i < 6 ? 260 : -260;
        c.Polarity = i % 2 == 0 ? cpPositive : cpNegative;
        c.Units = 10;
    }
    CheckGeometry(s);
    return s;
}

struct TRunTiming {
    double Seconds = 0.0;
    uint64_t Steps = 0;
    uint64_t Hash = 0;
    int32_t Lines = 0;
};

// One whole run on a freshly drawn sheet; only the run itself is timed.
TRunTiming TimedRun(const TBenchScene& b, IEventPump& pump, int32_t maxLines)
{
    TScene scene = PreparedScene(b);
    TSheet sheet;
    DrawScene(scene, sheet);
    PrepareRun(scene);
    if (maxLines > 0) scene.LineCount = std::min(scene.LineCount, maxLines);

    const double start = ThreadSeconds();
    const TRunOutcome outcome = TraceMode(b.Mode, scene, sheet, pump);
    TRunTiming t;
    t.Seconds = ThreadSeconds() - start;
    if (outcome.Result != rrCompleted) {
        std::fprintf(stderr, "bench_trace: the %s run did not complete (result %d)\n", b.Name,
                     static_cast<int>(outcome.Result));
        std::exit(1);
    }
    t.Steps = outcome.Steps;
    t.Hash = SheetHash(sheet);
    t.Lines = scene.LineIndex;
    return t;
}

// ---------------------------------------------------------------- bare sums

// Independent evaluations at the recorded probes.
__attribute__((noinline)) void ReplayIndependent(TScene& s, TTraceMode mode, const std::vector<TModelPoint>& probes,
                                                 int passes)
{
    for (int pass = 0; pass < passes; ++pass) {
        for (const TModelPoint& p : probes) {
            s.Probe = p;
            EvaluateField(s, mode);
            Sink = s.Field.X;
            Sink = s.Field.Y;
        }
    }
}

// The same probes, each made to depend on the previous field: a finite
// field times zero is zero, but the processor has to wait for it.
__attribute__((noinline)) void ReplayChained(TScene& s, TTraceMode mode, const std::vector<TModelPoint>& probes,
                                             int passes)
{
    for (int pass = 0; pass < passes; ++pass) {
        for (const TModelPoint& p : probes) {
            s.Probe.X = p.X + s.Field.X * 0.0L;
            s.Probe.Y = p.Y + s.Field.Y * 0.0L;
            EvaluateField(s, mode);
            Sink = s.Field.X;
            Sink = s.Field.Y;
        }
    }
}

// Nanoseconds per evaluation, from enough passes to fill about target seconds
// of processor time.
template <class Replay>
double BareNanoseconds(Replay replay, TScene& s, TTraceMode mode, const std::vector<TModelPoint>& probes,
                       double target)
{
    double start = ThreadSeconds();
    replay(s, mode, probes, 1);
    const double once = std::max(ThreadSeconds() - start, 1e-6);
    const int passes = std::max(1, static_cast<int>(target / once));
    start = ThreadSeconds();
    replay(s, mode, probes, passes);
    const double seconds = ThreadSeconds() - start;
    return seconds * 1e9 / (static_cast<double>(passes) * static_cast<double>(probes.size()));
}

// ---------------------------------------------------------------- report

struct TModeFigures {
    const TBenchScene* Scene = nullptr;
    int32_t Lines = 0;
    uint64_t Steps = 0;
    size_t Probes = 0;
    double RunSeconds = std::numeric_limits<double>::infinity();
    double CountRunSeconds = std::numeric_limits<double>::infinity();
    double ClockRunSeconds = std::numeric_limits<double>::infinity();
    double BareIndependentNs = std::numeric_limits<double>::infinity();
    double BareChainedNs = std::numeric_limits<double>::infinity();
    uint64_t Picture = 0;
    bool Reproducible = true;
};

// The one-minute load average, as a note on how busy the machine was.
std::string LoadAverage()
{
    std::string load = "unknown";
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        char text[32] = {};
        if (std::fscanf(f, "%31s", text) == 1) load = text;
        std::fclose(f);
    }
    return load;
}

int Usage()
{
    std::fprintf(stderr, "usage: bench_trace [--quick] [--reps N] [--only plates|spheres|mixed|plates12[,…]] [--lines N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int reps = 3;
    int32_t maxLines = 0;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quick") {
            reps = 1;
        } else if (arg == "--reps" && i + 1 < argc) {
            reps = std::atoi(argv[++i]);
            if (reps < 1) return Usage();
        } else if (arg == "--lines" && i + 1 < argc) {
            maxLines = std::atoi(argv[++i]);
            if (maxLines < 1) return Usage();
        } else if (arg == "--only" && i + 1 < argc) {
            // One scene, or several separated by commas.
            const std::string list = argv[++i];
            for (size_t from = 0; from <= list.size();) {
                const size_t comma = std::min(list.find(',', from), list.size());
                const std::string name = list.substr(from, comma - from);
                bool known = false;
                for (const TBenchScene& b : Scenes) known = known || name == b.Name;
                if (!known) return Usage();
                only.push_back(name);
                from = comma + 1;
            }
        } else {
            return Usage();
        }
    }

    std::vector<TModeFigures> figures;
    const Clock::time_point benchStart = Clock::now();
    for (const TBenchScene& b : Scenes) {
        if (!only.empty() && std::find(only.begin(), only.end(), b.Name) == only.end()) continue;
        TModeFigures f;
        f.Scene = &b;

        // An untimed first run warms the caches and records the probes.
        TScene recordScene;
        TProbeRecorder recorder(recordScene, 4096);
        {
            // The recorder watches the very scene the run works on.
            TScene& s = recordScene;
            s = PreparedScene(b);
            TSheet sheet;
            DrawScene(s, sheet);
            PrepareRun(s);
            if (maxLines > 0) s.LineCount = std::min(s.LineCount, maxLines);
            const TRunOutcome outcome = TraceMode(b.Mode, s, sheet, recorder);
            if (outcome.Result != rrCompleted) {
                std::fprintf(stderr, "bench_trace: the %s run did not complete\n", b.Name);
                return 1;
            }
            f.Steps = outcome.Steps;
            f.Lines = s.LineIndex;
        }
        const std::vector<TModelPoint>& probes = recorder.Probes();
        f.Probes = probes.size();
        // Charges, positions and start flags as the run left them.
        TScene bare = recordScene;
        const double bareTarget = reps > 1 ? 0.1 : 0.05;

        uint64_t hash = 0;
        for (int rep = 0; rep < reps; ++rep) {
            TNoEvents noEvents;
            const TRunTiming plain = TimedRun(b, noEvents, maxLines);
            TCountingPump countingPump;
            const TRunTiming counted = TimedRun(b, countingPump, maxLines);
            TClockPump clockPump;
            const TRunTiming clocked = TimedRun(b, clockPump, maxLines);
            if (rep == 0) hash = f.Picture = plain.Hash;
            for (const TRunTiming* t : {&plain, &counted, &clocked})
                f.Reproducible = f.Reproducible && t->Steps == f.Steps && t->Hash == hash;
            f.Reproducible = f.Reproducible && countingPump.Steps() == f.Steps;
            f.RunSeconds = std::min(f.RunSeconds, plain.Seconds);
            f.CountRunSeconds = std::min(f.CountRunSeconds, counted.Seconds);
            f.ClockRunSeconds = std::min(f.ClockRunSeconds, clocked.Seconds);
            f.BareIndependentNs =
                std::min(f.BareIndependentNs, BareNanoseconds(ReplayIndependent, bare, b.Mode, probes, bareTarget));
            f.BareChainedNs =
                std::min(f.BareChainedNs, BareNanoseconds(ReplayChained, bare, b.Mode, probes, bareTarget));
        }
        figures.push_back(f);
    }
    const double total = SecondsSince(benchStart);

    std::printf("bench_trace: best of %d, build %s, %s; %u cpus, load %s\n", reps, BENCH_BUILD_TYPE,
                maxLines > 0 ? "shortened runs" : "whole runs", std::thread::hardware_concurrency(),
                LoadAverage().c_str());
    std::printf("\nruns on a fresh sheet, processor time, ns per step by pump\n");
    std::printf("%-8s %5s %9s %8s %9s %9s %9s %8s  %-16s\n", "mode", "lines", "steps", "run s", "no-op", "count",
                "clock", "clock-0", "picture");
    for (const TModeFigures& f : figures) {
        const double steps = static_cast<double>(f.Steps);
        const double nsStep = f.RunSeconds * 1e9 / steps;
        const double nsCount = f.CountRunSeconds * 1e9 / steps;
        const double nsClock = f.ClockRunSeconds * 1e9 / steps;
        std::printf("%-8s %5d %9llu %8.3f %9.1f %9.1f %9.1f %+8.1f  %016llx%s\n", f.Scene->Name, f.Lines,
                    static_cast<unsigned long long>(f.Steps), f.RunSeconds, nsStep, nsCount, nsClock,
                    nsClock - nsStep, static_cast<unsigned long long>(f.Picture),
                    f.Reproducible ? "" : "  (runs differ!)");
    }
    std::printf("\nbare EvaluateField at the run's probes, against the no-op run\n");
    std::printf("%-8s %6s %9s %9s %8s %8s %10s %10s\n", "mode", "probes", "indep ns", "chain ns", "ratio i",
                "ratio c", "over i ns", "over c ns");
    for (const TModeFigures& f : figures) {
        const double nsStep = f.RunSeconds * 1e9 / static_cast<double>(f.Steps);
        std::printf("%-8s %6zu %9.1f %9.1f %8.3f %8.3f %10.1f %10.1f\n", f.Scene->Name, f.Probes,
                    f.BareIndependentNs, f.BareChainedNs, nsStep / f.BareIndependentNs, nsStep / f.BareChainedNs,
                    nsStep - f.BareIndependentNs, nsStep - f.BareChainedNs);
    }
    // Per contribution, against the two plates' bare sum: what the point
    // charges' own line groups and sum cost beyond the floor.
    const TModeFigures* floor = nullptr;
    for (const TModeFigures& f : figures)
        if (f.Scene->Mode == tmPlates && f.Scene->PointCharges == 0) floor = &f;
    std::printf("\nper contribution, against the bare chained sum of \"plates\" (the floor)\n");
    std::printf("%-8s %6s %12s %12s %8s\n", "mode", "contr", "run ns/c", "floor ns/c", "ratio");
    for (const TModeFigures& f : figures) {
        const double contributions = ContributionsPerEvaluation(f.Scene->Mode) + f.Scene->PointCharges;
        const double perStep = f.RunSeconds * 1e9 / static_cast<double>(f.Steps) / contributions;
        const double floorNs = floor ? floor->BareChainedNs / ContributionsPerEvaluation(tmPlates)
                                     : f.BareChainedNs / contributions;
        std::printf("%-8s %6.0f %12.3f %12.3f %8.3f\n", f.Scene->Name, contributions, perStep, floorNs,
                    perStep / floorNs);
    }
    std::printf(
        "\nno-op: TNoEvents (the compiler may inline it); count: a pump that only counts, called through\n"
        "the interface; clock: a counter and a steady-clock read against a 1 ms deadline every 16 steps,\n"
        "as the window's pump between two event rounds; clock-0: its cost per step. picture: hash of the\n"
        "traced sheet, the same for every pump; a change that keeps the arithmetic keeps it too.\n"
        "indep: evaluations the processor may overlap; chain: each probe waits for the previous field, as\n"
        "a run's steps wait for the move. ratio = no-op ns/step / bare ns; over = ns/step - bare ns, what a\n"
        "step costs beyond the field sum. All figures are processor time of the thread; %.1f s in all.\n",
        total);
    std::printf("peak resident memory %.1f MiB\n", PeakResidentMiB());
    for (const TModeFigures& f : figures)
        if (!f.Reproducible) {
            std::fprintf(stderr, "bench_trace: the %s runs did not all give the same picture\n", f.Scene->Name);
            return 1;
        }
    return 0;
}
