// SPDX-License-Identifier: GPL-3.0-or-later
// One line's stepping, as the run does it on the one thread that owns the
// scene and the sheet: the field, the user's turn, the grey level, the move
// and the newly reached pixel, until the line stops, spends its budget or
// faults. The run calls it for every line; the parallel run calls it to
// go on with a line from any step, once the user has changed what the line
// was traced ahead with.
#pragma once

#include <cmath>
#include <cstdint>

#include "Field.h"
#include "PictureGeometry.h"
#include "Real.h"
#include "Scene.h"
#include "Tracer.h"
#include "TracerPorts.h"

namespace brovantik {

// Faults of the field sum: a probe exactly on a charge is 0/0 (invalid),
// which must win over what the other charges may add. A field that is not
// finite without any flag can only be invalid, too.
inline TRunResult FieldFault(uint16_t flags)
{
    if ((flags & ffInvalid) || !(flags & (ffZeroDivide | ffOverflow))) return rrInvalidOp;
    if (flags & ffZeroDivide) return rrZeroDivide;
    return rrOverflow;
}

// Faults of the move: a zero field divides by zero first and then turns the
// move into 0 * inf; an overflowing |F/2| comes before the grey level that
// cannot be rounded.
inline TRunResult MoveFault(uint16_t flags)
{
    if (flags & ffZeroDivide) return rrZeroDivide;
    if (flags & ffOverflow) return rrOverflow;
    return rrInvalidOp;
}

// Low 32 bits of the 64-bit rounding, as the sheet's pixel numbers.
inline int32_t Column(Real x)
{
    return static_cast<int32_t>(static_cast<uint32_t>(RoundToInt64(x)) + static_cast<uint32_t>(SheetMiddle));
}
inline int32_t Row(Real y)
{
    return static_cast<int32_t>(static_cast<uint32_t>(SheetMiddle) - static_cast<uint32_t>(RoundToInt64(y)));
}

// Steps the line from the scene's probe and PathSum on, with the previous
// pixel given, until it ends. False when a fault ended it (and the run):
// outcome.Result names the fault.
template <TTraceMode Mode>
inline bool TraceLine(TScene& s, ITraceSurface& surface, IEventPump& pump, int32_t& prevColumn, int32_t& prevRow,
                      TRunOutcome& outcome)
{
    constexpr TModeConstants k = ModeConstants(Mode);
    for (;;) {
        EvaluateField(s, Mode);
        // From a finite probe, every fault of the sum (0/0, x/0, an
        // overflow) leaves a NaN or an infinity in the field, so the
        // status word needs reading only then.
        if (!std::isfinite(s.Field.X) || !std::isfinite(s.Field.Y)) {
            const uint16_t f = FaultsOfField(s.Field.X, s.Field.Y);
            ClearFaults();
            outcome.Result = FieldFault(f);
            return false;
        }
        // What the handlers compute is none of the run's business.
        if (pump.PumpEvents() && PendingFaults()) ClearFaults();

        const Real hx = s.Field.X / 2.0_r;
        const Real hy = s.Field.Y / 2.0_r;
        s.HalfField.X = hx;
        s.HalfField.Y = hy;
        const Real m = Sqrt(hy * hy + hx * hx);
        // Shading and background are read after the pump, so a change
        // made there colours this very step.
        int64_t gray = 0;
        Real shade = 0.0_r;
        if (s.GrayScale) {
            shade = 255.0_r - m * 160.0_r;
            gray = RoundToInt64(shade);
            if (gray <= 0) gray = 0;
        }
        if (s.Background == bgDark) gray = 255 - gray;
        const Real h = k.StepConstant / Sqrt(m);
        const Real x = ((hx * 0.5_r) * h) * h + s.Probe.X;
        const Real y = ((hy * 0.5_r) * h) * h + s.Probe.Y;
        const uint16_t moveFlags = FaultsOfStep(m, x, y, shade, gray);
        if (moveFlags & FaultMask) {
            ClearFaults();
            outcome.Result = MoveFault(moveFlags);
            return false;
        }
        s.StepParam = h;
        s.Probe.X = x;
        s.Probe.Y = y;
        ++outcome.Steps;

        const int32_t column = Column(x);
        const int32_t row = Row(y);
        if (column != prevColumn || row != prevRow) {
            if (surface.IsFreePixel(column, row)) {
                s.StopLine = false;
                surface.PaintPixel(column, row, static_cast<uint32_t>(gray) * 0x010101u);
            } else {
                s.StopLine = true;
            }
        }
        prevColumn = column;
        prevRow = row;
        s.PathSum = s.PathSum + h;
        if (s.StopLine || !(s.PathSum <= k.Budget)) return true;
    }
}

}  // namespace brovantik
