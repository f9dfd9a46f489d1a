// SPDX-License-Identifier: GPL-3.0-or-later
#include "BodyUnderPixel.h"

#include "ElectrodeKinds.h"
#include "conductors/ConductorBodies.h"

namespace brovantik {

// Outside the conductor model BodyAt alone decides; otherwise a point charge that BodyAt finds
// wins over any conductor picture.
std::optional<TBodyRef> BodyUnderPixel(const TScene& scene, int32_t column, int32_t row)
{
    if (scene.Conductors.Model != fmConductors) return BodyAt(scene, column, row);
    const std::optional<TBodyRef> found = BodyAt(scene, column, row);
    if (found && found->Kind == bkPointCharge) return found;
    // The right body before the left, as the pictures are stacked.
    const TConductorProblem problem = ConductorProblemOf(scene);
    // Walks the bodies from last to first, so the one drawn on top answers; only bodies whose side
    // has a present electrode kind count, and each maps to its side's electrode with index 0.
    for (auto body = problem.Bodies.rbegin(); body != problem.Bodies.rend(); ++body)
        if (IsPresent(body->LeftSide ? scene.LeftKind : scene.RightKind) && PixelInBody(*body, column, row)) return TBodyRef{body->LeftSide ? bkLeftElectrode : bkRightElectrode, 0};
    // The frame answers only when no conductor covers the pixel.
    if (found && found->Kind == bkFrame) return found;
    return std::nullopt;
}

}  // namespace brovantik
