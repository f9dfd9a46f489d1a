// SPDX-License-Identifier: GPL-3.0-or-later
#include "Seeding.h"

#include <cmath>

namespace brovantik {

namespace {
constexpr long double Pi = 3.141592653589793238462643383279502884L;
}

void UpdateDensity(TScene& scene)
{
    const int32_t position = scene.Controls.UpDown1Position;
    if (position >= 1 && position <= 6)
        scene.Density = DensityTable[position - 1];
}

void ComputeLineCount(TScene& scene)
{
    const long double perUnit = 0.4L * static_cast<long double>(scene.Density);
    if (scene.StartLeftPlate || scene.StartLeftSphere)
        scene.LineCount = static_cast<int32_t>(llrintl(perUnit * static_cast<long double>(scene.LeftUnits)));
    if (scene.StartRightPlate || scene.StartRightSphere)
        scene.LineCount = static_cast<int32_t>(llrintl(perUnit * static_cast<long double>(scene.RightUnits)));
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
    const long double turn = static_cast<long double>(2 * scene.LineIndex) * Pi;
    return static_cast<double>(turn / static_cast<long double>(scene.LineCount));
}

}  // namespace brovantik
