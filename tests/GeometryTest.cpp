// SPDX-License-Identifier: GPL-3.0-or-later
// Scene rules: positions from the sliders, the too-close test, the start
// flags, and the start rules the window and the renderer share.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "Geometry.h"
#include "NamedCase.h"
#include "Scene.h"
#include "StartRules.h"

namespace brovantik {
namespace {

// Puts the electrodes at model positions through the sliders, the way the
// window does it.
void SetPositions(TScene& s, int32_t leftX, int32_t leftY, int32_t rightX, int32_t rightY)
{
    // The left X slider carries an offset of 200, the reverse of ReadPositions' LeftX = bar - 200,
    // so a model leftX of -100 puts the slider at 100.
    s.Controls.LeftXSliderPosition = leftX + 200;
    s.Controls.RightXSliderPosition = rightX;
    // The vertical sliders are negated because they grow downwards, so a model leftY of 214 sets
    // the slider to -214, which ReadPositions reads back as 214.
    s.Controls.LeftYSliderPosition = -leftY;
    s.Controls.RightYSliderPosition = -rightY;
}

TEST(InitialScene, TwoPlatesPlusLeftMinusRightTwoHundredApart)
{
    const TScene s;
    EXPECT_EQ(s.LeftKind, ekPlate);
    EXPECT_EQ(s.RightKind, ekPlate);
    EXPECT_EQ(s.LeftPolarity, cpPositive);
    EXPECT_EQ(s.RightPolarity, cpNegative);
    EXPECT_EQ(s.LeftX, -100);
    EXPECT_EQ(s.RightX, 100);
    EXPECT_EQ(s.LeftY, 0);
    EXPECT_EQ(s.RightY, 0);
    EXPECT_EQ(s.LeftUnits, 100);
    EXPECT_EQ(s.RightUnits, 100);
    EXPECT_EQ(s.StartOption, soLeftInner);
    EXPECT_EQ(s.Background, bgLight);
    EXPECT_TRUE(s.GrayScale);
    // An exact floating-point comparison holds here because the default density is the literal 1.0
    // and no arithmetic has touched it yet.
    EXPECT_EQ(s.Density, 1.0);
    EXPECT_FALSE(s.GeometryInvalid);
    EXPECT_EQ(s.LineCount, 0);
    // A fresh scene has no stop, abort, finish or start flag set, so nothing is left over from a
    // run that never happened.
    EXPECT_FALSE(s.StopLine || s.AbortRun || s.FinishRun || AnyStartFlag(s));
}

TEST(InitialScene, SlidersAgreeWithTheSceneAndTheGeometryIsValid)
{
    TScene s;
    // Setting the flag first means the test only passes if CheckGeometry actively clears it for
    // the default positions.
    s.GeometryInvalid = true;
    CheckGeometry(s);
    EXPECT_EQ(s.LeftX, -100);
    EXPECT_EQ(s.RightX, 100);
    EXPECT_EQ(s.LeftY, 0);
    EXPECT_EQ(s.RightY, 0);
    EXPECT_FALSE(s.GeometryInvalid);
    // The charge sliders start at the scene's units, so a PrepareRun with untouched controls keeps
    // 100 units on each side.
    EXPECT_EQ(s.Controls.LeftChargeSliderPosition, s.LeftUnits);
    EXPECT_EQ(s.Controls.RightChargeSliderPosition, s.RightUnits);
    // The density control starts at 3, alongside the default Density of 1.0; PrepareRun reads the
    // density from this control.
    EXPECT_EQ(s.Controls.DensityUpDownPosition, 3);
}

// ReadPositions: the horizontal sliders run 0 … 200, the left one offset by
// 200; the vertical sliders grow downwards while Y grows upwards.
struct TPositionCase {
    // Raw slider positions, in the order left X, right X, left Y, right Y, as ReadPositions reads
    // them.
    int32_t Bar1, Bar2, Bar3, Bar4;
    // The model coordinates that ReadPositions should produce from those bars.
    int32_t LeftX, RightX, LeftY, RightY;
};

// Lets gtest print a failing parameter as its four bar values instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const TPositionCase& c)
{
    return os << "bars " << c.Bar1 << " " << c.Bar2 << " " << c.Bar3 << " " << c.Bar4;
}

class ReadPositionsTest : public ::testing::TestWithParam<TPositionCase> {};

TEST_P(ReadPositionsTest, MapsSlidersToModelUnits)
{
    const TPositionCase& c = GetParam();
    TScene s;
    s.Controls.LeftXSliderPosition = c.Bar1;
    s.Controls.RightXSliderPosition = c.Bar2;
    s.Controls.LeftYSliderPosition = c.Bar3;
    s.Controls.RightYSliderPosition = c.Bar4;
    ReadPositions(s);
    EXPECT_EQ(s.LeftX, c.LeftX);
    EXPECT_EQ(s.RightX, c.RightX);
    EXPECT_EQ(s.LeftY, c.LeftY);
    EXPECT_EQ(s.RightY, c.RightY);
}

// Builds a unique test name from the four bars, so every case in the table must differ in at least
// one bar.
std::string PositionCaseName(const ::testing::TestParamInfo<TPositionCase>& info)
{
    // Test names take letters, digits and underscores only.
    auto bar = [](int32_t v) { return (v < 0 ? "minus" : "") + std::to_string(std::abs(v)); };
    const TPositionCase& c = info.param;
    // For example, bars {50, 150, 137, -137} give "bars_50_150_137_minus137".
    return "bars_" + bar(c.Bar1) + "_" + bar(c.Bar2) + "_" + bar(c.Bar3) + "_" + bar(c.Bar4);
}

// Traced fourth case: bar 50 - 200 = -150 for LeftX, 150 for RightX, -137 for LeftY, and 137 for
// RightY. The last case shows the vertical sliders reaching ±300, past the 0 … 200 horizontal
// range.
INSTANTIATE_TEST_SUITE_P(Sliders, ReadPositionsTest,
                         ::testing::Values(TPositionCase{100, 100, 0, 0, -100, 100, 0, 0},
                                           TPositionCase{0, 0, 0, 0, -200, 0, 0, 0},
                                           TPositionCase{200, 200, 0, 0, 0, 200, 0, 0},
                                           TPositionCase{50, 150, 137, -137, -150, 150, -137, 137},
                                           TPositionCase{100, 100, -300, 300, -100, 100, 300, -300}),
                         PositionCaseName);

// CheckGeometry, read from the sliders (dX = RightX - LeftX, dY = LeftY - RightY).
struct TGeometryCase : testkit::TNamedCase {
    // The electrode kinds decide which distance rule CheckGeometry applies.
    TElectrodeKind Left, Right;
    // Model positions; SetPositions converts them to slider values, so each case also exercises
    // ReadPositions.
    int32_t LeftX, LeftY, RightX, RightY;
    // The expected value of GeometryInvalid after the check.
    bool Invalid;
};

class CheckGeometryTest : public ::testing::TestWithParam<TGeometryCase> {};

TEST_P(CheckGeometryTest, FlagsElectrodesThatTouchOrOverlap)
{
    const TGeometryCase& c = GetParam();
    TScene s;
    s.LeftKind = c.Left;
    s.RightKind = c.Right;
    SetPositions(s, c.LeftX, c.LeftY, c.RightX, c.RightY);
    s.GeometryInvalid = !c.Invalid;  // the rule must set the flag both ways
    CheckGeometry(s);
    EXPECT_EQ(s.GeometryInvalid, c.Invalid);
    // It works on the positions it has just read.
    EXPECT_EQ(s.LeftX, c.LeftX);
    // RightY survives two negations (model to slider, then slider to model), so this confirms the
    // check ran on freshly read values.
    EXPECT_EQ(s.RightY, c.RightY);
}

// Each pair of cases brackets a boundary. Plates are flagged below dX 10 whatever their dY, even
// at ±274. Plate with sphere is flagged at dX 17 with |dY| 214, but passes at dX 18 or |dY| 215.
// Two spheres pass at distance 25 (15 and 20, or 24 and 7) and fail just inside it: 15 and 19 give
// about 24.2.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckGeometryTest,
    ::testing::Values(
        TGeometryCase{"initial", ekPlate, ekPlate, -100, 0, 100, 0, false},
        TGeometryCase{"plates_dX0", ekPlate, ekPlate, 0, 0, 0, 0, true},
        TGeometryCase{"plates_dX9", ekPlate, ekPlate, -5, 0, 4, 0, true},
        TGeometryCase{"plates_dX10", ekPlate, ekPlate, -5, 0, 5, 0, false},
        TGeometryCase{"plates_dX0_far_apart_vertically", ekPlate, ekPlate, 0, 137, 0, -137, true},
        TGeometryCase{"plate_sphere_dY214_dX17", ekPlate, ekSphere, -10, 0, 7, -214, true},
        TGeometryCase{"plate_sphere_dYminus214_dX17", ekPlate, ekSphere, -10, 0, 7, 214, true},
        TGeometryCase{"plate_sphere_dY214_dX18", ekPlate, ekSphere, -10, 0, 8, -214, false},
        TGeometryCase{"plate_sphere_dY215_dX0", ekPlate, ekSphere, 0, 0, 0, -215, false},
        TGeometryCase{"plate_sphere_dYminus215_dX17", ekPlate, ekSphere, -10, 0, 7, 215, false},
        TGeometryCase{"sphere_plate_dY214_dX17", ekSphere, ekPlate, -10, 214, 7, 0, true},
        TGeometryCase{"sphere_plate_dY215_dX0", ekSphere, ekPlate, 0, 215, 0, 0, false},
        TGeometryCase{"sphere_plate_dY0_dX18", ekSphere, ekPlate, -9, 0, 9, 0, false},
        TGeometryCase{"spheres_15_20_distance_25", ekSphere, ekSphere, -5, 20, 10, 0, false},
        TGeometryCase{"spheres_15_19", ekSphere, ekSphere, -5, 19, 10, 0, true},
        TGeometryCase{"spheres_15_minus20", ekSphere, ekSphere, -5, -20, 10, 0, false},
        TGeometryCase{"spheres_24_7_distance_25", ekSphere, ekSphere, -24, 0, 0, 7, false},
        TGeometryCase{"spheres_24_6", ekSphere, ekSphere, -24, 0, 0, 6, true},
        TGeometryCase{"spheres_same_place", ekSphere, ekSphere, 0, 0, 0, 0, true},
        TGeometryCase{"spheres_far_corners", ekSphere, ekSphere, -200, 300, 200, -300, false}),
    [](const ::testing::TestParamInfo<TGeometryCase>& info) { return std::string(info.param.Name); });

// ComputeStartFlags: a plate starts from either face, a sphere only from its
// inner start button. Polarity plays no part here.
struct TFlagCase {
    TElectrodeKind Left, Right;
    // The start option the user picked; the flag fields give the expected result of
    // ComputeStartFlags.
    TStartOption Option;
    bool LeftPlate, RightPlate, LeftSphere, RightSphere;
};

class StartFlagsTest : public ::testing::TestWithParam<TFlagCase> {};

TEST_P(StartFlagsTest, NameTheStartElectrode)
{
    const TFlagCase& c = GetParam();
    // Each case runs twice, once with every flag cleared and once with every flag set, so
    // ComputeStartFlags must write all four flags and not only raise the chosen one.
    for (const bool stale : {false, true}) {
        TScene s;
        s.LeftKind = c.Left;
        s.RightKind = c.Right;
        s.StartOption = c.Option;
        s.StartLeftPlate = s.StartRightPlate = s.StartLeftSphere = s.StartRightSphere = stale;
        ComputeStartFlags(s);
        // The streamed text tells which of the two passes failed.
        EXPECT_EQ(s.StartLeftPlate, c.LeftPlate) << "stale flags " << stale;
        EXPECT_EQ(s.StartRightPlate, c.RightPlate) << "stale flags " << stale;
        EXPECT_EQ(s.StartLeftSphere, c.LeftSphere) << "stale flags " << stale;
        EXPECT_EQ(s.StartRightSphere, c.RightSphere) << "stale flags " << stale;
    }
}

std::string FlagCaseName(const ::testing::TestParamInfo<TFlagCase>& info)
{
    const char* const kinds[] = {"plate", "sphere"};
    const char* const starts[] = {"left_inner", "left_outer", "right_inner", "right_outer"};
    // The arrays are indexed by enum value, so their strings must follow the order of the kind and
    // start-option enums.
    return std::string(kinds[info.param.Left]) + "_" + kinds[info.param.Right] + "_" + starts[info.param.Option];
}

// Outer options on a sphere set no flag, for example sphere-sphere with soLeftOuter. Mixed pairs
// take their flag from the kind on the chosen side. The default polarities are left positive and
// right negative, yet right options still set right flags, which shows polarity is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartFlagsTest,
    ::testing::Values(TFlagCase{ekPlate, ekPlate, soLeftInner, true, false, false, false},
                      TFlagCase{ekPlate, ekPlate, soLeftOuter, true, false, false, false},
                      TFlagCase{ekPlate, ekPlate, soRightInner, false, true, false, false},
                      TFlagCase{ekPlate, ekPlate, soRightOuter, false, true, false, false},
                      TFlagCase{ekSphere, ekSphere, soLeftInner, false, false, true, false},
                      TFlagCase{ekSphere, ekSphere, soLeftOuter, false, false, false, false},
                      TFlagCase{ekSphere, ekSphere, soRightInner, false, false, false, true},
                      TFlagCase{ekSphere, ekSphere, soRightOuter, false, false, false, false},
                      TFlagCase{ekPlate, ekSphere, soLeftOuter, true, false, false, false},
                      TFlagCase{ekPlate, ekSphere, soRightInner, false, false, false, true},
                      TFlagCase{ekPlate, ekSphere, soRightOuter, false, false, false, false},
                      TFlagCase{ekSphere, ekPlate, soLeftInner, false, false, true, false},
                      TFlagCase{ekSphere, ekPlate, soLeftOuter, false, false, false, false},
                      TFlagCase{ekSphere, ekPlate, soRightOuter, false, true, false, false}),
    FlagCaseName);

// Which start buttons the window offers: both faces of a positive plate, the
// inner button of a positive sphere, nothing on a negative or neutral side.
struct TOfferCase {
    TElectrodeKind Kind;
    TPolarity Polarity;
    // Whether the inner and outer buttons are offered on the side under test.
    bool Inner, Outer;
};

class StartOptionOfferedTest : public ::testing::TestWithParam<TOfferCase> {};

TEST_P(StartOptionOfferedTest, OnlyOnAPositiveElectrode)
{
    const TOfferCase& c = GetParam();
    TScene s;
    // Both sides share the kind. The right side is held negative, so only the left side can offer
    // a button in the first half of the test.
    s.LeftKind = s.RightKind = c.Kind;
    s.LeftPolarity = c.Polarity;
    s.RightPolarity = cpNegative;
    EXPECT_EQ(StartOptionOffered(s, soLeftInner), c.Inner);
    EXPECT_EQ(StartOptionOffered(s, soLeftOuter), c.Outer);
    EXPECT_FALSE(StartOptionOffered(s, soRightInner));
    EXPECT_FALSE(StartOptionOffered(s, soRightOuter));
    // The same rule, mirrored.
    std::swap(s.LeftPolarity, s.RightPolarity);
    EXPECT_EQ(StartOptionOffered(s, soRightInner), c.Inner);
    EXPECT_EQ(StartOptionOffered(s, soRightOuter), c.Outer);
    EXPECT_FALSE(StartOptionOffered(s, soLeftInner));
    EXPECT_FALSE(StartOptionOffered(s, soLeftOuter));
}

std::string OfferCaseName(const ::testing::TestParamInfo<TOfferCase>& info)
{
    const char* const kinds[] = {"plate", "sphere"};
    const char* const polarities[] = {"positive", "negative", "neutral"};
    // This is the same enum-order rule as FlagCaseName, covering the three polarities.
    return std::string(kinds[info.param.Kind]) + "_" + polarities[info.param.Polarity];
}

INSTANTIATE_TEST_SUITE_P(Cases, StartOptionOfferedTest,
                         ::testing::Values(TOfferCase{ekPlate, cpPositive, true, true},
                                           TOfferCase{ekPlate, cpNegative, false, false},
                                           TOfferCase{ekPlate, cpNeutral, false, false},
                                           TOfferCase{ekSphere, cpPositive, true, false},
                                           TOfferCase{ekSphere, cpNegative, false, false},
                                           TOfferCase{ekSphere, cpNeutral, false, false}),
                         OfferCaseName);

TEST(DefaultStartOption, InnerSideOfAPositiveElectrodeTheRightOneIfBoth)
{
    struct {
        TPolarity Left, Right;
        // nullopt means no inner option is chosen because neither side is positive.
        std::optional<TStartOption> Expected;
    } const cases[] = {
        {cpPositive, cpNegative, soLeftInner},  {cpNegative, cpPositive, soRightInner},
        {cpPositive, cpPositive, soRightInner}, {cpNeutral, cpPositive, soRightInner},
        {cpNegative, cpNegative, std::nullopt}, {cpNeutral, cpNeutral, std::nullopt},
    };
    for (const auto& c : cases) {
        TScene s;
        s.LeftPolarity = c.Left;
        s.RightPolarity = c.Right;
        EXPECT_EQ(DefaultStartOption(s), c.Expected) << c.Left << " " << c.Right;
    }
}

TEST(StartAllowed, NeedsAPositiveElectrodeAndAValidGeometry)
{
    TScene s;
    // The default scene is allowed: the left side is positive and the geometry is valid.
    EXPECT_TRUE(StartAllowed(s));
    s.GeometryInvalid = true;
    EXPECT_FALSE(StartAllowed(s));
    s.GeometryInvalid = false;
    s.LeftPolarity = cpNeutral;
    // With the left side neutral and the right still negative, there is no positive electrode, so
    // starting is refused.
    EXPECT_FALSE(StartAllowed(s));
    s.RightPolarity = cpPositive;
    // A positive right side alone is enough to start again.
    EXPECT_TRUE(StartAllowed(s));
}

// Start button: the run begins with fresh flags, the units and the density
// of the controls, and the line count of the start electrode.
TEST(PrepareRun, ResetsTheStopFlagsAndReadsUnitsDensityAndLineCount)
{
    TScene s;
    s.StopLine = s.AbortRun = s.FinishRun = true;
    s.StartOption = soRightInner;
    s.Controls.LeftChargeSliderPosition = 35;
    s.Controls.RightChargeSliderPosition = 45;
    // Density position 1 is expected to give a Density of 0.25, compared with 1.0 at position 3.
    s.Controls.DensityUpDownPosition = 1;
    PrepareRun(s);
    EXPECT_FALSE(s.StopLine);
    EXPECT_FALSE(s.AbortRun);
    EXPECT_FALSE(s.FinishRun);
    EXPECT_EQ(s.LeftUnits, 35);
    EXPECT_EQ(s.RightUnits, 45);
    EXPECT_EQ(s.Density, 0.25);
    // The default kinds are plates, so soRightInner raises the right plate flag.
    EXPECT_TRUE(s.StartRightPlate);
    EXPECT_FALSE(s.StartLeftPlate);
    EXPECT_EQ(s.LineCount, 4);  // 0.1 x 45 = 4.5, to even

    // This second call on the same scene checks that the flags and line count follow the new
    // option instead of the first run's.
    s.StartOption = soLeftOuter;
    PrepareRun(s);
    EXPECT_TRUE(s.StartLeftPlate);
    EXPECT_EQ(s.LineCount, 4);  // 0.1 x 35 = 3.5, to even
}

TEST(PrepareRun, WithoutAStartFlagKeepsThePreviousLineCount)
{
    TScene s;
    s.LeftKind = s.RightKind = ekSphere;
    s.StartOption = soLeftOuter;  // a hidden button: no sphere starts from it
    // 17 is a marker value: no start flag means PrepareRun has no electrode to take a line count
    // from, so the value must survive unchanged.
    s.LineCount = 17;
    PrepareRun(s);
    EXPECT_FALSE(AnyStartFlag(s));
    EXPECT_EQ(s.LineCount, 17);
}

}  // namespace
}  // namespace brovantik
