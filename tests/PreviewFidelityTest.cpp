// SPDX-License-Identifier: GPL-3.0-or-later
// How close the preview's lines lie to the exact run's: for every scene of
// the table, at least 97 % of the pixels the exact run paints lie within
// 1.5 pixels of a pixel the preview paints, and at least 97 % of the
// preview's pixels within 1.5 pixels of an exact one. Within 1.5 pixels
// means the pixel itself or one of its eight neighbours. The preview never
// paints a stop pixel.
#include <gtest/gtest.h>

#include <cstdio>

#include "Preview.h"
#include "PreviewScenes.h"

namespace brovantik {
namespace {

using testkit::TPaintedPixels;
using testkit::TSceneSetup;

constexpr double Required = 0.97;

// The share of the pixels painted in a that have a painted pixel of b
// within 1.5 pixels.
double ShareNear(const TPaintedPixels& a, const TPaintedPixels& b, int& count)
{
    int near = 0;
    count = 0;
    for (int32_t row = 0; row < SheetSize; ++row)
        for (int32_t column = 0; column < SheetSize; ++column) {
            if (!a.Painted(column, row)) continue;
            ++count;
            bool found = false;
            for (int32_t dy = -1; dy <= 1 && !found; ++dy)
                for (int32_t dx = -1; dx <= 1 && !found; ++dx) found = b.Painted(column + dx, row + dy);
            near += found;
        }
    return count ? static_cast<double>(near) / count : 1.0;
}

class PreviewFidelityTest : public ::testing::TestWithParam<TSceneSetup> {};

TEST_P(PreviewFidelityTest, LinesLieWithinOneAndAHalfPixelsOfTheExactOnes)
{
    TScene scene = testkit::SceneOf(GetParam());
    TSheet sheet;
    DrawScene(scene, sheet);
    PrepareRun(scene);
    const TScene prepared = scene;

    TPaintedPixels exact(&sheet);
    TNoEvents pump;
    ASSERT_EQ(TraceMode(ModeForKinds(scene), scene, exact, pump).Result, rrCompleted);

    TSheet fresh;
    DrawScene(prepared, fresh);
    TPaintedPixels preview(&fresh);
    PaintPreview(TracePreview(prepared, 2), preview);

    int exactPixels = 0, previewPixels = 0, stopsPainted = 0;
    const double exactNear = ShareNear(exact, preview, exactPixels);
    const double previewNear = ShareNear(preview, exact, previewPixels);
    TSheet untouched;
    DrawScene(prepared, untouched);
    for (int32_t row = 0; row < SheetSize; ++row)
        for (int32_t column = 0; column < SheetSize; ++column)
            stopsPainted += preview.Painted(column, row) && !untouched.IsFreePixel(column, row);
    std::printf("%s: exact %d pixels, %.2f %% near the preview; preview %d pixels, %.2f %% near the exact\n",
                GetParam().Name.c_str(), exactPixels, 100.0 * exactNear, previewPixels, 100.0 * previewNear);
    EXPECT_GT(exactPixels, 0);
    EXPECT_GE(exactNear, Required);
    EXPECT_GE(previewNear, Required);
    EXPECT_EQ(stopsPainted, 0);
}

TSceneSetup Scene(const char* name, TElectrodeKind left, TElectrodeKind right, TPolarity lp, TPolarity rp,
                 TStartOption start, int32_t lx, int32_t ly, int32_t rx, int32_t ry, int32_t updown = 3,
                 int32_t units = 100)
{
    TSceneSetup s = testkit::ElectrodesAt(name, left, right, lp, rp, lx, ly, rx, ry);
    s.Start = start;
    s.UpDown = updown;
    s.LeftUnits = units;
    s.RightUnits = units;
    return s;
}

TSceneSetup WithCharges(TSceneSetup s, std::vector<std::array<int32_t, 3>> charges, bool allPositive = false)
{
    s.Charges = std::move(charges);
    s.AllPositive = allPositive;
    return s;
}

// Exact runs of spheres take about a second per 40 lines: the dense sphere
// scene has half the units, so 80 lines.
INSTANTIATE_TEST_SUITE_P(
    Scenes, PreviewFidelityTest,
    ::testing::Values(
        Scene("plates", ekPlate, ekPlate, cpPositive, cpNegative, soLeftInner, -100, 0, 100, 0),
        Scene("plates_dense", ekPlate, ekPlate, cpPositive, cpNegative, soLeftInner, -100, 0, 100, 0, 6),
        Scene("plates_shifted_outer", ekPlate, ekPlate, cpPositive, cpNegative, soLeftOuter, -150, 60, 50, -40),
        Scene("plates_right_neutral", ekPlate, ekPlate, cpPositive, cpNeutral, soLeftInner, -120, 0, 60, 30),
        Scene("spheres", ekSphere, ekSphere, cpPositive, cpNegative, soLeftInner, -100, 0, 100, 0),
        Scene("spheres_dense", ekSphere, ekSphere, cpPositive, cpNegative, soLeftInner, -100, 0, 100, 0, 6, 50),
        Scene("spheres_shifted_right_start", ekSphere, ekSphere, cpNegative, cpPositive, soRightInner, -60, 90, 120,
              -70),
        Scene("spheres_left_neutral", ekSphere, ekSphere, cpNeutral, cpPositive, soRightInner, -100, 0, 100, 40),
        Scene("mixed", ekPlate, ekSphere, cpPositive, cpNegative, soLeftInner, -100, 0, 100, 0),
        Scene("mixed_dense", ekPlate, ekSphere, cpPositive, cpNegative, soLeftInner, -100, 0, 100, 0, 6),
        Scene("mixed_sphere_starts_shifted", ekSphere, ekPlate, cpPositive, cpNegative, soLeftInner, -140, -80, 60,
              30),
        Scene("mixed_plate_outer_neutral_sphere", ekSphere, ekPlate, cpNeutral, cpPositive, soRightOuter, -50, 0, 80,
              0),
        WithCharges(Scene("charge_between_plates", ekPlate, ekPlate, cpPositive, cpNegative, soLeftInner, -100, 0,
                          100, 0),
                    {{0, 0, 50}}),
        WithCharges(Scene("charges_beside_plates", ekPlate, ekPlate, cpPositive, cpNegative, soLeftInner, -100, 0,
                          100, 0),
                    {{0, 250, 60}, {-200, -250, -40}, {200, 250, 30}, {150, -260, -100}}),
        WithCharges(Scene("charges_alone_quadrupole", ekSphere, ekSphere, cpNeutral, cpNeutral, soLeftInner, -250,
                          280, 250, 280, 2),
                    {{-50, -50, 40}, {50, 50, 40}, {-50, 50, -40}, {50, -50, -40}}),
        WithCharges(Scene("two_positive_plates_every_body", ekPlate, ekPlate, cpPositive, cpPositive, soLeftInner,
                          -150, 0, 150, 0, 2),
                    {{0, 0, -100}}, true),
        WithCharges(Scene("mixed_with_charges", ekPlate, ekSphere, cpPositive, cpNegative, soLeftInner, -100, 0, 100,
                          0),
                    {{0, 200, 40}, {0, -200, -40}}),
        // No electrode on either side: lines pass where they would stand.
        WithCharges(Scene("charges_alone_no_electrodes", ekNone, ekNone, cpPositive, cpNegative, soLeftInner, -100, 0,
                          100, 0, 2),
                    {{-100, 0, 40}, {100, 0, -40}, {0, 120, 30}}),
        // One plate alone, the other side empty.
        WithCharges(Scene("plate_and_no_electrode", ekPlate, ekNone, cpPositive, cpNegative, soLeftInner, -100, 0, 100,
                          0),
                    {{100, 0, -60}})),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace brovantik
