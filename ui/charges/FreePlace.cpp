// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreePlace.h"

#include <algorithm>
#include <cstdlib>

#include "Geometry.h"

namespace brovantik {

QPoint FreePlaceNearMiddle(const TScene& scene)
{
    // Rings of growing size around the middle; on a ring, the points in
    // order of their distance, so the nearest free one wins.
    constexpr int Step = 10;
    constexpr int Reach = 330;
    TScene trial = scene;
    if (trial.PointChargeCount >= MaxPointCharges) return {0, 0};
    const int index = trial.PointChargeCount++;
    for (int ring = 0; ring * Step <= Reach; ++ring) {
        QPoint best;
        long bestDistance = -1;
        for (int gx = -ring; gx <= ring; ++gx) {
            for (int gy = -ring; gy <= ring; ++gy) {
                if (std::max(std::abs(gx), std::abs(gy)) != ring) continue;
                trial.PointCharges[index].X = gx * Step;
                trial.PointCharges[index].Y = gy * Step;
                if (PointChargesOverlap(trial)) continue;
                const long distance = long{gx} * gx + long{gy} * gy;
                if (bestDistance < 0 || distance < bestDistance) {
                    bestDistance = distance;
                    best = QPoint(gx * Step, gy * Step);
                }
            }
        }
        if (bestDistance >= 0) return best;
    }
    return {0, 0};
}

}  // namespace brovantik
