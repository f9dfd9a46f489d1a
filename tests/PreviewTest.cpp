// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview against the exact engine: its stop pixels against the
// sheet's, its field against the exact field sum, its line count, start
// points and grey levels against an exact run's, and no floating-point
// fault whatever the scene.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <vector>

#include "ChargeSum.h"
#include "Field.h"
#include "Preview.h"
#include "PreviewField.h"
#include "PreviewRun.h"
#include "PreviewScenes.h"
#include "StopMask.h"

namespace brovantik {
namespace {

using testkit::PreparedSceneOf;
using testkit::SceneOf;
using testkit::TSceneSetup;

// Only the name is set; every other field keeps the defaults of TSceneSetup and TElectrodesSetup.
TSceneSetup Named(const char* name)
{
    TSceneSetup s;
    s.Name = name;
    return s;
}

// ------------------------------------------------------------ stop pixels

class StopMaskTest : public ::testing::TestWithParam<TSceneSetup> {};

// Every scene's stop mask, built from the scene alone, must match pixel for pixel the sheet on
// which DrawScene painted the same scene. Any pixel the sheet reports as not free counts as a
// stop.
TEST_P(StopMaskTest, StopsExactlyWhereTheSheetShowsAStopColour)
{
    const TScene scene = SceneOf(GetParam());
    TSheet sheet;
    DrawScene(scene, sheet);
    const TStopMask mask(scene);
    int stops = 0;
    // The loop runs two pixels past each edge, so mask and sheet must also agree on coordinates
    // off the sheet, not only on its SheetSize by SheetSize pixels.
    for (int32_t row = -2; row < SheetSize + 2; ++row)
        for (int32_t column = -2; column < SheetSize + 2; ++column) {
            ASSERT_EQ(mask.IsStop(column, row), !sheet.IsFreePixel(column, row)) << column << ", " << row;
            stops += mask.IsStop(column, row);
        }
    EXPECT_GE(stops, 4 * 676);  // the frame at least
}

// Builds an electrode scene for the stop and field tests. Only the background is chosen here, so
// start option, density and units keep their default values.
TSceneSetup StopScene(const char* name, TElectrodeKind left, TElectrodeKind right, TPolarity lp, TPolarity rp,
                     int32_t lx, int32_t ly, int32_t rx, int32_t ry, TBackground bg = bgLight)
{
    TSceneSetup s = testkit::ElectrodesAt(name, left, right, lp, rp, lx, ly, rx, ry);
    s.Background = bg;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, StopMaskTest,
    ::testing::Values(StopScene("initial", ekPlate, ekPlate, cpPositive, cpNegative, -100, 0, 100, 0),
                      StopScene("plates_at_the_ends", ekPlate, ekPlate, cpPositive, cpPositive, -200, 137, 200, -137,
                                bgDark),
                      StopScene("plates_on_each_other", ekPlate, ekPlate, cpPositive, cpNegative, 0, 0, 0, 3),
                      StopScene("right_plate_neutral", ekPlate, ekPlate, cpPositive, cpNeutral, -60, 20, 40, -5,
                                bgMedium),
                      StopScene("spheres", ekSphere, ekSphere, cpPositive, cpNegative, -100, 0, 100, 0),
                      StopScene("spheres_in_the_corners", ekSphere, ekSphere, cpNegative, cpPositive, -200, 300, 200,
                                -300, bgDark),
                      StopScene("spheres_overlapping", ekSphere, ekSphere, cpPositive, cpNegative, -5, 0, 5, 6),
                      StopScene("left_sphere_neutral", ekSphere, ekSphere, cpNeutral, cpPositive, -30, 40, 30, -20),
                      StopScene("plate_and_sphere", ekPlate, ekSphere, cpPositive, cpNegative, -100, 0, 120, 0),
                      StopScene("sphere_over_plate", ekSphere, ekPlate, cpNegative, cpPositive, 0, 100, 0, 100),
                      StopScene("both_neutral", ekSphere, ekPlate, cpNeutral, cpNeutral, -80, -200, 80, 17, bgDark),
                      StopScene("left_none", ekNone, ekPlate, cpPositive, cpNegative, -100, 0, 100, 0),
                      StopScene("both_none", ekNone, ekNone, cpPositive, cpNegative, -100, 0, 100, 0, bgMedium)),
    [](const auto& info) { return info.param.Name; });

// ------------------------------------------------------------ the field

struct TFieldCase {
    TSceneSetup Scene;
};

class PreviewFieldTest : public ::testing::TestWithParam<TSceneSetup> {};

// Everywhere a line can go (and in the fills, too), the preview's field
// agrees with the exact sum of all point charges in extended precision.
TEST_P(PreviewFieldTest, AgreesWithTheExactSumOfAllPointCharges)
{
    // The prepared scene is the common starting state. Both the preview's charges and the exact
    // field come from it, so a difference can only come from the evaluation.
    const TScene prepared = PreparedSceneOf(GetParam());
    const TTraceMode mode = ModeForKinds(prepared);
    TScene exact = prepared;
    // SetCharges, ReadPositions and ComputeStartFlags fill exact the way a run would. That way
    // EvaluateField sums the same charges that ChargesOfRun hands to the preview. The fault test
    // below takes the same three steps in the same order.
    SetCharges(exact, mode);
    ReadPositions(exact);
    ComputeStartFlags(exact);
    const TPreviewCharges charges = ChargesOfRun(exact, mode);
    double worst = 0.0;
    int compared = 0;
    // Off the whole-number grid, so that no point lies on a charge.
    for (double y = -337.3; y < 338.0; y += 2.9) {
        for (double x = -337.7; x < 338.0; x += 3.1) {
            exact.Probe.X = x;
            exact.Probe.Y = y;
            EvaluateField(exact, mode);
            const TFieldValue f = PreviewField(charges, x, y);
            // Away from charges every probe must yield a value; an invalid one stops the test at
            // once, naming the coordinates.
            ASSERT_TRUE(f.Valid) << x << ", " << y;
            // The exact field is narrowed to double only here, for the comparison.
            const double ex = static_cast<double>(exact.Field.X);
            const double ey = static_cast<double>(exact.Field.Y);
            const double size = std::hypot(ex, ey);
            // Where the exact field nearly vanishes, a relative difference would divide by almost
            // nothing. Such points are left out of both the worst case and the count.
            if (size < 1e-9) continue;
            // The error is relative to the exact field's length. For an exact field of length 2
            // and a difference of length 4e-6 this gives 2e-6, under the 3e-6 limit.
            worst = std::max(worst, std::hypot(f.X - ex, f.Y - ey) / size);
            ++compared;
        }
    }
    EXPECT_GT(compared, 40000);
    EXPECT_LT(worst, 3e-6) << "largest relative difference";
}

TSceneSetup FieldScene(const char* name, TElectrodeKind left, TElectrodeKind right, TPolarity lp, TPolarity rp,
                      int32_t lx, int32_t ly, int32_t rx, int32_t ry, TStartOption start = soLeftInner)
{
    TSceneSetup s = StopScene(name, left, right, lp, rp, lx, ly, rx, ry);
    s.Start = start;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, PreviewFieldTest,
    ::testing::Values(FieldScene("plates", ekPlate, ekPlate, cpPositive, cpNegative, -100, 0, 100, 0),
                      FieldScene("plates_shifted", ekPlate, ekPlate, cpPositive, cpPositive, -150, 120, 20, -90),
                      FieldScene("plate_neutral", ekPlate, ekPlate, cpNeutral, cpPositive, -40, 0, 40, 60, soRightInner),
                      FieldScene("spheres", ekSphere, ekSphere, cpPositive, cpNegative, -100, 30, 100, -30),
                      FieldScene("plate_and_sphere", ekPlate, ekSphere, cpPositive, cpNegative, -100, 0, 120, 50),
                      FieldScene("sphere_and_plate", ekSphere, ekPlate, cpNegative, cpPositive, -120, -40, 60, 0,
                                 soRightOuter),
                      FieldScene("sphere_starts", ekSphere, ekPlate, cpPositive, cpNegative, -60, 200, 0, 0)),
    [](const auto& info) { return info.param.Name; });

// Every instruction set the processor has adds up the same sum.
TEST(ChargeSum, EveryInstructionLevelAgreesWithAPlainSum)
{
    TChargeList charges;
    // Charge i sits at x = -50 + 3.7 i, with y shifted by 1.3 i (i % 3). It carries 25 units for
    // odd i and -40 for even i.
    for (int i = 0; i < 37; ++i) charges.Add(-50.0 + 3.7 * i, 20.0 - 1.3 * i * (i % 3), i % 2 ? 25.0 : -40.0);
    // The plain sum below also runs over the padded Size, so the padding entries enter both sides
    // of the comparison.
    charges.Pad();
    ASSERT_EQ(charges.Size() % ChargeLanes, 0u);
    for (const double px : {-80.25, 0.5, 13.0, 190.75}) {
        for (const double py : {-33.5, 0.25, 7.0}) {
            // Reference in long double: q d / r cubed per component, the point-charge field
            // without any constant factor.
            long double sx = 0.0L, sy = 0.0L;
            for (std::size_t i = 0; i < charges.Size(); ++i) {
                const long double dx = px - charges.X[i], dy = py - charges.Y[i];
                const long double r = std::sqrt(dx * dx + dy * dy);
                sx += charges.Q[i] * dx / (r * r * r);
                sy += charges.Q[i] * dy / (r * r * r);
            }
            // Each level must match within a relative 1e-12 plus an absolute 1e-15. The absolute
            // part covers components that sum to nearly zero.
            for (const TSimdLevel level : {slSse2, slAvx2, slAvx512}) {
                const TChargeSum sum = SumChargesAt(level, charges, px, py);
                // None of these probes lies on a charge, so Hit must stay false.
                EXPECT_FALSE(sum.Hit);
                EXPECT_NEAR(sum.X, static_cast<double>(sx), 1e-12 * std::abs(static_cast<double>(sx)) + 1e-15)
                    << SimdLevelName(level);
                EXPECT_NEAR(sum.Y, static_cast<double>(sy), 1e-12 * std::abs(static_cast<double>(sy)) + 1e-15)
                    << SimdLevelName(level);
            }
        }
    }
    // A probe placed exactly on charge 5 must set Hit at every level.
    for (const TSimdLevel level : {slSse2, slAvx2, slAvx512})
        EXPECT_TRUE(SumChargesAt(level, charges, charges.X[5], charges.Y[5]).Hit) << SimdLevelName(level);
}

// The portable sum adds the same bits as SSE2, at every probe and padding
// of the lists, on a charge too.
TEST(ChargeSum, ThePortableSumIsSse2BitForBit)
{
    // Several list lengths, from a single charge up to 400, each padded, so the bit-for-bit
    // comparison meets several paddings.
    for (const int count : {1, 2, 7, 8, 37, 400}) {
        TChargeList charges;
        for (int i = 0; i < count; ++i)
            charges.Add(-150.0 + 0.73 * i, 20.0 - 1.3 * i * (i % 3), i % 2 ? 25.0 / 399.0 : -40.0 / 399.0);
        charges.Pad();
        // The probe lists include charge 0's own x and y. The pair (X[0], Y[0]) puts the probe on
        // a charge, and Hit must agree there as well.
        for (const double px : {-80.25, 0.5, 13.0, 190.75, charges.X[0]}) {
            for (const double py : {-33.5, 0.25, 7.0, charges.Y[0], 1e-7}) {
                const TChargeSum scalar = SumChargesAt(slScalar, charges, px, py);
                const TChargeSum sse2 = SumChargesAt(slSse2, charges, px, py);
                // memcmp compares bits, so even a sign of zero or a NaN pattern, which == would
                // overlook or reject, has to match.
                EXPECT_EQ(std::memcmp(&scalar.X, &sse2.X, sizeof(double)), 0) << count << " " << px << " " << py;
                EXPECT_EQ(std::memcmp(&scalar.Y, &sse2.Y, sizeof(double)), 0) << count << " " << px << " " << py;
                EXPECT_EQ(scalar.Hit, sse2.Hit) << count << " " << px << " " << py;
            }
        }
    }
}

// ------------------------------------------------------------ starts and greys

// At the first step of every line (before the move) notes where the probe
// starts, and lets the line paint its first new pixel only.
class TLineStarts final : public IEventPump, public ITraceSurface {
public:
    // The scene is held by reference, so PumpEvents sees LineIndex and Probe as the run changes
    // them; the scene must outlive the recorder.
    explicit TLineStarts(const TScene& scene) : scene_(scene) {}
    bool PumpEvents() override
    {
        // A line counts as new whenever LineIndex differs from the last index seen. The probe
        // position at that moment is its start, and its grey stays -1 until it paints.
        if (scene_.LineIndex != line_) {
            line_ = scene_.LineIndex;
            Starts.push_back({scene_.Probe.X, scene_.Probe.Y});
            Greys.push_back(-1);
            free_ = true;
        }
        // Returning false lets the run go on; the recorder never interrupts it.
        return false;
    }
    // After each new line the first check finds a free pixel and every later check does not, until
    // the next line begins.
    bool IsFreePixel(int32_t, int32_t) const override
    {
        const bool free = free_;
        free_ = false;
        return free;
    }
    // Keeps the low byte of the colour as the line's grey, overwriting the -1; for a grey pixel
    // all three bytes are equal.
    void PaintPixel(int32_t, int32_t, uint32_t rgb) override { Greys.back() = static_cast<int>(rgb & 0xFF); }

    std::vector<TModelPoint> Starts;
    std::vector<int> Greys;

private:
    const TScene& scene_;
    int32_t line_ = 0;
    // Mutable because IsFreePixel is const yet uses up the one free answer.
    mutable bool free_ = false;
};

class PreviewStartTest : public ::testing::TestWithParam<TSceneSetup> {};

TEST_P(PreviewStartTest, SameLinesStartPointsAndGreysAsTheExactRun)
{
    const TScene prepared = PreparedSceneOf(GetParam());
    const TPreviewPicture preview = TracePreview(prepared);

    TScene exact = prepared;
    TLineStarts starts(exact);
    // The recorder serves as both event pump and surface, so one object sees each line's start and
    // its painted grey.
    const TRunOutcome outcome = TraceMode(ModeForKinds(exact), exact, starts, starts);
    ASSERT_EQ(outcome.Result, rrCompleted);
    // The preview must trace as many lines as the exact run started, and that number must equal
    // the scene's LineCount.
    ASSERT_EQ(preview.Lines.size(), starts.Starts.size());
    ASSERT_EQ(preview.Lines.size(), static_cast<std::size_t>(prepared.LineCount));
    for (std::size_t i = 0; i < preview.Lines.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(preview.Lines[i].Points.empty());
        const TPreviewPoint& first = preview.Lines[i].Points.front();
        // Model to pixel: column = X + 340 and row = 340 - Y, with y growing upward in the model.
        // A start at (-90, 30) lands on column 250, row 310.
        EXPECT_DOUBLE_EQ(first.Column, static_cast<double>(starts.Starts[i].X) + 340.0);
        EXPECT_DOUBLE_EQ(first.Row, 340.0 - static_cast<double>(starts.Starts[i].Y));
        ASSERT_GE(starts.Greys[i], 0);
        // With grey shading the two levels may differ by one; plain lines must match exactly.
        if (prepared.GrayScale)
            EXPECT_NEAR(first.Grey, starts.Greys[i], 1);
        else
            EXPECT_EQ(first.Grey, starts.Greys[i]);
    }
}

TSceneSetup StartScene(const char* name, TElectrodeKind left, TElectrodeKind right, TPolarity lp, TPolarity rp,
                      TStartOption start, int32_t updown, bool gray = true, TBackground bg = bgLight)
{
    // Every start scene puts the electrodes at (-90, 30) and (110, -20) with 70 and 45 units. Only
    // kinds, polarities, start option, density, shading and background vary.
    TSceneSetup s = StopScene(name, left, right, lp, rp, -90, 30, 110, -20, bg);
    s.Start = start;
    s.UpDown = updown;
    s.Gray = gray;
    s.LeftUnits = 70;
    s.RightUnits = 45;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, PreviewStartTest,
    ::testing::Values(
        StartScene("plates_left_inner", ekPlate, ekPlate, cpPositive, cpNegative, soLeftInner, 3),
        StartScene("plates_left_outer_dense", ekPlate, ekPlate, cpPositive, cpNegative, soLeftOuter, 6),
        StartScene("plates_right_inner_dark", ekPlate, ekPlate, cpNegative, cpPositive, soRightInner, 2, true, bgDark),
        StartScene("plates_right_outer_plain", ekPlate, ekPlate, cpNeutral, cpPositive, soRightOuter, 1, false),
        StartScene("plates_plain_dark", ekPlate, ekPlate, cpPositive, cpNegative, soLeftInner, 3, false, bgDark),
        StartScene("spheres_left", ekSphere, ekSphere, cpPositive, cpNegative, soLeftInner, 3, true, bgMedium),
        StartScene("spheres_right_dense", ekSphere, ekSphere, cpPositive, cpPositive, soRightInner, 6),
        StartScene("mixed_plate_starts", ekPlate, ekSphere, cpPositive, cpNegative, soLeftInner, 4),
        StartScene("mixed_sphere_starts", ekPlate, ekSphere, cpNegative, cpPositive, soRightInner, 3, false),
        StartScene("mixed_right_plate_outer", ekSphere, ekPlate, cpNegative, cpPositive, soRightOuter, 5, true, bgDark),
        StartScene("mixed_left_sphere", ekSphere, ekPlate, cpPositive, cpNeutral, soLeftInner, 1)),
    [](const auto& info) { return info.param.Name; });

TEST(TracePreview, NothingWhereStartWouldTraceNothing)
{
    // A sphere has no outer start: no start flag, and the exact run refuses.
    TSceneSetup setup = StartScene("no_start", ekPlate, ekSphere, cpNegative, cpPositive, soRightOuter, 3);
    const TScene prepared = PreparedSceneOf(setup);
    EXPECT_TRUE(TracePreview(prepared).Lines.empty());
    TScene exact = prepared;
    TNoEvents pump;
    testkit::TPaintedPixels surface;
    // For the same prepared scene the preview draws no line and the exact run reports rrRefused,
    // so both sides agree.
    EXPECT_EQ(TraceMode(ModeForKinds(exact), exact, surface, pump).Result, rrRefused);
}

TEST(TracePreview, ThreadsChangeNothing)
{
    TSceneSetup setup = StartScene("mixed", ekPlate, ekSphere, cpPositive, cpNegative, soLeftInner, 6);
    const TScene prepared = PreparedSceneOf(setup);
    // One and two threads must give the same points bit for bit: the doubles are compared with
    // EXPECT_EQ, not a tolerance.
    const TPreviewPicture one = TracePreview(prepared, 1);
    const TPreviewPicture two = TracePreview(prepared, 2);
    ASSERT_EQ(one.Lines.size(), two.Lines.size());
    for (std::size_t i = 0; i < one.Lines.size(); ++i) {
        ASSERT_EQ(one.Lines[i].Points.size(), two.Lines[i].Points.size());
        for (std::size_t j = 0; j < one.Lines[i].Points.size(); ++j) {
            EXPECT_EQ(one.Lines[i].Points[j].Column, two.Lines[i].Points[j].Column);
            EXPECT_EQ(one.Lines[i].Points[j].Row, two.Lines[i].Points[j].Row);
            EXPECT_EQ(one.Lines[i].Points[j].Grey, two.Lines[i].Points[j].Grey);
        }
    }
}

TEST(GreyLevel, FollowsTheExactTracersRule)
{
    // round(255 - 160 m), ties to even, clamped at 0; plain lines black;
    // inverted on the dark background.
    EXPECT_EQ(GreyLevel(0.0, true, bgLight), 255);
    EXPECT_EQ(GreyLevel(0.5, true, bgMedium), 175);
    EXPECT_EQ(GreyLevel(1.0 / 320.0, true, bgLight), 254);  // 254.5 rounds to even
    EXPECT_EQ(GreyLevel(3.0 / 320.0, true, bgLight), 254);  // 253.5 as well
    // 255 - 160 x 1.6 = -1, clamped to 0; the 1e30 case shows the clamp also holds far out.
    EXPECT_EQ(GreyLevel(1.6, true, bgLight), 0);
    EXPECT_EQ(GreyLevel(1e30, true, bgLight), 0);
    // 255 - 160 x 0.5 = 175, inverted on bgDark to 255 - 175 = 80.
    EXPECT_EQ(GreyLevel(0.5, true, bgDark), 80);
    // Without shading the level ignores m: black on the light background, 255 on the dark one.
    EXPECT_EQ(GreyLevel(0.5, false, bgLight), 0);
    EXPECT_EQ(GreyLevel(0.5, false, bgDark), 255);
}

// ------------------------------------------------------------ no faults

// Traps on the faults an exact run reports, for the test's duration.
class TTrappedFaults {
public:
    TTrappedFaults()
    {
        // Flags are cleared first, so a fault raised before the object existed cannot trip the
        // fetestexcept checks.
        std::feclearexcept(FE_ALL_EXCEPT);
        // feenableexcept, a glibc extension, makes these three faults raise SIGFPE instead of only
        // setting a flag, so a fault ends the test at the offending operation.
        feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    }
    // Turns every trap off again on scope exit, so later tests run with no trap enabled.
    ~TTrappedFaults() { fedisableexcept(FE_ALL_EXCEPT); }
};

TEST(PreviewFaults, TheFieldOnAChargeOrWhereItVanishesIsNoValueAndNoFault)
{
    TTrappedFaults traps;
    // Two equal positive spheres at x = -50 and 50: (-50, 0) is the left one's centre, and at the
    // origin their fields cancel.
    TScene spheres = PreparedSceneOf(StopScene("s", ekSphere, ekSphere, cpPositive, cpPositive, -50, 0, 50, 0));
    SetCharges(spheres, tmSpheres);
    ReadPositions(spheres);
    ComputeStartFlags(spheres);
    const TPreviewCharges twoPositive = ChargesOfRun(spheres, tmSpheres);
    EXPECT_FALSE(PreviewField(twoPositive, -50.0, 0.0).Valid);
    const TFieldValue middle = PreviewField(twoPositive, 0.0, 0.0);
    // By symmetry the cancellation is exact: both components must be zero, not merely small, and
    // no fault may be raised computing them.
    EXPECT_EQ(middle.X, 0.0);
    EXPECT_EQ(middle.Y, 0.0);

    TScene plates = PreparedSceneOf(Named("p"));
    SetCharges(plates, tmPlates);
    ReadPositions(plates);
    ComputeStartFlags(plates);
    const TPreviewCharges rows = ChargesOfRun(plates, tmPlates);
    EXPECT_FALSE(PreviewField(rows, -100.0, 17.0).Valid);
    EXPECT_FALSE(PreviewField(rows, 100.0, -199.0).Valid);
    ASSERT_EQ(rows.Plates.size(), 2u);
    // On the column x = -100 the first plate gives no value at y 199.5 or 0, but does give one at
    // 250.
    EXPECT_FALSE(LineChargeField(rows.Plates[0], -100.0, 199.5).Valid);
    EXPECT_FALSE(LineChargeField(rows.Plates[0], -100.0, 0.0).Valid);
    EXPECT_TRUE(LineChargeField(rows.Plates[0], -100.0, 250.0).Valid);
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
}

class PreviewFaultTest : public ::testing::TestWithParam<TSceneSetup> {};

// Lines into a saddle point, straight at a charge, through neutral
// electrodes: each just ends, with every fault trapping.
TEST_P(PreviewFaultTest, TracesWithoutAFloatingPointFault)
{
    const TScene prepared = PreparedSceneOf(GetParam());
    // The traps begin after PreparedSceneOf, so only tracing and painting run under them.
    TTrappedFaults traps;
    const TPreviewPicture picture = TracePreview(prepared);
    testkit::TPaintedPixels painted;
    // A TPaintedPixels without a sheet answers every pixel as free. Painting into it therefore
    // still sends every preview point through PaintPixel under the traps.
    PaintPreview(picture, painted);
    // Lines that end at a saddle or a charge still count, so the picture holds exactly LineCount
    // lines.
    EXPECT_EQ(picture.Lines.size(), static_cast<std::size_t>(prepared.LineCount));
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, PreviewFaultTest,
    ::testing::Values(
        FieldScene("two_positive_spheres_saddle", ekSphere, ekSphere, cpPositive, cpPositive, -50, 0, 50, 0),
        FieldScene("line_at_a_sphere_centre", ekSphere, ekSphere, cpPositive, cpNegative, -100, 0, 100, 0),
        FieldScene("through_a_neutral_sphere", ekSphere, ekSphere, cpPositive, cpNeutral, -100, 0, -40, 0),
        FieldScene("through_a_neutral_plate", ekPlate, ekPlate, cpPositive, cpNeutral, -100, 0, -80, 0),
        FieldScene("two_positive_plates", ekPlate, ekPlate, cpPositive, cpPositive, -10, 0, 0, 0),
        FieldScene("mixed_corner", ekSphere, ekPlate, cpPositive, cpNegative, -200, 300, 200, -137),
        FieldScene("mixed_neutral_plate", ekPlate, ekSphere, cpNeutral, cpPositive, -100, 0, 0, 0, soRightInner)),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace brovantik
