// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParallelRun.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Field.h"
#include "Geometry.h"
#include "LineRecord.h"
#include "LineStarts.h"
#include "SceneInputs.h"
#include "TraceLine.h"

namespace brovantik {

namespace {

// What bends a line traced ahead and where it starts: a line traced with
// other values is another line.
TInputKey TracedAheadKey(const TScene& s)
{
    return InputKeyOf(s, iuTracedAhead);
}

bool SameBits(Real a, Real b)
{
    return std::memcmp(&a, &b, RealValueBytes) == 0;
}

bool SamePoint(const TModelPoint& a, const TModelPoint& b)
{
    return SameBits(a.X, b.X) && SameBits(a.Y, b.Y);
}

// The lines from one line on, as they start while the inputs stay as
// they are now.
struct TPlan {
    TTraceMode Mode = tmPlates;
    TScene Inputs;
    TInputKey InputsKey;  // TracedAheadKey(Inputs)
    std::shared_ptr<const TStopPixels> Stops;
    int32_t FirstLine = 0;
    std::vector<TModelPoint> Starts;
    std::vector<uint8_t> CarriesPreviousPixel;
    std::vector<std::shared_ptr<TLineRecord>> Records;  // under the pool's lock
    std::size_t NextToTrace = 0;                        // under the pool's lock
    std::atomic<bool> Dropped{false};
    // Lines from here on will not be run (Abort, Clear, Info).
    std::atomic<int32_t> CutFrom{INT32_MAX};
    // Lines up to here need no record: applied, or traced by the run itself.
    std::atomic<int32_t> Unneeded{INT32_MIN};
};

using TRunClock = std::chrono::steady_clock;

// How long the run waits for a worker that makes no progress (descheduled
// on a busy machine) before it traces the line itself: the run's thread
// pumps only in steps, so this bounds what the window waits beyond its own
// pump interval, together with the recovery of the state from the record's
// last checkpoint.
constexpr auto TakeOverAfter = std::chrono::milliseconds(2);

// Where the run waits for the record it follows. The worker tracing that
// record wakes it once the line has gone far enough or ended; otherwise it
// looks again after a while. Woken at every publication instead, or polling,
// the run's thread would take a good part of a core from the workers, for
// a few steps at a time. A wake-up the worker misses (it published as the
// run began to wait) costs no more than that while.
class TFollowedRecord {
public:
    // The run's thread: until the record is finished or has published
    // `steps` steps, or at most MaxWait.
    void WaitFor(const TLineRecord& r, uint64_t steps)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        wanted_.store(steps, std::memory_order_relaxed);
        record_.store(&r);
        wake_.wait_for(lock, MaxWait, [&r, steps] {
            const TLineRecord::TProgress p = r.Progress();
            return p.Finished || p.Steps >= steps;
        });
        record_.store(nullptr, std::memory_order_relaxed);
    }

    // A worker, after publishing r.
    void Published(const TLineRecord& r)
    {
        if (record_.load() != &r) return;
        const TLineRecord::TProgress p = r.Progress();
        if (!p.Finished && p.Steps < wanted_.load(std::memory_order_relaxed)) return;
        { std::lock_guard<std::mutex> lock(mutex_); }
        wake_.notify_one();
    }

    // Far below the window's pump interval, so the run pumps on time.
    static constexpr std::chrono::microseconds MaxWait{200};

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<const TLineRecord*> record_{nullptr};
    std::atomic<uint64_t> wanted_{0};
};

// A worker's niceness above the run's own thread. The run's thread takes
// the window's events between its steps and needs little of a core, but
// when it needs it, it must not queue behind its own workers: on a busy
// machine the scheduler spreads a process's share over its threads, and
// the run's thread would get a ninth of it beside eight workers. Less
// weight for the workers puts the run's thread first; with cores to spare
// it changes nothing.
constexpr int WorkerNiceness = 10;

void GiveWayToTheRun()
{
#if defined(__linux__)
    const auto thread = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, thread);
    if (errno == 0) setpriority(PRIO_PROCESS, thread, std::min(19, nice + WorkerNiceness));
#endif
}

class TTracePool {
public:
    explicit TTracePool(int workers) : lookahead_(static_cast<std::size_t>(2 * workers + 2))
    {
        const TFpuModes modes = TFpuModes::OfThisThread();
        for (int i = 0; i < workers; ++i) threads_.emplace_back([this, modes] {
            modes.SetOnThisThread();
            ClearFaults();
            GiveWayToTheRun();
            Work();
        });
    }
    ~TTracePool()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_.store(true);
            if (plan_) plan_->Dropped.store(true);
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    void Begin(std::shared_ptr<TPlan> plan)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (plan_) plan_->Dropped.store(true);
            plan_ = std::move(plan);
            applied_ = 0;
        }
        wake_.notify_all();
    }

    void Drop(TPlan& plan)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        plan.Dropped.store(true);
        if (plan_.get() == &plan) plan_.reset();
    }

    // The record of the plan's i-th line, once a worker has taken it up;
    // the line before it is applied by now. Null when no worker has taken
    // it up for TakeOverAfter: then it is the run's (claimed), and no
    // worker will.
    std::shared_ptr<TLineRecord> Record(TPlan& plan, std::size_t i, bool& claimed)
    {
        claimed = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (plan_.get() == &plan) applied_ = i;
        }
        wake_.notify_all();
        const TRunClock::time_point since = TRunClock::now();
        for (int spins = 0;; ++spins) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (plan.Records[i]) return plan.Records[i];
                if (plan_.get() != &plan) return nullptr;
                if (spins >= 64 && plan.NextToTrace == i && TRunClock::now() - since >= TakeOverAfter) {
                    plan.NextToTrace = i + 1;
                    claimed = true;
                    return nullptr;
                }
            }
            WaitAWhile(spins);
        }
    }

    // The run traces line `line` of the plan itself from here on: its
    // worker may stop.
    static void TakeOver(TPlan& plan, int32_t line)
    {
        if (plan.Unneeded.load() < line) plan.Unneeded.store(line);
    }

    // For tests (TParallelProbe): until the records of lines i … i + ahead - 1
    // of the plan are finished, as far as the workers look ahead and the
    // run goes.
    void HoldUntilAhead(TPlan& plan, std::size_t i, std::size_t ahead)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (plan_.get() == &plan) applied_ = i;
        }
        wake_.notify_all();
        const std::size_t end = std::min(plan.Starts.size(), i + std::min(ahead, lookahead_ + 1));
        for (std::size_t j = i; j < end && plan.FirstLine + static_cast<int32_t>(j) < plan.CutFrom.load(); ++j) {
            for (int spins = 0;; ++spins) {
                std::shared_ptr<TLineRecord> record;
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    if (plan_.get() != &plan) return;
                    record = plan.Records[j];
                }
                if (record && record->Progress().Finished) break;
                WaitAWhile(spins);
            }
        }
    }

    // An applied record is not needed again.
    void Release(TPlan& plan, std::size_t i)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        plan.Records[i].reset();
    }

    // Until record r (being applied at step n) has step n, or has ended:
    // true. False when the worker has published nothing for TakeOverAfter.
    // The run never spins for the next steps: where steps are cheap (two
    // spheres) it would find some at every look and follow the worker a
    // few steps behind, busy, on a core the workers need once there are as
    // many as cores. It sleeps until the worker is thousands of steps ahead
    // (or MaxWait has passed), so that one wake-up, which costs the worker a
    // system call, applies many steps.
    static constexpr uint64_t FollowBehind = 4096;
    bool Follow(const TLineRecord& r, uint64_t n, TLineRecord::TProgress& p)
    {
        uint64_t seen = p.Steps;
        TRunClock::time_point moved = TRunClock::now();
        while (!p.Finished && p.Steps < n) {
            followed_.WaitFor(r, n - 1 + FollowBehind);
            p = r.Progress();
            const TRunClock::time_point now = TRunClock::now();
            if (p.Steps != seen) {
                seen = p.Steps;
                moved = now;
            } else if (now - moved >= TakeOverAfter) {
                return false;
            }
        }
        return true;
    }

    static void Pause()
    {
#if defined(__x86_64__)
        __builtin_ia32_pause();
#else
        std::this_thread::yield();
#endif
    }

    // A short wait for a worker, far below the window's pump interval.
    static void WaitAWhile(int spins)
    {
        if (spins < 64)
            Pause();
        else
            std::this_thread::sleep_for(std::chrono::microseconds(20));
    }

private:
    void Work()
    {
        for (;;) {
            std::shared_ptr<TPlan> plan;
            std::shared_ptr<TLineRecord> record;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_.load() || HasWork(); });
                if (stopping_.load()) return;
                plan = plan_;
                const std::size_t i = plan->NextToTrace++;
                record = std::make_shared<TLineRecord>();
                record->Line = plan->FirstLine + static_cast<int32_t>(i);
                record->Start = plan->Starts[i];
                plan->Records[i] = record;
            }
            TScene inputs = plan->Inputs;
            inputs.Probe = record->Start;
            inputs.LineIndex = record->Line;
            const int32_t line = record->Line;
            const bool carries = plan->CarriesPreviousPixel[static_cast<std::size_t>(line - plan->FirstLine)] != 0;
            TLineRecord& traced = *record;
            TraceLineRecord(plan->Mode, inputs, carries, *plan->Stops, traced, [this, &plan, &traced, line] {
                followed_.Published(traced);
                return stopping_.load(std::memory_order_relaxed) || plan->Dropped.load(std::memory_order_relaxed) ||
                       line >= plan->CutFrom.load(std::memory_order_relaxed) ||
                       line <= plan->Unneeded.load(std::memory_order_relaxed);
            });
            followed_.Published(traced);
        }
    }

    bool HasWork() const
    {
        if (!plan_ || plan_->Dropped.load()) return false;
        const std::size_t i = plan_->NextToTrace;
        return i < plan_->Starts.size() && i <= applied_ + lookahead_ &&
               plan_->FirstLine + static_cast<int32_t>(i) < plan_->CutFrom.load();
    }

    const std::size_t lookahead_;
    TFollowedRecord followed_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<TPlan> plan_;
    std::size_t applied_ = 0;
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
};

std::shared_ptr<const TStopPixels> CopyStopPixels(const ITraceSurface& stopPixels)
{
    auto copy = std::make_shared<TStopPixels>();
    copy->Free.resize(static_cast<std::size_t>(TStopPixels::Size) * TStopPixels::Size);
    std::size_t i = 0;
    for (int32_t row = 0; row < TStopPixels::Size; ++row)
        for (int32_t column = 0; column < TStopPixels::Size; ++column)
            copy->Free[i++] = stopPixels.IsFreePixel(column, row) ? 1 : 0;
    return copy;
}

// From the line the scene has just placed, all lines to the run's end.
template <TTraceMode Mode>
std::shared_ptr<TPlan> PlanFrom(const TScene& s, TLineStarts<Mode> starts, const ITraceSurface& stopPixels)
{
    auto plan = std::make_shared<TPlan>();
    plan->Mode = Mode;
    plan->Inputs = s;
    plan->InputsKey = TracedAheadKey(s);
    plan->Stops = CopyStopPixels(stopPixels);
    plan->FirstLine = s.LineIndex;
    TScene ahead = s;
    ahead.AbortRun = ahead.FinishRun = false;
    for (;;) {
        plan->Starts.push_back(ahead.Probe);
        plan->CarriesPreviousPixel.push_back(starts.CarriesPreviousPixel() ? 1 : 0);
        starts.Advance(ahead);
        if (!starts.Next(ahead)) break;
        starts.Place(ahead);
    }
    plan->Records.resize(plan->Starts.size());
    ClearFaults();
    return plan;
}

// The state a fault in step n leaves: in the first step of a line the
// values of the last step before it stand, but for the field (and the half
// field, once the move was reached).
void SetFaultState(TScene& s, const TLineState& state, uint64_t n, bool moveReached)
{
    if (n > 1) {
        SetState(s, state);
        return;
    }
    s.Field = state.Field;
    if (moveReached) s.HalfField = state.HalfField;
}

// What became of a line's record.
enum TLineFate {
    lfUsed,        // the line was drawn from it to its end
    lfSpoilt,      // it no longer held: the records ahead are of no use
    lfTakenOver,   // its worker fell behind: the run traced the rest itself
};

// Applies a record to the line the scene has just placed. Returns false on
// a fault (outcome says which).
template <TTraceMode Mode>
bool ApplyLine(TScene& s, ITraceSurface& surface, IEventPump& pump, int32_t& prevColumn, int32_t& prevRow,
               TRunOutcome& outcome, TTracePool& pool, TPlan& plan, const TLineRecord& r, TLineFate& fate,
               const TParallelProbe* probe)
{
    constexpr TModeConstants k = ModeConstants(Mode);
    TScene inputs = plan.Inputs;
    inputs.Probe = r.Start;
    std::size_t e = 0;
    std::size_t g = 0;
    bool cut = false;
    bool changed = false;
    TLineRecord::TProgress p = r.Progress();
    auto finishedAt = [&p, &r](uint64_t n) { return p.Finished && r.EndStep == n; };
    fate = lfUsed;
    const bool forced = probe && probe->TakeOverLine == r.Line;
    for (uint64_t n = 1;; ++n) {
        const bool stalled = !(forced && n == probe->TakeOverStep) && !p.Finished && p.Steps < n &&
                             !pool.Follow(r, n, p);
        if (stalled || (forced && n == probe->TakeOverStep)) {
            // The worker has fallen behind (or a test says so): the run
            // goes on by itself from this step, as the one-thread run; the
            // records ahead still hold.
            TTracePool::TakeOver(plan, r.Line);
            if (n > 1) SetState(s, RecoverLineState(Mode, inputs, r, n - 1, false));
            fate = lfTakenOver;
            return TraceLine<Mode>(s, surface, pump, prevColumn, prevRow, outcome);
        }
        if (p.Finished && n > r.EndStep) {
            // The record was cut before this step: from here the line is
            // the one-thread run's.
            if (n > 1) SetState(s, RecoverLineState(Mode, inputs, r, n - 1, false));
            fate = lfSpoilt;
            return TraceLine<Mode>(s, surface, pump, prevColumn, prevRow, outcome);
        }
        if (finishedAt(n) && r.End == reFieldFault) {
            SetFaultState(s, r.Final, n, false);
            outcome.Result = r.FieldResult;
            return false;
        }
        const bool handlersMayHaveRun = pump.PumpEvents();
        if (handlersMayHaveRun && PendingFaults()) ClearFaults();
        if (!cut && (s.AbortRun || s.FinishRun)) {
            cut = true;
            plan.CutFrom.store(s.LineIndex + 1);
        }
        if (finishedAt(n) && r.End == reMoveFault) {
            SetFaultState(s, r.Final, n, true);
            outcome.Result = MoveFault(r.MoveFlags | (s.GrayScale ? r.EndGrayFlags : 0));
            return false;
        }
        if (g < p.GrayFaults && r.GrayFaults[g].Step == n) {
            const uint16_t flags = r.GrayFaults[g++].Flags;
            if (s.GrayScale) {
                SetFaultState(s, RecoverLineState(Mode, inputs, r, n - 1, true), n, true);
                outcome.Result = MoveFault(flags);
                return false;
            }
        }
        ++outcome.Steps;

        bool diverged = false;
        if (e < p.Events && r.Events[e].Step == n) {
            const TLineEvent& ev = r.Events[e++];
            s.Probe = ev.Probe;
            if (ev.Column != prevColumn || ev.Row != prevRow) {
                if (surface.IsFreePixel(ev.Column, ev.Row)) {
                    s.StopLine = false;
                    int64_t gray = s.GrayScale ? ev.Gray : 0;
                    if (s.Background == bgDark) gray = 255 - gray;
                    surface.PaintPixel(ev.Column, ev.Row, static_cast<uint32_t>(gray) * 0x010101u);
                    diverged = !ev.Free;
                } else {
                    s.StopLine = true;
                    diverged = ev.Free;
                }
            } else {
                // The previous line ended on this pixel: the record took it
                // for a new one, the run does not.
                diverged = !ev.Free;
            }
            prevColumn = ev.Column;
            prevRow = ev.Row;
        }
        // Only a handler changes the inputs, and the line started with the
        // plan's.
        if (handlersMayHaveRun) changed = !(TracedAheadKey(s) == plan.InputsKey);
        if (!diverged && !changed && !s.StopLine && !finishedAt(n)) continue;

        // This step decides: with the exact state after it.
        const bool recordEndsHere = finishedAt(n) && r.End != reCut;
        SetState(s, recordEndsHere ? r.Final : RecoverLineState(Mode, inputs, r, n, false));
        if (s.StopLine || !(s.PathSum <= k.Budget)) return true;
        if (diverged || changed || !recordEndsHere) fate = lfSpoilt;
        return TraceLine<Mode>(s, surface, pump, prevColumn, prevRow, outcome);
    }
}

template <TTraceMode Mode>
TRunOutcome RunParallel(TScene& s, ITraceSurface& surface, const ITraceSurface& stopPixels, IEventPump& pump,
                        int threads, TParallelProbe* probe)
{
    TRunOutcome outcome;
    TLineStarts<Mode> starts = SetUpRunAndItsStarts<Mode>(s);
    if (!BeginFirstLine(s, starts, outcome)) return outcome;
    int32_t prevColumn = 0;
    int32_t prevRow = 0;

    TTracePool pool(threads);
    std::shared_ptr<TPlan> plan;
    for (;;) {
        starts.Place(s);
        if (!starts.CarriesPreviousPixel()) {
            prevColumn = 0;
            prevRow = 0;
        }
        const int32_t line = s.LineIndex;
        auto usable = [&] {
            if (!plan || line < plan->FirstLine) return false;
            const std::size_t i = static_cast<std::size_t>(line - plan->FirstLine);
            return i < plan->Starts.size() && TracedAheadKey(s) == plan->InputsKey && SamePoint(s.Probe, plan->Starts[i]) &&
                   (plan->CarriesPreviousPixel[i] != 0) == starts.CarriesPreviousPixel();
        };
        if (plan && !usable()) {
            if (probe && line >= plan->FirstLine && static_cast<std::size_t>(line - plan->FirstLine) < plan->Starts.size())
                ++probe->Dropped;
            pool.Drop(*plan);
            plan.reset();
        }
        if (!plan) {
            plan = PlanFrom<Mode>(s, starts, stopPixels);
            pool.Begin(plan);
        }
        std::shared_ptr<TLineRecord> record;
        bool claimed = false;
        if (usable()) {
            const std::size_t i = static_cast<std::size_t>(line - plan->FirstLine);
            if (probe && probe->HoldUntilAhead > 0)
                pool.HoldUntilAhead(*plan, i, static_cast<std::size_t>(probe->HoldUntilAhead));
            record = pool.Record(*plan, i, claimed);
        }
        bool ok;
        if (record) {
            TLineFate fate = lfUsed;
            ok = ApplyLine<Mode>(s, surface, pump, prevColumn, prevRow, outcome, pool, *plan, *record, fate, probe);
            pool.Release(*plan, static_cast<std::size_t>(line - plan->FirstLine));
            if (probe) ++(fate == lfUsed ? probe->Used : fate == lfSpoilt ? probe->Dropped : probe->TakenOver);
            if (fate == lfSpoilt) {
                pool.Drop(*plan);
                plan.reset();
            }
        } else {
            if (probe && claimed) ++probe->TakenOver;
            ok = TraceLine<Mode>(s, surface, pump, prevColumn, prevRow, outcome);
        }
        if (!ok) return outcome;
        starts.Advance(s);
        if (!starts.Next(s)) break;
    }
    return outcome;
}

}  // namespace

TRunOutcome TraceParallel(TTraceMode mode, TScene& scene, ITraceSurface& surface, const ITraceSurface& stopPixels,
                          IEventPump& pump, int threads, TParallelProbe* probe)
{
    if (threads <= 1) return TraceMode(mode, scene, surface, pump);
    switch (mode) {
    case tmPlates: return RunParallel<tmPlates>(scene, surface, stopPixels, pump, threads, probe);
    case tmSpheres: return RunParallel<tmSpheres>(scene, surface, stopPixels, pump, threads, probe);
    case tmMixed: break;
    }
    return RunParallel<tmMixed>(scene, surface, stopPixels, pump, threads, probe);
}

int AllCores()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

}  // namespace brovantik
