// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tracer.h"

#include <cmath>

#include "ElectrodeKinds.h"
#include "Field.h"
#include "FpuFaults.h"
#include "Geometry.h"
#include "LineSources.h"
#include "Seeding.h"

namespace brovantik {

namespace {

// Faults of the field sum: a probe exactly on a charge is 0/0 (invalid),
// which must win over what the other charges may add. A field that is not
// finite without any flag can only be invalid, too.
TRunResult FieldFault(uint16_t flags)
{
    if ((flags & ffInvalid) || !(flags & (ffZeroDivide | ffOverflow))) return rrInvalidOp;
    if (flags & ffZeroDivide) return rrZeroDivide;
    return rrOverflow;
}

// Faults of the move: a zero field divides by zero first and then turns the
// move into 0 * inf; an overflowing |F/2| comes before the grey level that
// cannot be rounded.
TRunResult MoveFault(uint16_t flags)
{
    if (flags & ffZeroDivide) return rrZeroDivide;
    if (flags & ffOverflow) return rrOverflow;
    return rrInvalidOp;
}

// Low 32 bits of the 64-bit rounding, as the sheet's pixel numbers.
inline int32_t Column(long double x)
{
    return static_cast<int32_t>(static_cast<uint32_t>(llrintl(x)) + 340u);
}
inline int32_t Row(long double y)
{
    return static_cast<int32_t>(340u - static_cast<uint32_t>(llrintl(y)));
}

template <TTraceMode Mode>
TRunOutcome Trace(TScene& s, ITraceSurface& surface, IEventPump& pump)
{
    constexpr TModeConstants k = ModeConstants(Mode);
    TRunOutcome outcome;

    SetCharges(s, Mode);
    if constexpr (Mode == tmMixed) {
        ComputeStartFlags(s);
        ReadPositions(s);
    } else {
        ReadPositions(s);
        ComputeStartFlags(s);
    }
    // The groups of lines, in the order they are traced; without any there
    // is nothing to trace from.
    const TLineSources sources = PlanLineSources(s);
    if (sources.Count == 0) {
        outcome.Result = rrRefused;
        return outcome;
    }
    int32_t source = 0;  // the group being traced
    int32_t groupLine = 0;  // its line, from 0
    const bool electrodeGroup = sources.Items[0].Kind == lsStartOption;

    const bool plateStart = s.StartLeftPlate || s.StartRightPlate;
    const bool sphereStart = s.StartLeftSphere || s.StartRightSphere;
    const int32_t lineCount = s.LineCount;
    int32_t prevColumn = 0;
    int32_t prevRow = 0;
    double theta = 0.0;
    if (electrodeGroup && (Mode == tmPlates || plateStart)) {
        if (s.StartLeftPlate) s.PlateTopY = static_cast<long double>(s.LeftY + 200);
        if (s.StartRightPlate) s.PlateTopY = static_cast<long double>(s.RightY + 200);
        s.Probe.Y = s.PlateTopY;
    }
    s.LineIndex = 0;
    ClearFaults();

    for (;;) {
        const TLineSource& group = sources.Items[source];
        s.LineIndex = s.LineIndex + 1;
        if (group.Kind != lsStartOption) {
            PlaceSourceStart(s, group, groupLine);
        } else if constexpr (Mode == tmPlates) {
            PlacePlateStart(s);
        } else if constexpr (Mode == tmSpheres) {
            const bool left = s.StartOption == soLeftInner || s.StartOption == soLeftOuter;
            PlaceSphereStart(s, theta, left ? s.LeftX : s.RightX, s.StartLeftSphere ? s.LeftY : s.RightY);
        } else {
            if (plateStart) PlacePlateStart(s);
            if (s.StartLeftSphere) PlaceSphereStart(s, theta, s.LeftX, s.LeftY);
            if (s.StartRightSphere) PlaceSphereStart(s, theta, s.RightX, s.RightY);
        }
        s.PathSum = 0.0L;
        // Two plates keep the last pixel of the previous line, so a line whose
        // first pixel is that one neither paints it nor clears StopLine.
        if (Mode != tmPlates || group.Kind != lsStartOption) {
            prevColumn = 0;
            prevRow = 0;
        }

        for (;;) {
            EvaluateField(s, Mode);
            // From a finite probe, every fault of the sum (0/0, x/0, an
            // overflow) leaves a NaN or an infinity in the field, so the
            // status word needs reading only then.
            if (!std::isfinite(s.Field.X) || !std::isfinite(s.Field.Y)) {
                const uint16_t f = PendingFaults();
                ClearFaults();
                outcome.Result = FieldFault(f);
                return outcome;
            }
            // What the handlers compute is none of the run's business.
            if (pump.PumpEvents() && PendingFaults()) ClearFaults();

            const long double hx = s.Field.X / 2.0L;
            const long double hy = s.Field.Y / 2.0L;
            s.HalfField.X = hx;
            s.HalfField.Y = hy;
            const long double m = sqrtl(hy * hy + hx * hx);
            // Shading and background are read after the pump, so a change
            // made there colours this very step.
            int64_t gray = 0;
            if (s.GrayScale) {
                gray = llrintl(255.0L - m * 160.0L);
                if (gray <= 0) gray = 0;
            }
            if (s.Background == bgDark) gray = 255 - gray;
            const long double h = k.StepConstant / sqrtl(m);
            const long double x = ((hx * 0.5L) * h) * h + s.Probe.X;
            const long double y = ((hy * 0.5L) * h) * h + s.Probe.Y;
            uint16_t moveFlags;
            // The operands make the check wait for the move and the grey level.
            asm volatile("fnstsw %0" : "=a"(moveFlags) : "f"(x), "f"(y), "r"(gray) : "memory");
            if (moveFlags & FaultMask) {
                ClearFaults();
                outcome.Result = MoveFault(moveFlags);
                return outcome;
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
            if (s.StopLine || !(s.PathSum <= k.Budget)) break;
        }

        if (group.Kind != lsStartOption) {
            // Its next start follows from groupLine alone.
        } else if constexpr (Mode == tmPlates) {
            AdvancePlateStart(s);
        } else if constexpr (Mode == tmSpheres) {
            theta = NextSphereAngle(s);
        } else {
            if (sphereStart) theta = NextSphereAngle(s);
            if (plateStart) AdvancePlateStart(s);
        }
        // Clear and Info end the run after this line through FinishRun; the
        // count test is >= so that no run ever goes on past its line count.
        if (s.AbortRun || s.FinishRun) break;
        const bool groupDone = group.Kind == lsStartOption ? s.LineIndex >= lineCount : ++groupLine >= group.Lines;
        if (groupDone || !SourceStillThere(s, group)) {
            groupLine = 0;
            do ++source;
            while (source < sources.Count && !SourceStillThere(s, sources.Items[source]));
            if (source == sources.Count) break;
        }
    }
    return outcome;
}

}  // namespace

TRunOutcome TracePlates(TScene& scene, ITraceSurface& surface, IEventPump& pump)
{
    return Trace<tmPlates>(scene, surface, pump);
}

TRunOutcome TraceSpheres(TScene& scene, ITraceSurface& surface, IEventPump& pump)
{
    return Trace<tmSpheres>(scene, surface, pump);
}

TRunOutcome TraceMixed(TScene& scene, ITraceSurface& surface, IEventPump& pump)
{
    return Trace<tmMixed>(scene, surface, pump);
}

TTraceMode ModeForKinds(const TScene& scene)
{
    if (IsPlate(scene.LeftKind) && IsPlate(scene.RightKind)) return tmPlates;
    if (IsSphere(scene.LeftKind) && IsSphere(scene.RightKind)) return tmSpheres;
    return tmMixed;
}

TRunOutcome TraceMode(TTraceMode mode, TScene& scene, ITraceSurface& surface, IEventPump& pump)
{
    switch (mode) {
    case tmPlates: return TracePlates(scene, surface, pump);
    case tmSpheres: return TraceSpheres(scene, surface, pump);
    case tmMixed: break;
    }
    return TraceMixed(scene, surface, pump);
}

bool IsFault(TRunResult result)
{
    return result == rrInvalidOp || result == rrZeroDivide || result == rrOverflow;
}

}  // namespace brovantik
