// SPDX-License-Identifier: GPL-3.0-or-later
// Line density, line count and the start points of a run's lines.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "Scene.h"
#include "Seeding.h"

namespace brovantik {
namespace {

TEST(UpdateDensity, TableOfTheUpDownPositions)
{
    const double expected[] = {0.25, 0.5, 1, 2, 3, 4};
    for (int position = 1; position <= 6; ++position) {
        TScene s;
        s.Controls.DensityUpDownPosition = position;
        UpdateDensity(s);
        EXPECT_EQ(s.Density, expected[position - 1]) << position;
    }
    for (const int position : {0, 7, -3}) {
        TScene s;
        s.Density = 3;
        s.Controls.DensityUpDownPosition = position;
        UpdateDensity(s);
        EXPECT_EQ(s.Density, 3) << position;
    }
}

// LineCount = round(0.4 x Density x units), exact halves to even.
struct TCountCase {
    double Density;
    int32_t Units;
    int32_t Lines;
};

std::ostream& operator<<(std::ostream& os, const TCountCase& c)
{
    return os << c.Density << " x " << c.Units << " units";
}

class LineCountTest : public ::testing::TestWithParam<TCountCase> {};

TEST_P(LineCountTest, FromTheStartElectrodesUnits)
{
    const TCountCase& c = GetParam();
    TScene left;
    left.Density = c.Density;
    left.StartLeftPlate = true;
    left.LeftUnits = c.Units;
    left.RightUnits = 100;
    ComputeLineCount(left);
    EXPECT_EQ(left.LineCount, c.Lines);

    TScene right;
    right.Density = c.Density;
    right.StartRightSphere = true;
    right.LeftUnits = 100;
    right.RightUnits = c.Units;
    ComputeLineCount(right);
    EXPECT_EQ(right.LineCount, c.Lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineCountTest,
                         ::testing::Values(TCountCase{0.25, 25, 2},  // 2.5
                                           TCountCase{0.25, 35, 4},  // 3.5
                                           TCountCase{0.25, 45, 4},  // 4.5
                                           TCountCase{0.25, 55, 6},  // 5.5
                                           TCountCase{0.25, 65, 6},  // 6.5
                                           TCountCase{0.25, 26, 3},  // 2.6
                                           TCountCase{0.5, 25, 5}, TCountCase{0.5, 100, 20},
                                           TCountCase{1, 100, 40}, TCountCase{1, 37, 15},
                                           TCountCase{3, 25, 30}, TCountCase{3, 99, 119},
                                           TCountCase{4, 100, 160}),
                         [](const ::testing::TestParamInfo<TCountCase>& info) {
                             // The density in hundredths: 0.25 is "density_25".
                             return "density_" + std::to_string(std::lround(info.param.Density * 100)) + "_units_" +
                                    std::to_string(info.param.Units);
                         });

TEST(ComputeLineCount, EveryDensityAndUnitsGiveTwoToOneHundredSixtyLines)
{
    for (const double density : {0.25, 0.5, 1.0, 2.0, 3.0, 4.0}) {
        for (int32_t units = 25; units <= 100; ++units) {
            TScene s;
            s.Density = density;
            s.StartLeftSphere = true;
            s.LeftUnits = units;
            ComputeLineCount(s);
            EXPECT_GE(s.LineCount, 2) << density << " x " << units;
            EXPECT_LE(s.LineCount, 160) << density << " x " << units;
        }
    }
}

TEST(ComputeLineCount, WhichSideCounts)
{
    TScene s;
    s.LeftUnits = 25;
    s.RightUnits = 100;
    s.LineCount = 17;
    ComputeLineCount(s);  // no start flag: the previous count stays
    EXPECT_EQ(s.LineCount, 17);

    s.StartLeftPlate = true;
    ComputeLineCount(s);
    EXPECT_EQ(s.LineCount, 10);

    s.StartLeftPlate = false;
    s.StartRightPlate = true;
    ComputeLineCount(s);
    EXPECT_EQ(s.LineCount, 40);

    s.StartLeftSphere = true;  // both sides: the right one wins
    ComputeLineCount(s);
    EXPECT_EQ(s.LineCount, 40);
}

// Plate starts 4 units in front of the plate's centre line on its inner
// face and 5 behind it on the outer face.
TEST(PlacePlateStart, ColumnOfEachStartOption)
{
    struct {
        TStartOption Option;
        long double X;
    } const cases[] = {{soLeftInner, -126}, {soLeftOuter, -135}, {soRightInner, 56}, {soRightOuter, 65}};
    for (const auto& c : cases) {
        TScene s;
        s.LeftX = -130;
        s.RightX = 60;
        s.StartOption = c.Option;
        s.Probe = {999, 123.5L};
        PlacePlateStart(s);
        EXPECT_EQ(s.Probe.X, c.X) << c.Option;
        EXPECT_EQ(s.Probe.Y, 123.5L) << c.Option;  // the height is AdvancePlateStart's
    }
}

// The lines of a plate start from one unit above its top charge down to one
// unit below its bottom charge, 400 / (LineCount - 1) apart, each height
// rounded to the nearest unit (ties to even).
std::vector<long double> PlateStartHeights(int32_t lineCount, int32_t plateY)
{
    TScene s;
    s.LineCount = lineCount;
    s.PlateTopY = plateY + 200;
    s.Probe.Y = s.PlateTopY;
    std::vector<long double> heights{s.Probe.Y};
    for (s.LineIndex = 1; s.LineIndex < lineCount; ++s.LineIndex) {
        AdvancePlateStart(s);
        heights.push_back(s.Probe.Y);
    }
    return heights;
}

TEST(AdvancePlateStart, FortyLinesOfTheInitialScene)
{
    const std::vector<long double> expected = {
        200,  190,  179,  169,  159,  149,  138,  128,  118,  108,  97,   87,   77,   67,
        56,   46,   36,   26,   15,   5,    -5,   -15,  -26,  -36,  -46,  -56,  -67,  -77,
        -87,  -97,  -108, -118, -128, -138, -149, -159, -169, -179, -190, -200};
    EXPECT_EQ(PlateStartHeights(40, 0), expected);
}

TEST(AdvancePlateStart, TwoLinesAtBothEndsOfAPlate)
{
    EXPECT_EQ(PlateStartHeights(2, 0), (std::vector<long double>{200, -200}));
    EXPECT_EQ(PlateStartHeights(2, -137), (std::vector<long double>{63, -337}));
}

TEST(AdvancePlateStart, HeightsFollowThePlateAndRoundHalvesToEven)
{
    // 400 / 32 = 12.5 per line: 12.5 -> 12, 37.5 -> 38, 62.5 -> 62.
    const std::vector<long double> heights = PlateStartHeights(33, 40);
    ASSERT_EQ(heights.size(), 33u);
    EXPECT_EQ(heights[0], 240);
    EXPECT_EQ(heights[1], 228);
    EXPECT_EQ(heights[3], 202);
    EXPECT_EQ(heights[5], 178);
    EXPECT_EQ(heights[16], 40);
    EXPECT_EQ(heights[32], -160);
}

// The sphere starts go round a circle of radius 13, evenly in angle, the
// first straight below the centre, the next ones to the right side, then the
// top, then the left: counter-clockwise as seen on the sheet.
TEST(SphereStarts, EightLinesEvery45DegreesStartingBelowTheCentre)
{
    const long double c = 13.0L * sqrtl(0.5L);
    const long double expected[8][2] = {{0, -13}, {c, -c}, {13, 0}, {c, c}, {0, 13}, {-c, c}, {-13, 0}, {-c, -c}};
    TScene s;
    s.LineCount = 8;
    double theta = 0.0;  // the first line
    for (int32_t line = 1; line <= 8; ++line) {
        EXPECT_NEAR(theta, (line - 1) * std::numbers::pi / 4, 4e-15) << line;
        PlaceSphereStart(s, theta, -40, 25);
        EXPECT_NEAR(static_cast<double>(s.Probe.X), static_cast<double>(-40 + expected[line - 1][0]), 1e-13) << line;
        EXPECT_NEAR(static_cast<double>(s.Probe.Y), static_cast<double>(25 + expected[line - 1][1]), 1e-13) << line;
        s.LineIndex = line;
        theta = NextSphereAngle(s);
    }
    EXPECT_NEAR(theta, 2 * std::numbers::pi, 4e-15);  // after the last line the circle is closed
}

TEST(SphereStarts, FirstStartIsExactlyThirteenBelowTheCentre)
{
    TScene s;
    PlaceSphereStart(s, 0.0, 100, -20);
    EXPECT_EQ(s.Probe.X, 100.0L);
    EXPECT_EQ(s.Probe.Y, -33.0L);
}

TEST(SphereStarts, AnglesAreAFullTurnDividedByTheLineCount)
{
    for (const int32_t lineCount : {2, 3, 40, 160}) {
        TScene s;
        s.LineCount = lineCount;
        for (s.LineIndex = 1; s.LineIndex < lineCount; ++s.LineIndex)
            EXPECT_NEAR(NextSphereAngle(s), 2 * std::numbers::pi * s.LineIndex / lineCount, 1e-14) << lineCount;
    }
}

}  // namespace
}  // namespace brovantik
