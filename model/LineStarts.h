// SPDX-License-Identifier: GPL-3.0-or-later
// The sequence of a run's line starts.
//
// Begin fixes what the run fixes at its start (the plate's top height, the
// first sphere angle, LineIndex 0); Place puts the probe on the next line's
// start and numbers the line; Advance moves the plate start or the sphere
// angle on after a line. The run calls them on its scene; the parallel run
// also calls them on a copy, to know where the coming lines start while the
// inputs stay as they are.
#pragma once

#include <cstdint>

#include "Scene.h"
#include "Seeding.h"

namespace brovantik {

template <TTraceMode Mode>
class TLineStarts {
public:
    explicit TLineStarts(const TScene& s)
        : plateStart_(s.StartLeftPlate || s.StartRightPlate), sphereStart_(s.StartLeftSphere || s.StartRightSphere)
    {
    }

    void Begin(TScene& s)
    {
        theta_ = 0.0;
        if (Mode == tmPlates || plateStart_) {
            if (s.StartLeftPlate) s.PlateTopY = static_cast<long double>(s.LeftY + 200);
            if (s.StartRightPlate) s.PlateTopY = static_cast<long double>(s.RightY + 200);
            s.Probe.Y = s.PlateTopY;
        }
        s.LineIndex = 0;
    }

    void Place(TScene& s) const
    {
        s.LineIndex = s.LineIndex + 1;
        if constexpr (Mode == tmPlates) {
            PlacePlateStart(s);
        } else if constexpr (Mode == tmSpheres) {
            const bool left = s.StartOption == soLeftInner || s.StartOption == soLeftOuter;
            PlaceSphereStart(s, theta_, left ? s.LeftX : s.RightX, s.StartLeftSphere ? s.LeftY : s.RightY);
        } else {
            if (plateStart_) PlacePlateStart(s);
            if (s.StartLeftSphere) PlaceSphereStart(s, theta_, s.LeftX, s.LeftY);
            if (s.StartRightSphere) PlaceSphereStart(s, theta_, s.RightX, s.RightY);
        }
        s.PathSum = 0.0L;
    }

    void Advance(TScene& s)
    {
        if constexpr (Mode == tmPlates) {
            AdvancePlateStart(s);
        } else if constexpr (Mode == tmSpheres) {
            theta_ = NextSphereAngle(s);
        } else {
            if (sphereStart_) theta_ = NextSphereAngle(s);
            if (plateStart_) AdvancePlateStart(s);
        }
    }

private:
    bool plateStart_;
    bool sphereStart_;
    double theta_ = 0.0;
};

// Two plates keep the last pixel of the previous line, so a line whose first
// pixel is that one neither paints it nor clears StopLine; the other modes
// forget it at every line start.
constexpr bool KeepsPreviousPixel(TTraceMode mode)
{
    return mode == tmPlates;
}

}  // namespace brovantik
