// SPDX-License-Identifier: GPL-3.0-or-later
// Point charges in the model: their weights and place in the field sum, the
// geometry rule that keeps them clear of everything else, the groups of
// lines a run traces, and whether anything can emit at all.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Field.h"
#include "FieldCharges.h"
#include "Geometry.h"
#include "LineSources.h"
#include "Scene.h"
#include "SceneBuilder.h"
#include "StartRules.h"
#include "Tracer.h"

namespace brovantik {
namespace {

using testkit::AddCharge;

TScene WithKinds(TElectrodeKind left, TElectrodeKind right)
{
    TScene s;
    s.LeftKind = left;
    s.RightKind = right;
    CheckGeometry(s);
    return s;
}

// --- Weights and the field sum --------------------------------------------

struct TWeightCase {
    const char* Name;
    TElectrodeKind Left, Right;
    TTraceMode Mode;
    long double PerUnit;  // a point charge's weight per unit in that mode
};

class PointChargeWeightTest : public ::testing::TestWithParam<TWeightCase> {};

// A point charge weighs what a sphere of its units weighs in total.
TEST_P(PointChargeWeightTest, IsASpheresWholeChargeInTheRunsMode)
{
    const TWeightCase& c = GetParam();
    TScene s = WithKinds(c.Left, c.Right);
    AddCharge(s, 0, 250, 37);
    AddCharge(s, 0, -250, -5);
    SetCharges(s, c.Mode);
    EXPECT_EQ(s.PointCharges[0].Charge, c.PerUnit * 37.0L);
    EXPECT_EQ(s.PointCharges[1].Charge, -c.PerUnit * 5.0L);
    // A sphere of the same units carries the same total in that mode.
    const TFieldCharges list = FieldChargesOf(s, c.Mode);
    if (c.Left == ekSphere) {
        TScene sphere = s;
        sphere.LeftUnits = 37;
        SetCharges(sphere, c.Mode);
        EXPECT_EQ(FieldChargesOf(sphere, c.Mode).Electrodes.Left.Total(), s.PointCharges[0].Charge);
    }
    ASSERT_EQ(list.PointCount, 2);
    EXPECT_EQ(list.Points[1].Weight, s.PointCharges[1].Charge);
}

INSTANTIATE_TEST_SUITE_P(Modes, PointChargeWeightTest,
                         ::testing::Values(TWeightCase{"plates", ekPlate, ekPlate, tmPlates, 399.0L},
                                           TWeightCase{"spheres", ekSphere, ekSphere, tmSpheres, 400.0L},
                                           TWeightCase{"mixed", ekSphere, ekPlate, tmMixed, 399.0L}),
                         [](const ::testing::TestParamInfo<TWeightCase>& info) { return std::string(info.param.Name); });

// The point charges come after the electrodes' pairs, one after another in
// the scene's order, with the same contribution formula: the sum can be
// written out by hand bit for bit.
TEST(PointChargeField, IsAddedAfterTheElectrodesInTheScenesOrder)
{
    for (const TTraceMode mode : {tmPlates, tmSpheres, tmMixed}) {
        TScene s = WithKinds(mode == tmSpheres ? ekSphere : ekPlate, mode == tmPlates ? ekPlate : ekSphere);
        AddCharge(s, 17, 230, 60);
        AddCharge(s, -150, -260, -100);
        AddCharge(s, 250, 3, 1);
        ComputeStartFlags(s);
        SetCharges(s, mode);
        s.Probe = {3.25L, -41.5L};

        TScene electrodesOnly = s;
        electrodesOnly.PointChargeCount = 0;
        EvaluateField(electrodesOnly, mode);
        long double fx = electrodesOnly.Field.X;
        long double fy = electrodesOnly.Field.Y;
        for (int32_t i = 0; i < s.PointChargeCount; ++i) {
            const TPointCharge& c = s.PointCharges[i];
            const long double dy = c.Y - s.Probe.Y;
            const long double dx = c.X - s.Probe.X;
            const long double r = sqrtl(dy * dy + dx * dx);
            fx = fx + ((s.Probe.X - c.X) * c.Charge) / ((r * r) * r);
            fy = fy + ((s.Probe.Y - c.Y) * c.Charge) / ((r * r) * r);
        }
        EvaluateField(s, mode);
        EXPECT_EQ(s.Field.X, fx) << "mode " << mode;
        EXPECT_EQ(s.Field.Y, fy) << "mode " << mode;
        EXPECT_NE(s.Field.X, electrodesOnly.Field.X);
    }
}

// Between two like point charges of equal units, with the electrodes
// neutral, the field vanishes in the middle and points away on the axis.
TEST(PointChargeField, TwoLikeChargesCancelHalfWay)
{
    TScene s = WithKinds(ekSphere, ekSphere);
    s.LeftPolarity = s.RightPolarity = cpNeutral;
    AddCharge(s, -40, 100, 50);
    AddCharge(s, 40, 100, 50);
    SetCharges(s, tmSpheres);
    s.Probe = {0.0L, 100.0L};
    EvaluateField(s, tmSpheres);
    EXPECT_EQ(s.Field.X, 0.0L);
    EXPECT_EQ(s.Field.Y, 0.0L);
    s.Probe = {60.0L, 100.0L};
    EvaluateField(s, tmSpheres);
    // 20000 / 20^2 from the near one plus 20000 / 100^2 from the far one.
    EXPECT_NEAR(static_cast<double>(s.Field.X), 50.0 + 2.0, 1e-12);
}

// The list names the electrodes' layout once: rows of 399, a sphere beside
// a plate added 399 times, and in the mixed mode the plate's side taken
// from the start flags.
TEST(FieldCharges, ListsTheElectrodesLayoutForEachMode)
{
    TScene plates = WithKinds(ekPlate, ekPlate);
    SetCharges(plates, tmPlates);
    const TElectrodePairs p = FieldChargesOf(plates, tmPlates).Electrodes;
    EXPECT_EQ(p.Pairs, PlateCharges);
    EXPECT_EQ(p.Left.Shape, csRow);
    EXPECT_EQ(p.Right.Shape, csRow);
    EXPECT_EQ(p.Left.Total(), 100.0L);
    EXPECT_EQ(PlateChargeY(0, 1), -199);
    EXPECT_EQ(PlateChargeY(0, PlateCharges), 199);

    TScene mixed = WithKinds(ekSphere, ekPlate);
    mixed.LeftPolarity = cpPositive;
    mixed.StartOption = soLeftInner;
    ComputeStartFlags(mixed);
    SetCharges(mixed, tmMixed);
    const TElectrodePairs m = FieldChargesOf(mixed, tmMixed).Electrodes;
    EXPECT_EQ(m.Left.Shape, csPoint);
    EXPECT_EQ(m.Left.Repeats, PlateCharges);
    EXPECT_EQ(m.Left.Total(), 399.0L * 100.0L);
    EXPECT_EQ(m.Right.Shape, csRow);

    TScene spheres = WithKinds(ekSphere, ekSphere);
    const TFieldCharges now = CurrentFieldCharges(spheres);
    EXPECT_EQ(now.Mode, tmSpheres);
    EXPECT_EQ(now.Electrodes.Pairs, 1);
    EXPECT_EQ(now.Electrodes.Left.Total(), 40000.0L);
    EXPECT_EQ(now.Electrodes.Right.Total(), -40000.0L);
}

// --- Geometry ---------------------------------------------------------------

struct TGeometryCase {
    const char* Name;
    TElectrodeKind Left, Right;
    std::vector<std::array<int32_t, 2>> Charges;
    bool Invalid;
};

class PointChargeGeometryTest : public ::testing::TestWithParam<TGeometryCase> {};

TEST_P(PointChargeGeometryTest, OverlapOrLeavingTheFrameIsInvalid)
{
    const TGeometryCase& c = GetParam();
    TScene s;
    s.LeftKind = c.Left;
    s.RightKind = c.Right;
    for (const auto& xy : c.Charges) AddCharge(s, xy[0], xy[1], 10);
    CheckGeometry(s);
    EXPECT_EQ(s.GeometryInvalid, c.Invalid);
    EXPECT_EQ(PointChargesOverlap(s), c.Invalid);
}

// The left plate's box covers columns 236 … 244 (x -104 … -96), rows
// 139 … 540 (y 201 … -200); a disc reaches 5 pixels from its centre. The
// left sphere's circle (24 pixels) has radius 12 around x = -100, y = 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointChargeGeometryTest,
    ::testing::Values(
        TGeometryCase{"free_between_the_plates", ekPlate, ekPlate, {{0, 0}}, false},
        TGeometryCase{"touching_the_plates_box", ekPlate, ekPlate, {{-91, 0}}, true},
        TGeometryCase{"one_pixel_clear_of_the_plate", ekPlate, ekPlate, {{-90, 0}}, false},
        TGeometryCase{"above_the_plates_end", ekPlate, ekPlate, {{-100, 207}}, false},
        TGeometryCase{"on_the_plates_end", ekPlate, ekPlate, {{-100, 206}}, true},
        TGeometryCase{"in_the_left_sphere", ekSphere, ekPlate, {{-100, 15}}, true},
        TGeometryCase{"clear_of_the_left_sphere", ekSphere, ekPlate, {{-100, 18}}, false},
        TGeometryCase{"two_charges_sharing_a_pixel", ekPlate, ekPlate, {{0, 0}, {10, 0}}, true},
        TGeometryCase{"two_charges_side_by_side", ekPlate, ekPlate, {{0, 0}, {11, 0}}, false},
        TGeometryCase{"on_the_frame", ekPlate, ekPlate, {{0, 334}}, true},
        TGeometryCase{"just_inside_the_frame", ekPlate, ekPlate, {{0, 333}}, false},
        TGeometryCase{"left_edge", ekPlate, ekPlate, {{-334, 0}}, true},
        TGeometryCase{"far_off_the_sheet", ekPlate, ekPlate, {{2000000000, 0}}, true}),
    [](const ::testing::TestParamInfo<TGeometryCase>& info) { return std::string(info.param.Name); });

// Two electrodes alone keep their own rule: a charge far from them does not
// make overlapping plates valid, nor valid plates invalid.
TEST(PointChargeGeometry, TheElectrodesRuleStillHolds)
{
    TScene s;
    s.Controls.LeftXSliderPosition = 200;  // LeftX = 0
    s.Controls.RightXSliderPosition = 0;    // RightX = 0
    AddCharge(s, 200, 250, 10);
    CheckGeometry(s);
    EXPECT_TRUE(s.GeometryInvalid);
    s.Controls.RightXSliderPosition = 10;
    CheckGeometry(s);
    EXPECT_FALSE(s.GeometryInvalid);
}

// --- Line groups ------------------------------------------------------------

struct TSourcesCase {
    const char* Name;
    std::function<void(TScene&)> Setup;
    std::vector<std::array<int32_t, 3>> Expected;  // kind, body, lines
};

class LineSourcesTest : public ::testing::TestWithParam<TSourcesCase> {};

TEST_P(LineSourcesTest, GroupsInTheOrderTheyAreTraced)
{
    TScene s;
    GetParam().Setup(s);
    CheckGeometry(s);
    PrepareRun(s);
    const TLineSources sources = PlanLineSources(s);
    std::vector<std::array<int32_t, 3>> got;
    for (int32_t i = 0; i < sources.Count; ++i)
        got.push_back({sources.Items[i].Kind, sources.Items[i].Body, sources.Items[i].Lines});
    EXPECT_EQ(got, GetParam().Expected);
    EXPECT_EQ(CanEmit(s), !got.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineSourcesTest,
    ::testing::Values(
        TSourcesCase{"initial_scene", [](TScene&) {}, {{lsStartOption, 0, 40}}},
        TSourcesCase{"positive_charges_after_the_electrode",
                     [](TScene& s) {
                         AddCharge(s, 0, 250, 50);
                         AddCharge(s, 0, -250, -50);
                         AddCharge(s, 0, 100, 25);
                     },
                     {{lsStartOption, 0, 40}, {lsPointCharge, 0, 20}, {lsPointCharge, 2, 10}}},
        TSourcesCase{"charge_alone_with_negative_electrodes",
                     [](TScene& s) {
                         s.LeftPolarity = cpNegative;
                         AddCharge(s, 0, 0, 100);
                     },
                     {{lsPointCharge, 0, 40}}},
        TSourcesCase{"negative_only", [](TScene& s) {
                         s.LeftPolarity = cpNegative;
                         AddCharge(s, 0, 0, -100);
                     }, {}},
        TSourcesCase{"too_few_units_for_a_line",
                     [](TScene& s) {
                         s.LeftPolarity = cpNeutral;
                         s.Controls.DensityUpDownPosition = 1;  // density 0.25
                         AddCharge(s, 0, 0, 1);
                     },
                     {}},
        TSourcesCase{"every_positive_body_two_positive_spheres",
                     [](TScene& s) {
                         s.LeftKind = s.RightKind = ekSphere;
                         s.RightPolarity = cpPositive;
                         s.Controls.RightChargeSliderPosition = 50;
                         s.StartOption = soLeftInner;
                         s.LinesFromEveryPositive = true;
                     },
                     {{lsStartOption, 0, 40}, {lsSphere, esRight, 20}}},
        TSourcesCase{"every_positive_body_plate_named_on_the_right",
                     [](TScene& s) {
                         s.RightPolarity = cpPositive;
                         s.StartOption = soRightOuter;
                         s.Controls.LeftChargeSliderPosition = 25;
                         s.LinesFromEveryPositive = true;
                         AddCharge(s, 0, 0, 100);
                     },
                     {{lsStartOption, 0, 40}, {lsPlateFace, esLeft, 10}, {lsPointCharge, 0, 40}}},
        TSourcesCase{"every_positive_body_off_leaves_the_second_electrode",
                     [](TScene& s) {
                         s.RightPolarity = cpPositive;
                         AddCharge(s, 0, 0, 100);
                     },
                     {{lsStartOption, 0, 40}, {lsPointCharge, 0, 40}}}),
    [](const ::testing::TestParamInfo<TSourcesCase>& info) { return std::string(info.param.Name); });

// The window's Start rule: geometry first, then whether anything emits; for
// two electrodes alone it stays "some electrode is positive".
TEST(StartAllowed, FollowsWhatCanEmit)
{
    TScene s;
    s.LeftPolarity = cpNegative;
    CheckGeometry(s);
    EXPECT_FALSE(StartAllowed(s));
    AddCharge(s, 0, 0, 30);
    CheckGeometry(s);
    EXPECT_TRUE(StartAllowed(s));
    s.PointCharges[0].Polarity = cpNegative;
    EXPECT_FALSE(StartAllowed(s));
    s.PointCharges[0] = {-95, 0, cpPositive, 30};  // on the left plate
    CheckGeometry(s);
    EXPECT_FALSE(StartAllowed(s));
}


// The window keeps a charge within KeptChargeReach of the middle along x
// and y: every place of that square is one the renderer takes for a charge
// of either sign (its disc clear of the frame, a positive charge's lines
// starting on the sheet), and a square one pixel larger has a place it
// refuses.
TEST(KeptChargeReach, IsTheLargestSquareInWhichTheRendererTakesEveryCharge)
{
    const int32_t reach = KeptChargeReach();
    auto taken = [](int32_t x, int32_t y, int32_t signedUnits) {
        TScene s = WithKinds(ekNone, ekNone);
        AddCharge(s, x, y, signedUnits);
        CheckGeometry(s);
        return !s.GeometryInvalid && ChargeStartingOffTheSheet(s) < 0;
    };
    for (int32_t t = -reach; t <= reach; ++t) {
        for (int32_t signedUnits : {10, -10}) {
            EXPECT_TRUE(taken(t, reach, signedUnits)) << t << "," << reach;
            EXPECT_TRUE(taken(t, -reach, signedUnits)) << t << "," << -reach;
            EXPECT_TRUE(taken(reach, t, signedUnits)) << reach << "," << t;
            EXPECT_TRUE(taken(-reach, t, signedUnits)) << -reach << "," << t;
        }
    }
    bool oneRefused = false;
    for (int32_t x : {-reach - 1, reach + 1})
        for (int32_t y : {-reach - 1, reach + 1}) oneRefused = oneRefused || !taken(x, y, 10);
    EXPECT_TRUE(oneRefused) << "a larger square would do";
}

}  // namespace
}  // namespace brovantik
