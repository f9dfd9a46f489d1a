// SPDX-License-Identifier: GPL-3.0-or-later
#include "Potential.h"

#include <cmath>
#include <limits>

#include "ElectrodeKinds.h"
#include "Field.h"
#include "Tracer.h"

namespace brovantik {

namespace {

double Signed(TPolarity polarity, double weight)
{
    switch (polarity) {
    case cpPositive: return weight;
    case cpNegative: return -weight;
    case cpNeutral: break;
    }
    return 0.0;
}

TSideCharges SideOf(TElectrodeKind kind, TPolarity polarity, int32_t x, int32_t y, int32_t units,
                    TElectrodeKind otherKind)
{
    TSideCharges side;
    side.Plate = IsPlate(kind);
    side.X = x;
    side.Y = y;
    // A sphere weighs 400 units beside a sphere; beside a plate its charge
    // is added once with each of the plate's 399 charges.
    double weight = units;
    if (IsSphere(kind)) weight *= IsSphere(otherKind) ? 400.0 : static_cast<double>(PlateCharges);
    side.Weight = Signed(polarity, weight);
    side.Charged = polarity != cpNeutral;
    return side;
}

double SidePotential(const TSideCharges& side, double x, double y)
{
    if (!side.Charged) return 0.0;
    const double dx = x - side.X;
    if (!side.Plate) return side.Weight / std::sqrt(dx * dx + (y - side.Y) * (y - side.Y));
    double sum = 0.0;
    for (int32_t i = 1; i <= PlateCharges; ++i) {
        const double dy = y - (side.Y + i - 200);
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
    TChargeLayout layout;
    layout.Left = SideOf(s.LeftKind, s.LeftPolarity, s.LeftX, s.LeftY, s.LeftUnits, s.RightKind);
    layout.Right = SideOf(s.RightKind, s.RightPolarity, s.RightX, s.RightY, s.RightUnits, s.LeftKind);
    return layout;
}

TPotentialKey PotentialKeyOf(const TScene& s)
{
    TPotentialKey key;
    key.LeftKind = s.LeftKind;
    key.RightKind = s.RightKind;
    key.LeftPolarity = s.LeftPolarity;
    key.RightPolarity = s.RightPolarity;
    key.LeftX = s.LeftX;
    key.RightX = s.RightX;
    key.LeftY = s.LeftY;
    key.RightY = s.RightY;
    key.LeftUnits = s.LeftUnits;
    key.RightUnits = s.RightUnits;
    return key;
}

double PotentialAt(const TChargeLayout& charges, double x, double y)
{
    const double sum = SidePotential(charges.Left, x, y) + SidePotential(charges.Right, x, y);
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
