// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineSources.h"

#include <cmath>

#include "ElectrodeKinds.h"
#include "Seeding.h"

namespace brovantik {

namespace {

bool StartSidePositive(const TScene& s)
{
    const bool left = s.StartOption == soLeftInner || s.StartOption == soLeftOuter;
    return left ? LeftPositive(s) : RightPositive(s);
}

bool EmitsThroughStartOption(const TScene& s, TElectrodeSide side)
{
    return side == esLeft ? s.StartLeftPlate || s.StartLeftSphere : s.StartRightPlate || s.StartRightSphere;
}

}  // namespace

TLineSources PlanLineSources(const TScene& s)
{
    TLineSources sources;
    // A start option group is kept even with no lines; any other group needs at least one line, so
    // Lines - 1 below is never negative.
    auto add = [&](TSourceKind kind, int32_t body, int32_t lines) {
        if (kind != lsStartOption && lines < 1) return;
        sources.Items[sources.Count++] = {kind, body, lines};
    };
    // Beside point charges, or with lines from every positive body, the start option's group also
    // needs its named side to be positive.
    const bool startOption = AnyStartFlag(s) && (OnlyElectrodes(s) || StartSidePositive(s));
    if (startOption) add(lsStartOption, 0, s.LineCount);
    if (s.LinesFromEveryPositive) {
        for (TElectrodeSide side : {esLeft, esRight}) {
            const bool left = side == esLeft;
            if (!(left ? LeftPositive(s) : RightPositive(s))) continue;
            // A positive side whose start flag is already set is traced by the start option's
            // group, so it gets no second group.
            if (startOption && EmitsThroughStartOption(s, side)) continue;
            const TElectrodeKind kind = left ? s.LeftKind : s.RightKind;
            add(IsPlate(kind) ? lsPlateFace : lsSphere, side, LinesForUnits(s, left ? s.LeftUnits : s.RightUnits));
        }
    }
    for (int32_t i = 0; i < s.PointChargeCount; ++i) {
        const TPointCharge& c = s.PointCharges[i];
        if (c.Polarity == cpPositive) add(lsPointCharge, i, LinesForUnits(s, c.Units));
    }
    return sources;
}

// Point charges are checked in scene order, so the lowest offending index is returned.
int32_t ChargeStartingOffTheSheet(const TScene& s)
{
    for (int32_t i = 0; i < s.PointChargeCount; ++i) {
        const TPointCharge& c = s.PointCharges[i];
        if (c.Polarity == cpPositive && !StartCircleInsideFrame(c.X, c.Y)) return i;
    }
    return -1;
}

bool SourceStillThere(const TScene& s, const TLineSource& source)
{
    // Electrode groups always stay; a point charge group stays only while its index exists and the
    // charge is still positive.
    if (source.Kind != lsPointCharge) return true;
    return source.Body < s.PointChargeCount && s.PointCharges[source.Body].Polarity == cpPositive;
}

void PlaceSourceStart(TScene& s, const TLineSource& source, int32_t k)
{
    // Only meaningful for electrode kinds; for a point charge, Body is its index.
    const bool left = source.Body == esLeft;
    switch (source.Kind) {
    // The start option's lines are placed elsewhere, so the probe is left as it is.
    case lsStartOption: break;
    case lsPlateFace: {
        // Evenly from one unit above the top charge to one below the bottom
        // one, as the start option's plate lines are spread.
        const int32_t x = left ? s.LeftX + 4 : s.RightX - 4;
        const int32_t top = (left ? s.LeftY : s.RightY) + 200;
        Real y = static_cast<Real>(top);
        if (k > 0) {
            const Real step =
                static_cast<Real>(k * 400) / static_cast<Real>(source.Lines - 1);
            y = y - static_cast<Real>(RoundToInt64(step));
        }
        s.Probe.X = static_cast<Real>(x);
        s.Probe.Y = y;
        break;
    }
    case lsSphere:
        PlaceCircleStart(s, CircleStartAngle(k, source.Lines), left ? s.LeftX : s.RightX,
                         left ? s.LeftY : s.RightY, 13.0_r);
        break;
    case lsPointCharge: {
        const TPointCharge& c = s.PointCharges[source.Body];
        PlaceCircleStart(s, CircleStartAngle(k, source.Lines), c.X, c.Y, PointChargeStartRadius);
        break;
    }
    }
}

}  // namespace brovantik
