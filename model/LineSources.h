// SPDX-License-Identifier: GPL-3.0-or-later
// The groups of lines a run traces, one after another.
//
// First the electrode the start option names (its start flags, line count
// and start points as they always were). Then, with "lines from every
// positive body" on, each other positive electrode, left before right: a
// plate from its inner face, a sphere around it, with as many lines as its
// own units give. Then every positive point charge in the scene's order,
// its lines spread evenly in angle on a circle just outside its disc, the
// first straight below it, as around a sphere. Every group but the first
// forgets the previous line's last pixel at each of its lines.
//
// Where a group's start points are is read at each of its line starts, so
// a body moved during a run starts its next line from its new place.
#pragma once

#include <array>
#include <cstdint>

#include "PictureGeometry.h"
#include "Scene.h"

namespace brovantik {

enum TSourceKind {
    lsStartOption,  // the electrode of the start flags, as the mode's run places it
    lsPlateFace,    // a plate's inner face, top line first
    lsSphere,       // around an electrode sphere
    lsPointCharge,  // around a point charge
};

enum TElectrodeSide { esLeft, esRight };

struct TLineSource {
    TSourceKind Kind = lsStartOption;
    int32_t Body = 0;   // the TElectrodeSide, or the point charge's index
    int32_t Lines = 0;  // fixed when the run starts
};

// Radius of the start circle around a point charge: just outside its disc.
constexpr Real PointChargeStartRadius = 7.0_r;

// A positive charge's start circle lies inside the frame, never on it: a
// line that started on or past the frame would be traced off the sheet.
// Its widest points are exactly PointChargeStartRadius from the centre.
constexpr bool StartCircleInsideFrame(int64_t x, int64_t y)
{
    constexpr int64_t reach = 7;
    constexpr int64_t firstInside = FrameBox.Left + 1;
    constexpr int64_t lastInside = FrameBox.Left + FrameBox.Width - 2;
    const int64_t column = x + 340;
    const int64_t row = 340 - y;
    return column - reach >= firstInside && column + reach <= lastInside && row - reach >= firstInside &&
           row + reach <= lastInside;
}

// How far from the middle the window keeps a point charge, along x and y:
// the largest square about the middle at whose every corner a positive
// charge's start circle lies inside the frame (its smaller disc then lies
// inside too). One reach for both signs, so turning a charge's sign never
// moves it; the renderer refuses by StartCircleInsideFrame itself, so every
// place the window keeps is one the renderer takes.
constexpr int32_t KeptChargeReach()
{
    int32_t reach = 340;
    while (reach > 0 && !(StartCircleInsideFrame(reach, reach) && StartCircleInsideFrame(-reach, -reach))) --reach;
    return reach;
}

// The first positive point charge whose lines would start outside the
// frame, or -1.
int32_t ChargeStartingOffTheSheet(const TScene& scene);

struct TLineSources {
    std::array<TLineSource, 3 + MaxPointCharges> Items{};
    int32_t Count = 0;
};

// The groups of a scene prepared for a run (start flags, units, line count
// and density as the Start button sets them). The start option's group is
// there whenever a start flag is set, as it always was for a scene of two
// electrodes alone; beside point charges or with lines from every positive
// body it also needs the named electrode to be positive. Other groups are
// there only with at least one line.
TLineSources PlanLineSources(const TScene& scene);

// False once the group's body has gone from the scene or turned negative
// during the run (a point charge removed or changed under it).
bool SourceStillThere(const TScene& scene, const TLineSource& source);

// Puts the probe on the start of line k (from 0) of a group other than the
// start option's.
void PlaceSourceStart(TScene& scene, const TLineSource& source, int32_t k);

}  // namespace brovantik
