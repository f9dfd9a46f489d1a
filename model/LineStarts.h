// SPDX-License-Identifier: GPL-3.0-or-later
// The sequence of a run's lines: their groups (LineSources.h), their start
// points and the run's end.
//
// Begin fixes what the run fixes at its start (the plate's top height, the
// first sphere angle, LineIndex 0); Place puts the probe on the next line's
// start and numbers the line; Advance moves the plate start or the sphere
// angle on after a line; Next says whether another line follows, moving on
// to the next group when one is done. The run calls them on its scene; the
// parallel run also calls them on a copy, to know where the coming lines
// start while the inputs stay as they are.
#pragma once

#include <cstdint>

#include "Field.h"
#include "Geometry.h"
#include "LineSources.h"
#include "Scene.h"
#include "Seeding.h"
#include "Tracer.h"

namespace brovantik {

// What every run fixes before its first line (the exact run on one core or
// many, and the preview): the charges of the mode, the positions and the
// start flags, in the order the mode takes them.
inline void SetUpRun(TScene& s, TTraceMode mode)
{
    SetCharges(s, mode);
    if (mode == tmMixed) {
        ComputeStartFlags(s);
        ReadPositions(s);
    } else {
        ReadPositions(s);
        ComputeStartFlags(s);
    }
}

// The lines of the start option, one step each, for the exact run (its
// mode fixed when it is compiled) and the preview (the mode it is handed):
// both must seed the same points through the same calls in the same order.
// plateStart and sphereStart are the scene's start flags as the run fixed
// them; theta is the sphere angle the run carries from line to line.
inline void FixPlateTop(TScene& s, TTraceMode mode, bool plateStart)
{
    if (mode != tmPlates && !plateStart) return;
    if (s.StartLeftPlate) s.PlateTopY = static_cast<Real>(s.LeftY + 200);
    if (s.StartRightPlate) s.PlateTopY = static_cast<Real>(s.RightY + 200);
    s.Probe.Y = s.PlateTopY;
}

inline void PlaceStartOptionLine(TScene& s, TTraceMode mode, bool plateStart, double theta)
{
    if (mode == tmPlates) {
        PlacePlateStart(s);
    } else if (mode == tmSpheres) {
        const bool left = s.StartOption == soLeftInner || s.StartOption == soLeftOuter;
        PlaceSphereStart(s, theta, left ? s.LeftX : s.RightX, s.StartLeftSphere ? s.LeftY : s.RightY);
    } else {
        if (plateStart) PlacePlateStart(s);
        if (s.StartLeftSphere) PlaceSphereStart(s, theta, s.LeftX, s.LeftY);
        if (s.StartRightSphere) PlaceSphereStart(s, theta, s.RightX, s.RightY);
    }
}

inline void AdvanceStartOptionLine(TScene& s, TTraceMode mode, bool plateStart, bool sphereStart, double& theta)
{
    if (mode == tmPlates) {
        AdvancePlateStart(s);
    } else if (mode == tmSpheres) {
        theta = NextSphereAngle(s);
    } else {
        if (sphereStart) theta = NextSphereAngle(s);
        if (plateStart) AdvancePlateStart(s);
    }
}

template <TTraceMode Mode>
class TLineStarts {
public:
    // On the scene as the run has prepared it (charges, positions, flags).
    explicit TLineStarts(const TScene& s)
        : sources_(PlanLineSources(s)), lineCount_(s.LineCount),
          plateStart_(s.StartLeftPlate || s.StartRightPlate), sphereStart_(s.StartLeftSphere || s.StartRightSphere)
    {
    }

    // Without any group there is nothing to trace from.
    bool Empty() const { return sources_.Count == 0; }

    void Begin(TScene& s)
    {
        theta_ = 0.0;
        source_ = 0;
        groupLine_ = 0;
        const bool electrodeGroup = sources_.Items[0].Kind == lsStartOption;
        if (electrodeGroup) FixPlateTop(s, Mode, plateStart_);
        s.LineIndex = 0;
    }

    void Place(TScene& s) const
    {
        const TLineSource& group = sources_.Items[source_];
        s.LineIndex = s.LineIndex + 1;
        if (group.Kind != lsStartOption) {
            PlaceSourceStart(s, group, groupLine_);
        } else {
            PlaceStartOptionLine(s, Mode, plateStart_, theta_);
        }
        s.PathSum = 0.0_r;
    }

    // Two plates keep the last pixel of the previous line, so a line whose
    // first pixel is that one neither paints it nor clears StopLine; every
    // other line forgets it.
    bool CarriesPreviousPixel() const { return Mode == tmPlates && sources_.Items[source_].Kind == lsStartOption; }

    void Advance(TScene& s)
    {
        if (sources_.Items[source_].Kind != lsStartOption) {
            // Its next start follows from groupLine_ alone.
        } else {
            AdvanceStartOptionLine(s, Mode, plateStart_, sphereStart_, theta_);
        }
    }

    // Clear and Info end the run after this line through FinishRun; the
    // count test is >= so that no run ever goes on past its line count.
    bool Next(const TScene& s)
    {
        if (s.AbortRun || s.FinishRun) return false;
        const TLineSource& group = sources_.Items[source_];
        const bool groupDone = group.Kind == lsStartOption ? s.LineIndex >= lineCount_ : ++groupLine_ >= group.Lines;
        if (groupDone || !SourceStillThere(s, group)) {
            groupLine_ = 0;
            do ++source_;
            while (source_ < sources_.Count && !SourceStillThere(s, sources_.Items[source_]));
            if (source_ == sources_.Count) return false;
        }
        return true;
    }

private:
    TLineSources sources_;
    int32_t lineCount_;
    bool plateStart_;
    bool sphereStart_;
    int32_t source_ = 0;
    int32_t groupLine_ = 0;
    double theta_ = 0.0;
};

// The exact run's start, on one core or many: the run set up, then its
// line starts on the scene as that leaves it.
template <TTraceMode Mode>
TLineStarts<Mode> SetUpRunAndItsStarts(TScene& s)
{
    SetUpRun(s, Mode);
    return TLineStarts<Mode>(s);
}

// Before the first line: false, the outcome refused, when no group can
// trace one. The x87 flags are cleared last, so each step reads its own.
template <TTraceMode Mode>
bool BeginFirstLine(TScene& s, TLineStarts<Mode>& starts, TRunOutcome& outcome)
{
    if (starts.Empty()) {
        outcome.Result = rrRefused;
        return false;
    }
    starts.Begin(s);
    ClearFaults();
    return true;
}

}  // namespace brovantik
