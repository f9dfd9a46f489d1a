// SPDX-License-Identifier: GPL-3.0-or-later
// The electric potential of the electrodes' point charges, and a field
// probe that measures at one point.
//
// The charges are those a run started now would trace with, for the
// electrodes as they stand in the scene at this moment (kinds, polarities,
// positions LeftX/RightX/LeftY/RightY, units LeftUnits/RightUnits): a plate
// is 399 charges of +-units one unit apart in its column, a sphere one
// charge at its centre weighing +-400 units beside another sphere and
// 399 units beside a plate (the field sum adds it once with every plate
// charge), and a neutral side carries no charge at all. Point charges
// weigh what a sphere of their units weighs in that mode (FieldCharges.h). Nothing here ever
// changes the scene it is given: the field probe works on a copy.
//
// The potential is phi(P) = sum of q / |P - Q| over the charges Q, the
// potential whose negative gradient is the field the tracer sums (Coulomb's
// law without its constant factor, in the program's charge units per
// pixel). It is computed in double: it is shown, not traced.
//
// In the conductor model (Conductors.Model == fmConductors) the potential
// is that of the bodies' solved surface charge and the line charges,
// phi = -2 lambda ln r summed (conductors/ConductorSolver.h), in the same
// charge units per pixel; it is constant on each conductor, and its
// negative gradient is the field that model traces.
#pragma once

#include <array>
#include <cstdint>

#include "Scene.h"
#include "SceneInputs.h"
#include "conductors/ConductorBodies.h"

namespace brovantik {

// One side's charges in the form the potential needs them.
struct TSideCharges {
    bool Charged = false;   // false for a neutral side: it contributes nothing
    bool Plate = false;     // a plate's 399 charges, or a sphere's single one
    int32_t X = 0;          // model coordinates of the column / the centre
    int32_t Y = 0;          // a plate's charges lie at Y - 199 … Y + 199
    double Weight = 0.0;    // charge of each plate charge, or of the sphere
};

struct TChargeLayout {
    TSideCharges Left;
    TSideCharges Right;
    // The point charges, each as a single charge (Plate false).
    int32_t PointCount = 0;
    std::array<TSideCharges, MaxPointCharges> Points{};
    // In the conductor model: its bodies and line charges, whose solve
    // (ConductorSolveCache.h) gives the potential; the charges above are
    // then all left empty.
    bool Conductors = false;
    TConductorProblem Problem;
};

// The charges of the scene as it stands, by the field's own rule.
TChargeLayout ChargeLayoutOf(const TScene& scene);

// Everything the potential depends on: the inputs declared to affect it
// (SceneInputs.h), and in the conductor model the model and the cylinders'
// radii. Equal keys, equal potentials: a cheap test whether the
// equipotential lines need computing again.
using TPotentialKey = TInputKey;

TPotentialKey PotentialKeyOf(const TScene& scene);

// phi at the model point (x, y). At a point exactly on a charge the sum is
// infinite; the result is then +-infinity (never NaN) and no floating-point
// flag of the tracer's x87 unit is touched (double arithmetic runs on SSE).
double PotentialAt(const TChargeLayout& charges, double x, double y);
double PotentialAt(const TScene& scene, double x, double y);

// Voltage between two model points: U = phi(pointer) - phi(pinned).
double Voltage(const TScene& scene, double pinnedX, double pinnedY, double pointerX, double pointerY);

// What the field probe shows at one point.
//
// Field is exactly what the tracer's field sum (SetCharges, EvaluateField)
// gives at that probe position, for the mode of the electrode kinds; in the
// mixed mode the kinds decide which side is the plate, whatever start flags
// the scene still holds from an earlier run.
//
// Strength is |E| = |Field|, the magnitude of the same sum, in the
// program's units (charge units per pixel squared); it is the field the
// potential belongs to (E = -grad phi), so a teacher can check U against
// E times distance. The tracer's grey level reads half of it:
// grey = 255 - 160 |E| / 2, so a pixel of grey level 95 means |E| = 2.
//
// In the conductor model Field is that model's (ConductorField): 0 inside
// a conductor, where the potential is the conductor's own.
struct TProbeSample {
    bool Valid = false;     // false on a point charge, where no field exists
    TModelPoint Field;      // the tracer's sum, model axes (Y up)
    double Strength = 0.0;  // |Field|
    // Unit vector along the field, model axes (Y up) and sheet axes
    // (y down); zero where the field vanishes.
    double DirectionX = 0.0;
    double DirectionY = 0.0;
    double SheetDirectionX = 0.0;
    double SheetDirectionY = 0.0;
    double Potential = 0.0; // phi there
};

// Samples at the model point (x, y). The x87 status word is left exactly as
// it was found, so a probe during a run never shows as a fault of the run.
TProbeSample SampleProbe(const TScene& scene, Real x, Real y);

}  // namespace brovantik
