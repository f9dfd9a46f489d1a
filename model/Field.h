// SPDX-License-Identifier: GPL-3.0-or-later
// The summed Coulomb field of a scene's point charges (FieldCharges.h).
//
// A charge q at Q adds q (P - Q) / |P - Q|^3 to the field at the probe P
// (Coulomb's law without its constant factor). The electrodes are summed in
// left/right pairs, Field := (Field + t_left) + t_right, component by
// component, then the point charges one after another, in extended
// precision and in exactly this order, so that every picture can be
// reproduced bit for bit.
#pragma once

#include "FieldCharges.h"
#include "Scene.h"

namespace brovantik {

// Sets LeftCharge and RightCharge from polarity and units, for the sides
// whose kind belongs to the mode (the other side keeps its value), and the
// weight of every point charge for the mode.
void SetCharges(TScene& scene, TTraceMode mode);

// Field := the field at Probe, from the positions of this moment. In the
// mixed mode the start flags tell which side is the plate.
void EvaluateField(TScene& scene, TTraceMode mode);

// Contributions summed by one EvaluateField call.
constexpr int ContributionsPerEvaluation(TTraceMode mode)
{
    return mode == tmSpheres ? 2 : 2 * PlateCharges;
}
inline int ContributionsPerEvaluation(TTraceMode mode, const TScene& scene)
{
    return ContributionsPerEvaluation(mode) + scene.PointChargeCount;
}

}  // namespace brovantik
