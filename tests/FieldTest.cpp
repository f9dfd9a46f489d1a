// SPDX-License-Identifier: GPL-3.0-or-later
// Charges of the electrodes and the summed Coulomb field at the probe.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Field.h"
#include "FpuFaults.h"
#include "Scene.h"

namespace brovantik {
namespace {

constexpr long double Unset = 7.0L;  // a charge a run operation must not touch

TScene Scene(TElectrodeKind left, TPolarity leftPolarity, TElectrodeKind right, TPolarity rightPolarity)
{
    TScene s;
    s.LeftKind = left;
    s.RightKind = right;
    s.LeftPolarity = leftPolarity;
    s.RightPolarity = rightPolarity;
    s.LeftCharge = s.RightCharge = Unset;
    return s;
}

TModelPoint FieldAt(TScene s, TTraceMode mode, long double x, long double y)
{
    s.Probe = {x, y};
    EvaluateField(s, mode);
    return s.Field;
}

// SetCharges: +-units per plate charge, +-400 units per sphere in the
// two-sphere mode, +-units for both in the mixed mode; a side whose kind does
// not belong to the mode keeps its charge.
struct TChargeCase {
    TTraceMode Mode;
    TElectrodeKind Left, Right;
    TPolarity LeftPolarity, RightPolarity;
    int32_t LeftUnits, RightUnits;
    long double LeftCharge, RightCharge;
};

class SetChargesTest : public ::testing::TestWithParam<TChargeCase> {};

TEST_P(SetChargesTest, FromPolarityUnitsAndMode)
{
    const TChargeCase& c = GetParam();
    TScene s = Scene(c.Left, c.LeftPolarity, c.Right, c.RightPolarity);
    s.LeftUnits = c.LeftUnits;
    s.RightUnits = c.RightUnits;
    SetCharges(s, c.Mode);
    EXPECT_EQ(s.LeftCharge, c.LeftCharge);
    EXPECT_EQ(s.RightCharge, c.RightCharge);
}

std::string ChargeCaseName(const ::testing::TestParamInfo<TChargeCase>& info)
{
    const TChargeCase& c = info.param;
    const char* const modes[] = {"plates", "spheres", "mixed"};
    const char* const kinds[] = {"plate", "sphere"};
    const char* const polarities[] = {"pos", "neg", "neu"};
    return std::string(modes[c.Mode]) + "_" + kinds[c.Left] + "_" + polarities[c.LeftPolarity] + "_" +
           std::to_string(c.LeftUnits) + "_" + kinds[c.Right] + "_" + polarities[c.RightPolarity] + "_" +
           std::to_string(c.RightUnits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetChargesTest,
    ::testing::Values(
        TChargeCase{tmPlates, ekPlate, ekPlate, cpPositive, cpNegative, 100, 100, 100.0L, -100.0L},
        TChargeCase{tmPlates, ekPlate, ekPlate, cpNegative, cpNeutral, 25, 60, -25.0L, 0.0L},
        TChargeCase{tmPlates, ekSphere, ekPlate, cpPositive, cpPositive, 30, 40, Unset, 40.0L},
        TChargeCase{tmSpheres, ekSphere, ekSphere, cpPositive, cpNegative, 100, 100, 40000.0L, -40000.0L},
        TChargeCase{tmSpheres, ekSphere, ekSphere, cpNeutral, cpPositive, 100, 25, 0.0L, 10000.0L},
        TChargeCase{tmSpheres, ekSphere, ekPlate, cpNegative, cpPositive, 33, 40, -13200.0L, Unset},
        TChargeCase{tmMixed, ekPlate, ekSphere, cpPositive, cpNegative, 100, 100, 100.0L, -100.0L},
        TChargeCase{tmMixed, ekSphere, ekPlate, cpNegative, cpPositive, 50, 75, -50.0L, 75.0L},
        TChargeCase{tmMixed, ekPlate, ekSphere, cpNeutral, cpPositive, 50, 75, 0.0L, 75.0L}),
    ChargeCaseName);

// Two plates 200 apart, +100 left and -100 right, probe halfway between:
// the field points from plus to minus, and the charges i and 400 - i cancel
// each other's vertical parts.
TEST(EvaluateField, SymmetricPlatesPointFromPlusToMinusAtTheCentre)
{
    TScene s = Scene(ekPlate, cpPositive, ekPlate, cpNegative);
    SetCharges(s, tmPlates);
    const TModelPoint f = FieldAt(s, tmPlates, 0.0L, 0.0L);

    // Each plate's charge k units above or below the axis adds
    // 100 * 100 / (100^2 + k^2)^1.5 to the horizontal part.
    long double expected = 0.0L;
    for (int k = -199; k <= 199; ++k)
        expected += 2.0L * 100.0L * 100.0L / powl(100.0L * 100.0L + k * k, 1.5L);
    EXPECT_GT(f.X, 0.0L);
    EXPECT_NEAR(static_cast<double>(f.X), static_cast<double>(expected), 1e-12 * static_cast<double>(expected));
    EXPECT_LT(fabsl(f.Y), 1e-15L * f.X);
}

// Away from the axis of symmetry the vertical part points away from the
// positive plate's nearer end: above the plates it points up.
TEST(EvaluateField, AboveThePlatesTheFieldBulgesOutwards)
{
    TScene s = Scene(ekPlate, cpPositive, ekPlate, cpNegative);
    SetCharges(s, tmPlates);
    const TModelPoint above = FieldAt(s, tmPlates, -50.0L, 210.0L);
    const TModelPoint below = FieldAt(s, tmPlates, -50.0L, -210.0L);
    EXPECT_GT(above.X, 0.0L);
    EXPECT_GT(above.Y, 0.0L);
    EXPECT_NEAR(static_cast<double>(below.X), static_cast<double>(above.X), 1e-12 * static_cast<double>(above.X));
    EXPECT_NEAR(static_cast<double>(below.Y), -static_cast<double>(above.Y), 1e-12 * static_cast<double>(above.X));
}

// A sphere of 100 units carries 40000 in the two-sphere mode; at distance 20
// its field is 40000 / 20^2 = 100, pointing away from a positive sphere and
// towards a negative one. The numbers are exact in extended precision.
TEST(EvaluateField, SphereOfOneHundredUnitsGivesOneHundredAtDistanceTwenty)
{
    struct {
        TPolarity Polarity;
        long double Dx, Dy, Fx, Fy;
    } const cases[] = {
        {cpPositive, 20, 0, 100, 0},   {cpPositive, 0, -20, 0, -100}, {cpPositive, 12, 16, 60, 80},
        {cpNegative, 20, 0, -100, 0},  {cpNegative, -12, 16, 60, -80},
    };
    for (const auto& c : cases) {
        TScene s = Scene(ekSphere, c.Polarity, ekSphere, cpNeutral);
        s.LeftX = -100;
        s.LeftY = 30;
        s.RightX = 100;
        SetCharges(s, tmSpheres);
        const TModelPoint f = FieldAt(s, tmSpheres, -100.0L + c.Dx, 30.0L + c.Dy);
        EXPECT_EQ(f.X, c.Fx) << c.Dx << "," << c.Dy;
        EXPECT_EQ(f.Y, c.Fy) << c.Dx << "," << c.Dy;
    }
}

// A neutral electrode has zero charges and no induction: wherever it stands,
// the field is the other electrode's alone, bit for bit.
struct TNeutralCase {
    const char* Name;
    TTraceMode Mode;
    TElectrodeKind Left, Right;
    bool StartLeftPlate, StartRightPlate, StartLeftSphere, StartRightSphere;
};

class NeutralElectrodeTest : public ::testing::TestWithParam<TNeutralCase> {};

TEST_P(NeutralElectrodeTest, ContributesExactlyNothing)
{
    const TNeutralCase& c = GetParam();
    TScene s = Scene(c.Left, cpPositive, c.Right, cpNeutral);
    s.StartLeftPlate = c.StartLeftPlate;
    s.StartRightPlate = c.StartRightPlate;
    s.StartLeftSphere = c.StartLeftSphere;
    s.StartRightSphere = c.StartRightSphere;
    SetCharges(s, c.Mode);
    ASSERT_EQ(s.RightCharge, 0.0L);

    const long double probes[][2] = {{0, 0}, {-37.25L, 150.5L}, {120.125L, -260}, {-96, 200}};
    for (const auto& p : probes) {
        TScene near = s;
        near.RightX = 10;
        near.RightY = -40;
        TScene far = s;
        far.RightX = 200;
        far.RightY = 130;
        const TModelPoint a = FieldAt(near, c.Mode, p[0], p[1]);
        const TModelPoint b = FieldAt(far, c.Mode, p[0], p[1]);
        EXPECT_EQ(a.X, b.X) << p[0] << "," << p[1];
        EXPECT_EQ(a.Y, b.Y) << p[0] << "," << p[1];
        EXPECT_NE(a.X, 0.0L);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, NeutralElectrodeTest,
    ::testing::Values(TNeutralCase{"plates", tmPlates, ekPlate, ekPlate, true, false, false, false},
                      TNeutralCase{"spheres", tmSpheres, ekSphere, ekSphere, false, false, true, false},
                      TNeutralCase{"mixed_plate_left", tmMixed, ekPlate, ekSphere, true, false, false, false},
                      TNeutralCase{"mixed_sphere_left", tmMixed, ekSphere, ekPlate, false, false, true, false}),
    [](const ::testing::TestParamInfo<TNeutralCase>& info) { return std::string(info.param.Name); });

// In the mixed mode the sphere's single charge is added once with each of
// the plate's 399 charges, so it weighs as much as a whole plate of the same
// units. One point charge of -100 at (100, 0) adds -100 (P - Q) / |P - Q|^3.
TEST(EvaluateField, MixedModeCountsTheSphere399Times)
{
    const long double px = 30.0L, py = 40.0L;
    const long double dx = px - 100.0L, dy = py;
    const long double r = sqrtl(dx * dx + dy * dy);
    const long double oneX = dx * -100.0L / (r * r * r);
    const long double oneY = dy * -100.0L / (r * r * r);

    TScene s = Scene(ekPlate, cpPositive, ekSphere, cpNegative);
    s.StartLeftPlate = true;
    SetCharges(s, tmMixed);
    TScene plateOnly = s;
    plateOnly.RightCharge = 0.0L;
    TScene sphereOnly = s;
    sphereOnly.LeftCharge = 0.0L;

    const TModelPoint all = FieldAt(s, tmMixed, px, py);
    const TModelPoint plate = FieldAt(plateOnly, tmMixed, px, py);
    const TModelPoint sphere = FieldAt(sphereOnly, tmMixed, px, py);
    const double tolerance = 1e-15 * 399 * static_cast<double>(fabsl(oneX) + fabsl(oneY));
    EXPECT_NEAR(static_cast<double>(sphere.X), static_cast<double>(399 * oneX), tolerance);
    EXPECT_NEAR(static_cast<double>(sphere.Y), static_cast<double>(399 * oneY), tolerance);
    EXPECT_NEAR(static_cast<double>(all.X - plate.X), static_cast<double>(399 * oneX), 1e3 * tolerance);
    EXPECT_NEAR(static_cast<double>(all.Y - plate.Y), static_cast<double>(399 * oneY), 1e3 * tolerance);

    // The same plate with units 100 in the two-plate mode gives the same
    // plate share: the plate's charges are the same in both modes.
    TScene twoPlates = Scene(ekPlate, cpPositive, ekPlate, cpNeutral);
    SetCharges(twoPlates, tmPlates);
    const TModelPoint platesMode = FieldAt(twoPlates, tmPlates, px, py);
    EXPECT_EQ(platesMode.X, plate.X);
    EXPECT_EQ(platesMode.Y, plate.Y);
}

// The start flags tell the mixed mode which side is the plate. A scene and
// its mirror image must give mirrored fields: left plate +100 at -100 with a
// right sphere -100 at 100, against a left sphere -100 at -100 with a right
// plate +100 at 100.
TEST(EvaluateField, MixedModeTakesThePlateSideFromTheStartFlags)
{
    TScene plateLeft = Scene(ekPlate, cpPositive, ekSphere, cpNegative);
    plateLeft.StartLeftPlate = true;
    SetCharges(plateLeft, tmMixed);
    TScene sphereRightStarts = plateLeft;
    sphereRightStarts.StartLeftPlate = false;
    sphereRightStarts.StartRightSphere = true;

    // The mirror of the pair above, written out so that each names its side.
    TScene plateRight = Scene(ekSphere, cpNegative, ekPlate, cpPositive);
    plateRight.StartRightPlate = true;
    SetCharges(plateRight, tmMixed);
    TScene sphereLeftStarts = plateRight;
    sphereLeftStarts.StartRightPlate = false;
    sphereLeftStarts.StartLeftSphere = true;

    const long double probes[][2] = {{0, 0}, {-60, 120}, {75.5L, -230}};
    for (const auto& p : probes) {
        const TModelPoint a = FieldAt(plateLeft, tmMixed, p[0], p[1]);
        const TModelPoint a2 = FieldAt(sphereRightStarts, tmMixed, p[0], p[1]);
        const TModelPoint b = FieldAt(plateRight, tmMixed, -p[0], p[1]);
        const TModelPoint b2 = FieldAt(sphereLeftStarts, tmMixed, -p[0], p[1]);
        const double scale = static_cast<double>(fabsl(a.X) + fabsl(a.Y));
        EXPECT_EQ(a.X, a2.X);
        EXPECT_EQ(a.Y, a2.Y);
        EXPECT_EQ(b.X, b2.X);
        EXPECT_EQ(b.Y, b2.Y);
        EXPECT_NEAR(static_cast<double>(b.X), -static_cast<double>(a.X), 1e-14 * scale) << p[0] << "," << p[1];
        EXPECT_NEAR(static_cast<double>(b.Y), static_cast<double>(a.Y), 1e-14 * scale) << p[0] << "," << p[1];

        // Kinds switched by the user during a run do not change the
        // arrangement: the flags were fixed when the run started.
        TScene switched = plateLeft;
        switched.LeftKind = ekSphere;
        switched.RightKind = ekPlate;
        const TModelPoint c = FieldAt(switched, tmMixed, p[0], p[1]);
        EXPECT_EQ(c.X, a.X);
        EXPECT_EQ(c.Y, a.Y);
    }
}

// The field is read with the electrode positions of this moment, so a
// slider moved during a run changes the next evaluation.
TEST(EvaluateField, UsesThePositionsOfThisMoment)
{
    TScene s = Scene(ekPlate, cpPositive, ekPlate, cpNegative);
    SetCharges(s, tmPlates);
    const TModelPoint before = FieldAt(s, tmPlates, 0.0L, 0.0L);
    s.RightX = 150;
    const TModelPoint after = FieldAt(s, tmPlates, 0.0L, 0.0L);
    EXPECT_LT(after.X, before.X);
    s.RightX = 100;
    s.RightY = 50;
    const TModelPoint lowered = FieldAt(s, tmPlates, 0.0L, 0.0L);
    EXPECT_GT(lowered.Y, 0.0L);  // pulled up towards the raised negative plate
}

// A probe exactly on a point charge divides 0 by 0. Nothing guards against
// it: the run sees the invalid-operation flag and ends. A neutral electrode's
// zero charges still count here.
TEST(EvaluateField, ProbeOnAPointChargeIsAnInvalidOperation)
{
    struct {
        TPolarity RightPolarity;
        TTraceMode Mode;
        TElectrodeKind Kind;
        long double X, Y;
    } const cases[] = {
        {cpNegative, tmPlates, ekPlate, 100, 150},
        {cpNeutral, tmPlates, ekPlate, 100, -199},
        {cpNegative, tmSpheres, ekSphere, 100, 0},
        {cpNeutral, tmSpheres, ekSphere, 100, 0},
    };
    for (const auto& c : cases) {
        TScene s = Scene(c.Kind, cpPositive, c.Kind, c.RightPolarity);
        SetCharges(s, c.Mode);
        s.Probe = {c.X, c.Y};
        ClearFaults();
        EvaluateField(s, c.Mode);
        const uint16_t faults = PendingFaults();
        ClearFaults();
        EXPECT_TRUE(faults & ffInvalid) << c.X << "," << c.Y;
        EXPECT_TRUE(std::isnan(s.Field.X)) << c.X << "," << c.Y;
    }
    // One unit away from the end charge the field is finite and clean.
    TScene s = Scene(ekPlate, cpPositive, ekPlate, cpNegative);
    SetCharges(s, tmPlates);
    s.Probe = {100, 200};
    ClearFaults();
    EvaluateField(s, tmPlates);
    EXPECT_EQ(PendingFaults(), 0);
    EXPECT_TRUE(std::isfinite(s.Field.X));
}

}  // namespace
}  // namespace brovantik
