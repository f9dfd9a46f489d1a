// SPDX-License-Identifier: GPL-3.0-or-later
#include "Potential.h"

#include <cmath>
#include <limits>

#include "ElectrodeKinds.h"
#include "Field.h"
#include "FieldCharges.h"
#include "Tracer.h"

namespace brovantik {

namespace {

TSideCharges SideOf(const TFieldBody& body)
{
    TSideCharges side;
    side.Plate = body.Shape == csRow;
    side.X = body.X;
    side.Y = body.Y;
    side.Weight = static_cast<double>(body.Total());
    side.Charged = body.Weight != 0.0L;
    return side;
}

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

// Saves the x87 environment (flags included) and puts it back: what the
// field sum raises on a charge must not be seen by a run in progress.
class TX87StatusKeeper {
public:
    TX87StatusKeeper() { asm volatile("fnstenv %0" : "=m"(env_) : : "memory"); }
    ~TX87StatusKeeper() { asm volatile("fldenv %0" : : "m"(env_) : "memory"); }
    TX87StatusKeeper(const TX87StatusKeeper&) = delete;
    TX87StatusKeeper& operator=(const TX87StatusKeeper&) = delete;

private:
    struct {
        unsigned char bytes[28];
    } env_;
};

}  // namespace

TChargeLayout ChargeLayoutOf(const TScene& s)
{
    const TFieldCharges charges = CurrentFieldCharges(s);
    TChargeLayout layout;
    layout.Left = SideOf(charges.Electrodes.Left);
    layout.Right = SideOf(charges.Electrodes.Right);
    layout.PointCount = charges.PointCount;
    for (int32_t i = 0; i < charges.PointCount; ++i) layout.Points[i] = SideOf(charges.Points[i]);
    return layout;
}

TPotentialKey PotentialKeyOf(const TScene& s)
{
    return InputKeyOf(s, iuPotential);
}

double PotentialAt(const TChargeLayout& charges, double x, double y)
{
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

double Voltage(const TScene& scene, double pinnedX, double pinnedY, double pointerX, double pointerY)
{
    const TChargeLayout charges = ChargeLayoutOf(scene);
    return PotentialAt(charges, pointerX, pointerY) - PotentialAt(charges, pinnedX, pinnedY);
}

TProbeSample SampleProbe(const TScene& scene, long double x, long double y)
{
    TProbeSample sample;
    TScene copy = scene;
    const TTraceMode mode = ModeForKinds(copy);
    // Without start flags the field sum takes the arrangement from the kinds.
    copy.StartLeftPlate = copy.StartRightPlate = copy.StartLeftSphere = copy.StartRightSphere = false;
    copy.Probe.X = x;
    copy.Probe.Y = y;
    {
        const TX87StatusKeeper keeper;
        SetCharges(copy, mode);
        EvaluateField(copy, mode);
    }
    sample.Field = copy.Field;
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
