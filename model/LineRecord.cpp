// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineRecord.h"

#include <climits>
#include <cmath>

#include "Field.h"
#include "LineStarts.h"
#include "Real.h"
#include "TraceLine.h"

namespace brovantik {

// These five fields are the whole state a step carries. Checkpoints and Recover pass it through
// StateOf and SetState.
TLineState StateOf(const TScene& s)
{
    return {s.Probe, s.Field, s.HalfField, s.StepParam, s.PathSum};
}

void SetState(TScene& s, const TLineState& state)
{
    s.Probe = state.Probe;
    s.Field = state.Field;
    s.HalfField = state.HalfField;
    s.StepParam = state.StepParam;
    s.PathSum = state.PathSum;
}

namespace {

// A step's move from the field just evaluated, in TraceLine's operations
// and order: the half field kept on the scene, its size, the step's
// parameter and the new place.
struct TStepMove {
    // M is the half field's size, H the step's parameter, and X, Y the new place.
    Real M, H, X, Y;
};

template <TTraceMode Mode>
TStepMove MoveOfStep(TScene& s)
{
    constexpr TModeConstants k = ModeConstants(Mode);
    // The half field is stored on the scene before the move. The step then goes h = StepConstant /
    // √m, and each coordinate moves by half its half field times h². For a field of (8, 6) the
    // half field is (4, 3), so m is 5.
    const Real hx = s.Field.X / 2.0_r;
    const Real hy = s.Field.Y / 2.0_r;
    s.HalfField.X = hx;
    s.HalfField.Y = hy;
    const Real m = Sqrt(hy * hy + hx * hx);
    const Real h = k.StepConstant / Sqrt(m);
    const Real x = ((hx * 0.5_r) * h) * h + s.Probe.X;
    const Real y = ((hy * 0.5_r) * h) * h + s.Probe.Y;
    return {m, h, x, y};
}

// The run's step without the user: the same operations in the same order,
// except that the grey level is rounded whatever the shading, with its
// faults told apart from the move's.
template <TTraceMode Mode>
void TraceRecord(TScene s, bool carries, const TStopPixels& stops, TLineRecord& r,
                 const std::function<bool()>& cancelled)
{
    constexpr TModeConstants k = ModeConstants(Mode);
    // INT32_MIN makes the first step's pixel always differ from the previous one, so it is
    // recorded. Starting from (0, 0) instead means a first step landing on pixel (0, 0) records no
    // event.
    int32_t prevColumn = carries ? INT32_MIN : 0;
    int32_t prevRow = carries ? INT32_MIN : 0;
    s.PathSum = 0.0_r;
    // Flags raised before the line are cleared so that none are charged to its steps.
    ClearFaults();
    auto finish = [&](TRecordEnd end, uint64_t step) {
        r.End = end;
        r.EndStep = step;
        r.Final = StateOf(s);
        r.Publish(step, true);
    };
    for (uint64_t n = 1;; ++n) {
        EvaluateField(s, Mode);
        // A non-finite field ends the line at step n before any move. The probe and PathSum stay
        // as they were after step n − 1.
        if (!std::isfinite(s.Field.X) || !std::isfinite(s.Field.Y)) {
            const uint16_t f = FaultsOfField(s.Field.X, s.Field.Y);
            ClearFaults();
            r.FieldResult = FieldFault(f);
            finish(reFieldFault, n);
            return;
        }
        const auto [m, h, x, y] = MoveOfStep<Mode>(s);
        const uint16_t moveFlags = FaultsOfMove(m, x, y);
        // With m = 0 the shade is 255 and with m = 1 it is 95. Above 1.59375 it turns negative,
        // and the clamp below makes it 0.
        const Real shade = 255.0_r - m * 160.0_r;
        int64_t gray = RoundToInt64(shade);
        // The x87 status word is sticky, so there the move's flags are in
        // the rounding's anyway.
        const uint16_t allFlags = FaultsOfRounding(shade, gray) | moveFlags;
        // A fault in the move ends the line. The rounding's flags are recorded with it.
        if (moveFlags & FaultMask) {
            ClearFaults();
            r.MoveFlags = moveFlags & FaultMask;
            r.EndGrayFlags = allFlags & FaultMask;
            finish(reMoveFault, n);
            return;
        }
        // A fault in the rounding alone is logged, the grey becomes 0 and the line goes on. If the
        // log is full, the line is cut at n − 1, so step n is not kept.
        if (allFlags & FaultMask) {
            ClearFaults();
            if (!r.GrayFaults.Push({n, static_cast<uint16_t>(allFlags & FaultMask)})) {
                finish(reCut, n - 1);
                return;
            }
            gray = 0;
        }
        if (gray <= 0) gray = 0;
        s.StepParam = h;
        s.Probe.X = x;
        s.Probe.Y = y;

        bool stop = false;
        const int32_t column = Column(x);
        const int32_t row = Row(y);
        // Events are recorded, and stop pixels tested, only when the step enters a new pixel. A
        // pixel is therefore checked once, on entry.
        if (column != prevColumn || row != prevRow) {
            const bool free = stops.IsFree(column, row);
            if (!r.Events.Push({n, column, row, s.Probe, static_cast<uint8_t>(gray), free})) {
                finish(reCut, n - 1);
                return;
            }
            stop = !free;
        }
        prevColumn = column;
        prevRow = row;
        // Step n's length is added before the stop test, so a stopped line's final PathSum
        // includes it.
        s.PathSum = s.PathSum + h;
        if (stop) {
            finish(reStop, n);
            return;
        }
        // The negated comparison also ends the line when PathSum is NaN.
        if (!(s.PathSum <= k.Budget)) {
            finish(reBudget, n);
            return;
        }
        // A checkpoint holds the state after step n. If the list is full, the line ends at n − 1.
        if (n % CheckpointEvery == 0 && !r.Checkpoints.Push({n, StateOf(s)})) {
            finish(reCut, n - 1);
            return;
        }
        // Cancellation is looked at only at publish points. The line is then cut at n, keeping
        // step n.
        if (n % PublishEvery == 0) {
            r.Publish(n, false);
            if (cancelled()) {
                finish(reCut, n);
                return;
            }
        }
    }
}

template <TTraceMode Mode>
TLineState Recover(TScene s, const TLineRecord& r, uint64_t steps, bool midStep)
{
    // The last checkpoint at or before the step, or the line's start.
    const TLineRecord::TProgress p = r.Progress();
    // Recovery starts from the record's start with PathSum 0, unless a checkpoint is found below.
    s.Probe = r.Start;
    s.PathSum = 0.0_r;
    uint64_t done = 0;
    // Only as many checkpoints as Progress reports are searched, from the last one down. If they
    // lie at 1000 and 2000 and steps is 2500, recovery resumes at 2000 and replays 500 steps.
    for (std::size_t i = p.Checkpoints; i-- > 0;) {
        if (r.Checkpoints[i].Step <= steps) {
            SetState(s, r.Checkpoints[i].State);
            done = r.Checkpoints[i].Step;
            break;
        }
    }
    // The replay repeats the field and move operations in the same order. It does no fault, grey
    // or stop handling.
    for (; done < steps; ++done) {
        EvaluateField(s, Mode);
        const auto [m, h, x, y] = MoveOfStep<Mode>(s);
        s.StepParam = h;
        s.Probe.X = x;
        s.Probe.Y = y;
        s.PathSum = s.PathSum + h;
    }
    // Midway through a step, the field and half field of the next step are set but the probe is
    // not moved.
    if (midStep) {
        EvaluateField(s, Mode);
        s.HalfField.X = s.Field.X / 2.0_r;
        s.HalfField.Y = s.Field.Y / 2.0_r;
    }
    // Flags raised by the replay are cleared, so they do not leak into later work.
    ClearFaults();
    return StateOf(s);
}

}  // namespace

void TraceLineRecord(TTraceMode mode, const TScene& inputs, bool carriesPreviousPixel, const TStopPixels& stops,
                     TLineRecord& record, const std::function<bool()>& cancelled)
{
    switch (mode) {
    // tmMixed leaves the switch, so the call after it also serves any value not listed in the
    // switch.
    case tmPlates: TraceRecord<tmPlates>(inputs, carriesPreviousPixel, stops, record, cancelled); return;
    case tmSpheres: TraceRecord<tmSpheres>(inputs, carriesPreviousPixel, stops, record, cancelled); return;
    case tmMixed: break;
    }
    TraceRecord<tmMixed>(inputs, carriesPreviousPixel, stops, record, cancelled);
}

TLineState RecoverLineState(TTraceMode mode, const TScene& inputs, const TLineRecord& record, uint64_t steps,
                            bool midStep)
{
    // As in TraceLineRecord, tmMixed and any unlisted value reach the final call.
    switch (mode) {
    case tmPlates: return Recover<tmPlates>(inputs, record, steps, midStep);
    case tmSpheres: return Recover<tmSpheres>(inputs, record, steps, midStep);
    case tmMixed: break;
    }
    return Recover<tmMixed>(inputs, record, steps, midStep);
}

}  // namespace brovantik
