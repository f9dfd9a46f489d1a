// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConductorLines.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "LineRecord.h"
#include "LineSources.h"
#include "ParallelRun.h"
#include "Seeding.h"

namespace brovantik {

namespace {

// The plates' step constant of the point-charge model: 0.5 c^2 = 0.08
// pixels a step.
constexpr double StepConstant = 0.4;

// Sheet x is rounded to the nearest whole pixel (ties to even under the default rounding mode) and
// shifted so that x = 0 falls on column 340: x = -2.6 gives -3 and so column 337.
int32_t PixelColumn(double x) { return static_cast<int32_t>(std::lrint(x)) + 340; }
// Rows count downward while y counts upward: y = 10.4 rounds to 10 and gives row 330.
int32_t PixelRow(double y) { return 340 - static_cast<int32_t>(std::lrint(y)); }

// Bodies are tried in their order, so where two pictures overlap the lower index wins; -1 means no
// conductor's picture holds the pixel.
int32_t BodyOfPixel(const TConductorSolution& s, int32_t column, int32_t row)
{
    for (std::size_t i = 0; i < s.Problem.Bodies.size(); ++i)
        if (PixelInBody(s.Problem.Bodies[i], column, row)) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

// Only panels of this body whose solved density is above zero add their charge, so a body with no
// positive panel gives 0 even when its net charge is positive.
double PositiveCharge(const TConductorSolution& s, int32_t body)
{
    double sum = 0.0;
    for (std::size_t j = 0; j < s.Panels.size(); ++j)
        if (s.Panels[j].Body == body && s.Density[j] > 0.0) sum += PanelCharge(s, j);
    return sum;
}

// Rounds 0.4 density charge / ChargePerUnit to the nearest integer, so 100 units at density 1 give
// 40 lines; a negative charge gives zero or fewer lines, which the callers treat as none.
int32_t LinesForCharge(double charge, double density)
{
    return static_cast<int32_t>(std::lrint(0.4 * density * charge / ChargePerUnit));
}

// Walks the body's positive panels in outline order, with before holding the positive charge of
// the panels already passed. Line k's target is the middle of its share: positive 10 and 4 lines
// give targets 1.25, 3.75, 6.25 and 8.75. A first panel of charge 3 takes 1.25 at 1.25 / 3 of its
// length, and breaks at 3.75 so that target is placed on a later panel.
void AddBodyLineStartPoints(const TConductorSolution& s, int32_t body, int32_t lines, std::vector<TVec2>& points)
{
    const double positive = PositiveCharge(s, body);
    // No lines, or a positive charge that is zero or NaN, adds no point, so the division by
    // positive below never sees zero.
    if (lines < 1 || !(positive > 0.0)) return;
    int32_t k = 0;
    double before = 0.0;
    for (std::size_t j = 0; j < s.Panels.size() && k < lines; ++j) {
        const TLinePanel& p = s.Panels[j];
        if (p.Body != body || s.Density[j] <= 0.0) continue;
        const double charge = PanelCharge(s, j);
        for (; k < lines; ++k) {
            const double target = (k + 0.5) * positive / lines;
            if (target > before + charge) break;
            const double along = (target - before) / charge;
            points.push_back(p.A + along * (p.B - p.A) + LineStartOffset * p.Normal);
        }
        before += charge;
    }
}

namespace {

// Starts from a body carry its index and -1 for the line charge.
void AddBodyStarts(const TConductorSolution& s, int32_t body, int32_t lines, std::vector<TConductorLineStart>& starts)
{
    std::vector<TVec2> points;
    AddBodyLineStartPoints(s, body, lines, points);
    for (const TVec2& at : points) starts.push_back({at, body, -1});
}

}  // namespace

// Only bodies with a nonzero set charge send lines here, and each sends from its positive surface
// charge even when its net charge is negative; neutral bodies send theirs later, in
// TraceConductorLines.
std::vector<TConductorLineStart> ConductorLineStarts(const TConductorSolution& s, double density)
{
    std::vector<TConductorLineStart> starts;
    for (int32_t body = 0; body < static_cast<int32_t>(s.Problem.Bodies.size()); ++body)
        if (s.Problem.Bodies[body].Charge != 0.0)
            AddBodyStarts(s, body, LinesForCharge(PositiveCharge(s, body), density), starts);
    for (int32_t i = 0; i < static_cast<int32_t>(s.Problem.Lines.size()); ++i) {
        const TLineCharge& l = s.Problem.Lines[i];
        // Line charges of zero or negative lambda send no line.
        if (l.Lambda <= 0.0) continue;
        const int32_t lines = LinesForCharge(l.Lambda, density);
        for (int32_t k = 0; k < lines; ++k) {
            // With theta 0 the start lies straight below the charge, and with pi/2 it lies to its
            // right, PointChargeStartRadius from its centre.
            const double theta = CircleStartAngle(k, lines);
            starts.push_back({{static_cast<double>(PointChargeStartRadius * std::sin(theta)) + l.At.X,
                               l.At.Y - static_cast<double>(PointChargeStartRadius * std::cos(theta))},
                              -1, i});
        }
    }
    return starts;
}

namespace {

// Where a step left a line, as the scene keeps it.
struct TStepState {
    // Field is the full field at the point the step left, Half is that field halved, and StepParam
    // is the step's h.
    TVec2 Probe, Field, Half;
    double StepParam = 0.0;
};

// lfBudget stays the default, so a line that runs out of steps or stays too long in one pixel
// reports it.
enum TLineFinish { lfInside, lfNoField, lfPixel, lfBudget, lfCancelled };

// A newly reached pixel of a line traced ahead.
struct TPixelEvent {
    uint64_t Step = 0;  // counted from 1 within the line
    int32_t Column = 0, Row = 0;
    int32_t Body = -1;  // the conductor whose picture holds the pixel
    uint8_t Gray = 0;   // with shading on, on a light background
    bool Free = false;  // as the copy of the stop pixels read
    TStepState State;   // after the step
};

// Events holds only the newly reached pixels; Steps and Last count and hold the moves actually
// made, and they are set after each move.
struct TTracedLine {
    std::vector<TPixelEvent> Events;
    uint64_t Steps = 0;
    TLineFinish Finish = lfBudget;
    TStepState Last;
    int32_t InsideBody = -1;  // for lfInside: the body the probe stepped into
    TVec2 InsideAt;
};

// One step's arithmetic, the same on every thread: false when the line
// ends before moving (inside a conductor, or no field to follow).
bool Advance(const TConductorSolution& solution, TStepState& st, double& m, TTracedLine& line)
{
    // The probe is tested before the field is computed, so a step that landed inside a conductor
    // ends the line on the following call without moving it.
    const int32_t inside = BodyAt(solution, st.Probe);
    if (inside >= 0) {
        line.Finish = lfInside;
        line.InsideBody = inside;
        line.InsideAt = st.Probe;
        return false;
    }
    const TVec2 field = ConductorField(solution, st.Probe);
    const double hx = field.X / 2.0, hy = field.Y / 2.0;
    m = std::sqrt(hx * hx + hy * hy);
    // A zero, NaN or infinite field strength ends the line.
    if (!(m > 0.0) || !std::isfinite(m)) {
        line.Finish = lfNoField;
        return false;
    }
    // The move is (E/4) h^2 = 0.04 E / m with m = |E| / 2, that is 0.08 E / |E|, so every step is
    // 0.08 pixels long whatever the field's strength. The products are grouped the same way on
    // every thread so the bits agree.
    const double h = StepConstant / std::sqrt(m);
    st.Probe = {((hx * 0.5) * h) * h + st.Probe.X, ((hy * 0.5) * h) * h + st.Probe.Y};
    st.Field = field;
    st.Half = {hx, hy};
    st.StepParam = h;
    return true;
}

// m = 0.5 gives 175, and m from about 1.594 upward gives black (0); m is never negative here, so
// the value never exceeds 255.
uint8_t RawGray(double m) { return static_cast<uint8_t>(std::max<int64_t>(0, std::llrint(255.0 - m * 160.0))); }

// Traces a line from its start on the copy of the stop pixels, as far as
// the one-thread run would go without the user acting.
void TraceAhead(const TConductorSolution& solution, const TStopPixels& stops, TVec2 start,
                const std::atomic<bool>& cancelled, TTracedLine& line)
{
    TStepState st;
    st.Probe = start;
    int32_t prevColumn = 0, prevRow = 0;
    uint64_t sincePixel = 0;
    for (uint64_t step = 0; step < MaxStepsPerLine; ++step) {
        // Ending here leaves Finish at lfBudget.
        if (sincePixel >= MaxStepsInOnePixel) break;
        // Cancellation is checked only once every 4096 steps, so a cancelled line stops within
        // that many steps.
        if ((step & 4095) == 4095 && cancelled.load(std::memory_order_relaxed)) {
            line.Finish = lfCancelled;
            break;
        }
        double m = 0.0;
        if (!Advance(solution, st, m, line)) break;
        line.Steps = step + 1;
        line.Last = st;
        const int32_t column = PixelColumn(st.Probe.X), row = PixelRow(st.Probe.Y);
        ++sincePixel;
        if (column != prevColumn || row != prevRow) {
            sincePixel = 0;
            TPixelEvent e{step + 1, column, row, BodyOfPixel(solution, column, row), RawGray(m),
                          stops.IsFree(column, row), st};
            line.Events.push_back(e);
            // The pixel that stops the line is still recorded, so the drawing thread can check it
            // against the live sheet and go on when the sheet has freed it.
            if (e.Body >= 0 || !e.Free) {
                line.Finish = lfPixel;
                break;
            }
        }
        prevColumn = column;
        prevRow = row;
    }
}

// The lines of one batch, traced ahead on worker threads in their order
// and handed to the run one by one.
class TLinesAhead {
public:
    // solution, stops and starts are kept by reference, so they must outlive this object. With one
    // thread or no starts, no worker is made and Line traces on the calling thread.
    TLinesAhead(const TConductorSolution& solution, const TStopPixels& stops,
                const std::vector<TConductorLineStart>& starts, int threads)
        : solution_(solution), stops_(stops), starts_(starts), lines_(starts.size()), done_(starts.size())
    {
        // Each flag is set explicitly, since the vector's atomics start uninitialised.
        for (auto& d : done_) d.store(false);
        if (threads <= 1) return;
        const int count = std::min<int>(threads, static_cast<int>(starts.size()));
        for (int t = 0; t < count; ++t) workers_.emplace_back([this] { Work(); });
    }
    ~TLinesAhead()
    {
        // Cancelling first makes any worker still tracing stop within 4096 steps and take no
        // further line, so the joins cannot wait for a whole batch.
        cancelled_.store(true);
        for (std::thread& w : workers_) w.join();
    }
    TLinesAhead(const TLinesAhead&) = delete;
    TLinesAhead& operator=(const TLinesAhead&) = delete;

    // Line k, once it is traced (on this thread when there are no workers).
    const TTracedLine& Line(std::size_t k)
    {
        if (workers_.empty()) {
            TraceAhead(solution_, stops_, starts_[k].At, cancelled_, lines_[k]);
            return lines_[k];
        }
        // The flag is stored under the same mutex, so a notify that comes between the check and
        // the wait is not lost.
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [&] { return done_[k].load(); });
        return lines_[k];
    }

private:
    void Work()
    {
        for (;;) {
            // Indices are handed out in rising order, so the lines the drawing thread needs first
            // are traced first.
            const std::size_t k = next_.fetch_add(1);
            if (k >= starts_.size() || cancelled_.load()) return;
            TraceAhead(solution_, stops_, starts_[k].At, cancelled_, lines_[k]);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                done_[k].store(true);
            }
            // Every waiter is woken, since each one waits for one particular line.
            ready_.notify_all();
        }
    }

    const TConductorSolution& solution_;
    const TStopPixels& stops_;
    const std::vector<TConductorLineStart>& starts_;
    std::vector<TTracedLine> lines_;
    std::vector<std::atomic<bool>> done_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<std::thread> workers_;
};

struct TLineTrace {
    const TConductorSolution& Solution;
    TScene& Scene;
    ITraceSurface& Surface;
    IEventPump& Pump;
    TRunOutcome& Outcome;
    std::vector<TConductorLineEnd>* Ends;
    const TStopPixels& Stops;
    int Threads = 1;
    // Indexed by EndBody; it sizes the lines a neutral body passes on.
    std::vector<int32_t> Arrivals;  // lines ended on each body so far

    // False once the run is to end.
    bool Trace(const std::vector<TConductorLineStart>& starts);

private:
    // The scene always shows the state after the last step that was drawn or recovered.
    void Keep(const TStepState& st)
    {
        Scene.Field = {st.Field.X, st.Field.Y};
        Scene.HalfField = {st.Half.X, st.Half.Y};
        Scene.StepParam = st.StepParam;
        Scene.Probe = {st.Probe.X, st.Probe.Y};
    }
    // Without shading the line is black (0), and on a dark background it becomes white (255). The
    // grey is packed into three equal bytes, so 175 becomes 0xAFAFAF.
    uint32_t Shade(uint8_t raw) const
    {
        uint32_t gray = Scene.GrayScale ? raw : 0;
        if (Scene.Background == bgDark) gray = 255 - gray;
        return gray * 0x010101u;
    }
    // Goes on with a line on this thread from a step where the sheet read
    // otherwise than the copy the line was traced ahead on.
    void GoOn(TStepState st, uint64_t step, int32_t prevColumn, int32_t prevRow, TConductorLineEnd& end);
};

// step is the event's step count, so the moves made here and the moves made ahead together stay
// within MaxStepsPerLine. sincePixel restarts at 0 as it would after any new pixel.
void TLineTrace::GoOn(TStepState st, uint64_t step, int32_t prevColumn, int32_t prevRow, TConductorLineEnd& end)
{
    TScene& s = Scene;
    TTracedLine scratch;
    uint64_t sincePixel = 0;
    for (; step < MaxStepsPerLine; ++step) {
        if (sincePixel >= MaxStepsInOnePixel) return;
        double m = 0.0;
        const bool moved = Advance(Solution, st, m, scratch);
        // Entering a conductor ends the line before events are pumped, as in TraceAhead, where
        // that step also counts no move.
        if (!moved && scratch.Finish == lfInside) {
            end = {end.Start, end.StartBody, scratch.InsideBody, PixelColumn(st.Probe.X), PixelRow(st.Probe.Y), true, end.Steps};
            return;
        }
        Pump.PumpEvents();
        // A step without field still pumps once, as the replay in Trace does for lfNoField.
        if (!moved) return;
        Keep(st);
        ++Outcome.Steps;
        ++end.Steps;
        const int32_t column = PixelColumn(st.Probe.X), row = PixelRow(st.Probe.Y);
        ++sincePixel;
        if (column != prevColumn || row != prevRow) {
            sincePixel = 0;
            const int32_t body = BodyOfPixel(Solution, column, row);
            // The live sheet is read here, not the copy.
            if (body >= 0 || !Surface.IsFreePixel(column, row)) {
                end = {end.Start, end.StartBody, body, column, row, true, end.Steps};
                return;
            }
            Surface.PaintPixel(column, row, Shade(RawGray(m)));
        }
        prevColumn = column;
        prevRow = row;
        // A stop or abort ends the line after the step it came in.
        if (s.StopLine || s.AbortRun) return;
    }
}

bool TLineTrace::Trace(const std::vector<TConductorLineStart>& starts)
{
    TScene& s = Scene;
    TLinesAhead ahead(Solution, Stops, starts, Threads);
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const TConductorLineStart& start = starts[k];
        // LineIndex counts up across batches, and StopLine is cleared for each new line.
        s.LineIndex = s.LineIndex + 1;
        TConductorLineEnd end;
        end.Start = start.At;
        end.StartBody = start.Body;
        s.StopLine = false;
        const TTracedLine& line = ahead.Line(k);
        std::size_t next = 0;
        bool finished = false;  // the line's end is decided
        // The state after the last pixel drawn, to recover the state of
        // any later step should the user stop the line there.
        TStepState known;
        known.Probe = start.At;
        uint64_t knownStep = 0;
        // The traced line is replayed step by step, pumping events and counting each step, so
        // event handling keeps the cadence of a one-thread run.
        for (uint64_t step = 1; step <= line.Steps && !finished; ++step) {
            Pump.PumpEvents();
            ++Outcome.Steps;
            end.Steps = step;
            if (next < line.Events.size() && line.Events[next].Step == step) {
                const TPixelEvent& e = line.Events[next++];
                Keep(e.State);
                known = e.State;
                knownStep = step;
                finished = true;
                if (e.Body >= 0) {
                    end = {start.At, start.Body, e.Body, e.Column, e.Row, true, end.Steps};
                } else if (!Surface.IsFreePixel(e.Column, e.Row)) {
                    end = {start.At, start.Body, -1, e.Column, e.Row, true, end.Steps};
                } else {
                    Surface.PaintPixel(e.Column, e.Row, Shade(e.Gray));
                    // The sheet has freed a pixel the copy held: the line
                    // goes on from here as the one-thread run would.
                    if (!e.Free && !(s.StopLine || s.AbortRun)) GoOn(e.State, step, e.Column, e.Row, end);
                    // A pixel the copy read as free lets the replay go on. Otherwise the line is
                    // done, whether or not GoOn continued it.
                    finished = !e.Free;
                }
                if (finished) break;
            }
            // Only states at pixel events are stored, so the state at a stop is recovered by
            // redoing the steps from the last one: a last pixel at step 120 and a stop at step 125
            // take 5 Advance calls.
            if (s.StopLine || s.AbortRun) {
                TTracedLine scratch;
                double m = 0.0;
                for (; knownStep < step; ++knownStep) Advance(Solution, known, m, scratch);
                Keep(known);
                finished = true;
            }
        }
        // Reached when the traced steps ran out before a pixel ended the line.
        if (!finished) {
            if (line.Steps > 0) Keep(line.Last);
            if (line.Finish == lfInside)
                end = {start.At, start.Body, line.InsideBody, PixelColumn(line.InsideAt.X), PixelRow(line.InsideAt.Y),
                       true, end.Steps};
            else if (line.Finish == lfNoField)
                Pump.PumpEvents();
        }
        if (end.EndBody >= 0) ++Arrivals[end.EndBody];
        if (Ends) Ends->push_back(end);
        // AbortRun or FinishRun ends the whole run after the current line is recorded.
        if (s.AbortRun || s.FinishRun) return false;
    }
    return true;
}

TStopPixels StopPixelsOf(const ITraceSurface& surface)
{
    TStopPixels stops;
    // The copy is kept row-major, at row * Size + column, and is taken before any line of the run
    // is drawn.
    stops.Free.resize(static_cast<std::size_t>(TStopPixels::Size) * TStopPixels::Size);
    for (int32_t row = 0; row < TStopPixels::Size; ++row)
        for (int32_t column = 0; column < TStopPixels::Size; ++column)
            stops.Free[static_cast<std::size_t>(row) * TStopPixels::Size + column] = surface.IsFreePixel(column, row);
    return stops;
}

}  // namespace

TRunOutcome TraceConductorLines(const TConductorSolution& solution, TScene& s, ITraceSurface& surface,
                                IEventPump& pump, std::vector<TConductorLineEnd>* ends, int threads)
{
    TRunOutcome outcome;
    const std::vector<TConductorLineStart> starts = ConductorLineStarts(solution, s.Density);
    const int32_t bodies = static_cast<int32_t>(solution.Problem.Bodies.size());
    bool neutralBody = false;
    // A body counts as neutral only when its set charge is exactly 0.
    for (const TConductorBody& b : solution.Problem.Bodies) neutralBody = neutralBody || b.Charge == 0.0;
    s.LineCount = static_cast<int32_t>(starts.size());
    s.LineIndex = 0;
    // No start means the run is refused, even when a neutral body exists.
    if (starts.empty()) {
        outcome.Result = rrRefused;
        return outcome;
    }
    const TStopPixels stops = StopPixelsOf(surface);
    TLineTrace trace{solution, s, surface, pump, outcome, ends, stops, threads, std::vector<int32_t>(bodies, 0)};
    if (!trace.Trace(starts) || !neutralBody) return outcome;
    // A neutral body passes on every line that ended on it: as many leave
    // where its charge is positive, spaced by equal flux.
    for (int32_t body = 0; body < bodies; ++body) {
        if (solution.Problem.Bodies[body].Charge != 0.0) continue;
        std::vector<TConductorLineStart> passedOn;
        AddBodyStarts(solution, body, trace.Arrivals[body], passedOn);
        s.LineCount += static_cast<int32_t>(passedOn.size());
        if (!trace.Trace(passedOn)) return outcome;
    }
    return outcome;
}

TRunOutcome TraceConductors(TScene& scene, ITraceSurface& surface, IEventPump& pump, int threads)
{
    // The scene is solved on every call; a matching factorisation from the last solve may be
    // reused inside SolveConductors.
    const TConductorSolution solution = SolveConductors(ConductorProblemOf(scene));
    return TraceConductorLines(solution, scene, surface, pump, nullptr, threads);
}

}  // namespace brovantik
