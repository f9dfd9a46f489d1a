// SPDX-License-Identifier: GPL-3.0-or-later
#include "Seeding.h"

#include <cmath>

namespace brovantik {

namespace {
constexpr long double Pi = 3.141592653589793238462643383279502884L;
}

void UpdateDensity(TScene& scene)
{
    const int32_t position = scene.Controls.DensityUpDownPosition;
    if (position >= 1 && position <= 6)
        scene.Density = DensityTable[position - 1];
}

int32_t LinesForUnits(const TScene& scene, int32_t units)
{
    const long double perUnit = 0.4L * static_cast<long double>(scene.Density);
    return static_cast<int32_t>(llrintl(perUnit * static_cast<long double>(units)));
}

void ComputeLineCount(TScene& scene)
{
    if (scene.StartLeftPlate || scene.StartLeftSphere) scene.LineCount = LinesForUnits(scene, scene.LeftUnits);
    if (scene.StartRightPlate || scene.StartRightSphere) scene.LineCount = LinesForUnits(scene, scene.RightUnits);
}

void PlacePlateStart(TScene& scene)
{
    int32_t x = 0;
    switch (scene.StartOption) {
    case soLeftInner: x = scene.LeftX + 4; break;
    case soLeftOuter: x = scene.LeftX - 5; break;
    case soRightInner: x = scene.RightX - 4; break;
    case soRightOuter: x = scene.RightX + 5; break;
    }
    scene.Probe.X = static_cast<long double>(x);
}

void PlaceSphereStart(TScene& scene, double theta, int32_t xc, int32_t yc)
{
    const long double t = theta;
    scene.Probe.X = 13.0L * sinl(t) + static_cast<long double>(xc);
    scene.Probe.Y = static_cast<long double>(yc) - 13.0L * cosl(t);
}

void AdvancePlateStart(TScene& scene)
{
    const int32_t spread = scene.LineIndex * 400;
    const long double step = static_cast<long double>(spread) / static_cast<long double>(scene.LineCount - 1);
    scene.Probe.Y = scene.PlateTopY - static_cast<long double>(llrintl(step));
}

double NextSphereAngle(const TScene& scene)
{
    return CircleStartAngle(scene.LineIndex, scene.LineCount);
}

double CircleStartAngle(int32_t k, int32_t count)
{
    const long double turn = static_cast<long double>(2 * k) * Pi;
    return static_cast<double>(turn / static_cast<long double>(count));
}

void PlaceCircleStart(TScene& scene, double theta, int32_t xc, int32_t yc, long double radius)
{
    const long double t = theta;
    scene.Probe.X = radius * sinl(t) + static_cast<long double>(xc);
    scene.Probe.Y = static_cast<long double>(yc) - radius * cosl(t);
}

}  // namespace brovantik
