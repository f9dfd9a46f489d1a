// SPDX-License-Identifier: GPL-3.0-or-later
#include "Potential.h"

#include <cmath>
#include <limits>

#include "ElectrodeKinds.h"
#include "Field.h"
#include "FieldCharges.h"
#include "Tracer.h"
#include "ConductorSolveCache.h"
#include "conductors/ConductorInputKey.h"

namespace brovantik {

namespace {

// The body's summed weight comes from Total(), while whether it counts at all is judged by its own
// Weight field.
TSideCharges SideOf(const TFieldBody& body)
{
    TSideCharges side;
    side.Plate = body.Shape == csRow;
    side.X = body.X;
    side.Y = body.Y;
    side.Weight = static_cast<double>(body.Total());
    side.Charged = body.Weight != 0.0_r;
    return side;
}

// A point sums Weight / r. A plate puts Weight on each of PlateCharges charges at PlateChargeY and
// adds their 1/r terms. At a charge itself, r = 0 gives an infinite value.
double SidePotential(const TSideCharges& side, double x, double y)
{
    if (!side.Charged) return 0.0;
    const double dx = x - side.X;
    if (!side.Plate) return side.Weight / std::sqrt(dx * dx + (y - side.Y) * (y - side.Y));
    double sum = 0.0;
    for (int32_t i = 1; i <= PlateCharges; ++i) {
        const double dy = y - PlateChargeY(side.Y, i);
        sum += 1.0 / std::sqrt(dx * dx + dy * dy);
    }
    return side.Weight * sum;
}

}  // namespace

// In the conductor model the layout carries only the problem to solve, not the electrode and point
// sums.
TChargeLayout ChargeLayoutOf(const TScene& s)
{
    if (s.Conductors.Model == fmConductors) {
        TChargeLayout layout;
        layout.Conductors = true;
        layout.Problem = ConductorProblemOf(s);
        return layout;
    }
    const TFieldCharges charges = CurrentFieldCharges(s);
    TChargeLayout layout;
    layout.Left = SideOf(charges.Electrodes.Left);
    layout.Right = SideOf(charges.Electrodes.Right);
    layout.PointCount = charges.PointCount;
    for (int32_t i = 0; i < charges.PointCount; ++i) layout.Points[i] = SideOf(charges.Points[i]);
    return layout;
}

// The key joins the potential's inputs with the conductor inputs, so a change to either makes the
// cached lines stale.
TPotentialKey PotentialKeyOf(const TScene& s)
{
    TPotentialKey key = InputKeyOf(s, iuPotential);
    AppendConductorInputs(s, key);
    return key;
}

double PotentialAt(const TChargeLayout& charges, double x, double y)
{
    // The conductor branch ignores Left, Right and Points and evaluates the solved problem at the
    // point.
    if (charges.Conductors) return ConductorPotential(*SolvedConductors(charges.Problem), {x, y});
    double sum = SidePotential(charges.Left, x, y) + SidePotential(charges.Right, x, y);
    for (int32_t i = 0; i < charges.PointCount; ++i) sum += SidePotential(charges.Points[i], x, y);
    // Only on charges of both signs at once (electrodes on top of each
    // other, which the geometry rules refuse) could the sum be undefined.
    return std::isnan(sum) ? 0.0 : sum;
}

double PotentialAt(const TScene& scene, double x, double y)
{
    return PotentialAt(ChargeLayoutOf(scene), x, y);
}

// Both ends share one layout. For example, a pinned point at phi 300 and the pointer at 700 give
// 400.
double Voltage(const TScene& scene, double pinnedX, double pinnedY, double pointerX, double pointerY)
{
    const TChargeLayout charges = ChargeLayoutOf(scene);
    return PotentialAt(charges, pointerX, pointerY) - PotentialAt(charges, pinnedX, pinnedY);
}

namespace {

TProbeSample SampleConductors(const TScene& scene, double x, double y)
{
    TProbeSample sample;
    const auto solution = SolvedConductors(ConductorProblemOf(scene));
    const TVec2 at{x, y};
    const TVec2 field = ConductorField(*solution, at);
    sample.Field = {static_cast<Real>(field.X), static_cast<Real>(field.Y)};
    sample.Potential = ConductorPotential(*solution, at);
    // On a line charge itself there is no field to show.
    if (!std::isfinite(field.X) || !std::isfinite(field.Y) || !std::isfinite(sample.Potential)) return sample;
    sample.Valid = true;
    sample.Strength = std::hypot(field.X, field.Y);
    if (sample.Strength > 0.0) {
        sample.DirectionX = field.X / sample.Strength;
        sample.DirectionY = field.Y / sample.Strength;
        sample.SheetDirectionX = sample.DirectionX;
        // Sheet rows run downward, so the sheet direction flips the model's y.
        sample.SheetDirectionY = -sample.DirectionY;
    }
    return sample;
}

}  // namespace

TProbeSample SampleProbe(const TScene& scene, Real x, Real y)
{
    // Conductors have their own field and potential, so the traced charge setup below is skipped.
    if (scene.Conductors.Model == fmConductors)
        return SampleConductors(scene, static_cast<double>(x), static_cast<double>(y));
    TProbeSample sample;
    // Charges, probe and field are set on a copy, leaving the caller's scene unchanged.
    TScene copy = scene;
    const TTraceMode mode = ModeForKinds(copy);
    // Without start flags the field sum takes the arrangement from the kinds.
    copy.StartLeftPlate = copy.StartRightPlate = copy.StartLeftSphere = copy.StartRightSphere = false;
    copy.Probe.X = x;
    copy.Probe.Y = y;
    {
        const TFaultStatusKeeper keeper;
        SetCharges(copy, mode);
        EvaluateField(copy, mode);
    }
    sample.Field = copy.Field;
    // The potential comes from the original scene's layout, not from the copy's charges, and is
    // filled in even when the field below turns out not finite and the sample stays invalid.
    sample.Potential = PotentialAt(scene, static_cast<double>(x), static_cast<double>(y));
    if (!std::isfinite(copy.Field.X) || !std::isfinite(copy.Field.Y)) return sample;
    sample.Valid = true;
    const double fx = static_cast<double>(copy.Field.X);
    const double fy = static_cast<double>(copy.Field.Y);
    sample.Strength = std::hypot(fx, fy);
    if (sample.Strength > 0.0) {
        sample.DirectionX = fx / sample.Strength;
        sample.DirectionY = fy / sample.Strength;
        sample.SheetDirectionX = sample.DirectionX;
        sample.SheetDirectionY = -sample.DirectionY;
    }
    return sample;
}

}  // namespace brovantik
