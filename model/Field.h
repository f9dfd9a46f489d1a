// SPDX-License-Identifier: GPL-3.0-or-later
// Point charges of the two electrodes and the summed Coulomb field.
//
// A plate, seen in cross-section, is a vertical row of 399 point charges one
// unit apart, at (X0, Y0 + i - 200) for i = 1 … 399; a sphere is a single
// point charge at its centre. A charge q at Q adds q (P - Q) / |P - Q|^3 to
// the field at the probe P (Coulomb's law without its constant factor).
//
// The field is summed in left/right pairs, Field := (Field + t_left) +
// t_right, component by component, in extended precision and in exactly
// this order, so that every picture can be reproduced bit for bit.
//
// Weights: in the two-plate mode each plate charge carries +-units; in the
// two-sphere mode each sphere carries +-400 units; in the mixed mode the
// sphere's single charge (+-units) is added once with every plate charge, so
// it weighs 399 units, as much as the plate it faces.
#pragma once

#include "Scene.h"

namespace brovantik {

constexpr int32_t PlateCharges = 399;

// Sets LeftCharge and RightCharge from polarity and units, for the sides
// whose kind belongs to the mode; the other side keeps its value.
void SetCharges(TScene& scene, TTraceMode mode);

// Field := the field at Probe, from the electrode positions of this moment.
// In the mixed mode the start flags tell which side is the plate.
void EvaluateField(TScene& scene, TTraceMode mode);

// Contributions summed by one EvaluateField call.
constexpr int ContributionsPerEvaluation(TTraceMode mode)
{
    return mode == tmSpheres ? 2 : 2 * PlateCharges;
}

}  // namespace brovantik
