// SPDX-License-Identifier: GPL-3.0-or-later
#include "Seeding.h"

#include <cmath>

namespace brovantik {

namespace {
// Pi written as a Real literal, so the angle arithmetic stays in Real until CircleStartAngle
// narrows it.
constexpr Real Pi = 3.141592653589793238462643383279502884_r;
}

void UpdateDensity(TScene& scene)
{
    // The up-down position selects the density; position 3 reads DensityTable[2].
    const int32_t position = scene.Controls.DensityUpDownPosition;
    // A position outside 1 … 6 leaves Density at its previous value.
    if (position >= 1 && position <= 6)
        scene.Density = DensityTable[position - 1];
}

int32_t LinesForUnits(const TScene& scene, int32_t units)
{
    // The line count is round(0.4 × density × units); density 2 with 50 units gives 40 lines.
    const Real perUnit = 0.4_r * static_cast<Real>(scene.Density);
    return static_cast<int32_t>(RoundToInt64(perUnit * static_cast<Real>(units)));
}

void ComputeLineCount(TScene& scene)
{
    // If both sides start lines, the right side's count overwrites the left's; if neither does,
    // LineCount keeps its previous value.
    if (scene.StartLeftPlate || scene.StartLeftSphere) scene.LineCount = LinesForUnits(scene, scene.LeftUnits);
    if (scene.StartRightPlate || scene.StartRightSphere) scene.LineCount = LinesForUnits(scene, scene.RightUnits);
}

void PlacePlateStart(TScene& scene)
{
    // Only X is set here; AdvancePlateStart sets Y for each line.
    int32_t x = 0;
    switch (scene.StartOption) {
    // The inner starts lie toward the other plate and the outer ones away from it; LeftX −100 with
    // soLeftInner gives x = −96.
    case soLeftInner: x = scene.LeftX + 4; break;
    case soLeftOuter: x = scene.LeftX - 5; break;
    case soRightInner: x = scene.RightX - 4; break;
    case soRightOuter: x = scene.RightX + 5; break;
    }
    scene.Probe.X = static_cast<Real>(x);
}

void PlaceSphereStart(TScene& scene, double theta, int32_t xc, int32_t yc)
{
    const Real t = theta;
    // The probe lies on a circle of radius 13 around (xc, yc); at theta 0 it sits at (xc, yc −
    // 13).
    scene.Probe.X = 13.0_r * Sin(t) + static_cast<Real>(xc);
    scene.Probe.Y = static_cast<Real>(yc) - 13.0_r * Cos(t);
}

void AdvancePlateStart(TScene& scene)
{
    // Lines are spread evenly over 400 units below PlateTopY, each offset rounded. With 5 lines,
    // index 2 gives 800 / 4 = 200, so Y = PlateTopY − 200; the last index reaches PlateTopY − 400.
    const int32_t spread = scene.LineIndex * 400;
    const Real step = static_cast<Real>(spread) / static_cast<Real>(scene.LineCount - 1);
    scene.Probe.Y = scene.PlateTopY - static_cast<Real>(RoundToInt64(step));
}

double NextSphereAngle(const TScene& scene)
{
    // This passes the scene's current line index and count to CircleStartAngle.
    return CircleStartAngle(scene.LineIndex, scene.LineCount);
}

double CircleStartAngle(int32_t k, int32_t count)
{
    // The angle is 2πk / count, computed in Real and then narrowed to double; k = 1 of 4 gives
    // π/2.
    const Real turn = static_cast<Real>(2 * k) * Pi;
    return static_cast<double>(turn / static_cast<Real>(count));
}

void PlaceCircleStart(TScene& scene, double theta, int32_t xc, int32_t yc, Real radius)
{
    // This is the same placement as PlaceSphereStart, with the radius supplied by the caller
    // instead of 13.
    const Real t = theta;
    scene.Probe.X = radius * Sin(t) + static_cast<Real>(xc);
    scene.Probe.Y = static_cast<Real>(yc) - radius * Cos(t);
}

}  // namespace brovantik
