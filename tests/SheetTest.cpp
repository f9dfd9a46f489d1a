// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing sheet: pictures, colours, stop pixels, partial repaints, the
// snapshot, and lines traced on it.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Colours.h"
#include "Geometry.h"
#include "NamedCase.h"
#include "SceneBuilder.h"
#include "ScenePictures.h"
#include "Seeding.h"
#include "Sheet.h"
#include "SheetImage.h"
#include "StartRules.h"
#include "TraceScript.h"
#include "Tracer.h"

namespace brovantik {
namespace {

using namespace scripted;
using testkit::Place;

// Tests for the drawing sheet: a 680 x 680 pixel grid that draws the scene's plate and sphere
// pictures, decides which pixels stop a traced line, reports a dirty rectangle, counts full clears
// and keeps a snapshot copy. Most tests build a TScene, draw it onto a TSheet with DrawScene,
// PlaceElectrodes or the Apply functions, and then read pixels back. The partial repaint tests
// paint the whole sheet in the Traced grey and check which pixels a change replaces. The
// traced-line tests run the real tracer through a recording surface and a scripted pump, which
// logs each painted pixel and each stop.
constexpr TRgb Traced = RgbOf(128, 128, 128);
// Boxes are half-open, with Right and Bottom exclusive, so this covers columns and rows 0 … 679.
// TakeDirty reports it after a full redraw, and RepaintSheet clears all of it.
constexpr TPixelRect WholeSheet{0, 0, SheetSize, SheetSize};
// Leaves out the outermost ring of window colour at 0 and 679. A background change redraws only
// from the frame inwards, so that ring keeps the traced grey.
constexpr TPixelRect InsideWindowEdge{1, 1, SheetSize - 1, SheetSize - 1};

// A row or column as runs of equal colour: (length, colour).
using TRuns = std::vector<std::pair<int, TRgb>>;

// Run-length encodes one line of the sheet. With column true, index is the column and i walks the
// rows. For example, row 1 of the initial sheet gives {1, W}, {678, F}, {1, W}.
TRuns Runs(const TSheet& sheet, int32_t index, bool column)
{
    TRuns runs;
    for (int32_t i = 0; i < SheetSize; ++i) {
        const TRgb c = column ? sheet.Pixel(index, i) : sheet.Pixel(i, index);
        // The first pixel always opens a run because the list is empty. After that, each pixel
        // extends the last run while its colour is equal.
        if (!runs.empty() && runs.back().second == c)
            ++runs.back().first;
        else
            runs.push_back({1, c});
    }
    return runs;
}

// Formats runs for failure messages as "length x RRGGBB, " entries, so a mismatching row can be
// read without a debugger.
std::string Describe(const TRuns& runs)
{
    std::string out;
    char buffer[32];
    for (const auto& [length, colour] : runs) {
        // Six hex digits hold a 24-bit colour. snprintf truncates at the 32-byte buffer instead of
        // overrunning it.
        std::snprintf(buffer, sizeof buffer, "%d x %06X, ", length, colour);
        out += buffer;
    }
    return out;
}

// Covers every pixel, the frame and window edge included, through PaintPixel. This lets a test see
// which pixels a later redraw replaces.
void PaintEverywhere(TSheet& sheet, TRgb rgb)
{
    for (int32_t row = 0; row < SheetSize; ++row)
        for (int32_t column = 0; column < SheetSize; ++column) sheet.PaintPixel(column, row, rgb);
}

// --- The initial scene --------------------------------------------------

// A white square with a pale blue one-pixel frame, the window colour around
// it, a red 9 x 402 bar with black outline at columns 236 … 244 and a blue
// one at 436 … 444, both on rows 139 … 540.
TEST(InitialSheet, FrameBackgroundAndTwoPlates)
{
    // A default-constructed sheet already shows the initial scene, with no DrawScene call.
    const TSheet sheet;
    const TRgb W = WindowColour, F = FrameColour, B = Black, R = PositiveFill, N = NegativeFill;
    // Each expected line must add up to 680 pixels: 1 + 1 + 676 + 1 + 1.
    const TRuns plainRow = {{1, W}, {1, F}, {676, White}, {1, F}, {1, W}};
    // Offsets 2 + 234 put the left bar at columns 236 … 244. 245 + 191 puts the right bar at 436 …
    // 444, and 445 + 233 reaches the frame at 678.
    const TRuns outlineRow = {{1, W}, {1, F}, {234, White}, {9, B}, {191, White}, {9, B}, {233, White}, {1, F}, {1, W}};
    // Fill rows keep one black outline pixel on each side of the 7 fill pixels. Only the fill
    // colour differs between the two plates.
    const TRuns fillRow = {{1, W},   {1, F}, {234, White}, {1, B}, {7, R}, {1, B}, {191, White},
                           {1, B},   {7, N}, {1, B},        {233, White}, {1, F}, {1, W}};
    const struct {
        int32_t Index;
        bool Column;
        TRuns Expected;
    } lines[] = {
        {0, false, {{680, W}}},
        {1, false, {{1, W}, {678, F}, {1, W}}},
        {2, false, plainRow},
        {138, false, plainRow},
        {139, false, outlineRow},
        {140, false, fillRow},
        {340, false, fillRow},
        {539, false, fillRow},
        {540, false, outlineRow},
        {541, false, plainRow},
        {678, false, {{1, W}, {678, F}, {1, W}}},
        {679, false, {{680, W}}},
        {0, true, {{680, W}}},
        {1, true, {{1, W}, {678, F}, {1, W}}},
        {236, true, {{1, W}, {1, F}, {137, White}, {402, B}, {137, White}, {1, F}, {1, W}}},
        {240, true, {{1, W}, {1, F}, {137, White}, {1, B}, {400, R}, {1, B}, {137, White}, {1, F}, {1, W}}},
        {443, true, {{1, W}, {1, F}, {137, White}, {1, B}, {400, N}, {1, B}, {137, White}, {1, F}, {1, W}}},
        {445, true, {{1, W}, {1, F}, {676, White}, {1, F}, {1, W}}},
        {679, true, {{680, W}}},
    };
    // Runs is computed a second time only to print the actual runs when the comparison fails.
    for (const auto& line : lines)
        EXPECT_EQ(Runs(sheet, line.Index, line.Column), line.Expected)
            << (line.Column ? "column " : "row ") << line.Index << ": " << Describe(Runs(sheet, line.Index, line.Column));
    // Pins the two constants that the expected runs above use as W and F.
    EXPECT_EQ(FrameColour, RgbOf(225, 226, 254));
    EXPECT_EQ(WindowColour, RgbOf(75, 75, 75));
}

TEST(InitialSheet, IsWhatDrawSceneDrawsForTheInitialScene)
{
    const TSheet initial;
    TSheet drawn;
    // Covering the sheet in grey first proves that DrawScene writes every pixel, the window edge
    // included. Otherwise some grey would survive and the bitwise comparison would fail.
    PaintEverywhere(drawn, Traced);
    TScene scene;
    DrawScene(scene, drawn);
    EXPECT_TRUE(std::equal(initial.Bits(), initial.Bits() + SheetSize * SheetSize, drawn.Bits()));
    // In the initial scene both electrodes are plates, so both sphere pictures start hidden.
    EXPECT_FALSE(initial.Picture(LeftSpherePicture).Visible);
    EXPECT_FALSE(initial.Picture(RightSpherePicture).Visible);
}

// --- Pictures follow the scene --------------------------------------------

TEST(ScenePictures, BoxesOfPlatesAndSpheres)
{
    // Sheet column is x + 340 and row is 340 − y. A plate spans column x − 4 for 9 columns and row
    // −y − 201 + 340 for 402 rows. For example, (−37, 137) gives left 340 − 37 − 4 = 299 and top
    // 340 − 137 − 201 = 2.
    EXPECT_EQ(PlateBox(-100, 0), (TPixelRect{236, 139, 245, 541}));
    EXPECT_EQ(PlateBox(100, 0), (TPixelRect{436, 139, 445, 541}));
    EXPECT_EQ(PlateBox(-37, 137), (TPixelRect{299, 2, 308, 404}));
    EXPECT_EQ(PlateBox(200, -137), (TPixelRect{536, 276, 545, 678}));
    // A sphere box starts size / 2 before its centre in both directions. Size 25 gives 12 with
    // integer division, so (100, 0, 25) starts at 440 − 12 = 428 and ends at 453.
    EXPECT_EQ(SphereBox(-100, 0, 24), (TPixelRect{228, 328, 252, 352}));
    EXPECT_EQ(SphereBox(100, 0, 25), (TPixelRect{428, 328, 453, 353}));
    EXPECT_EQ(SphereBox(0, 300, 25), (TPixelRect{328, 28, 353, 53}));
}

// PlaceElectrodes refreshes the positions from the sliders and moves all
// four pictures, the hidden ones too.
TEST(ScenePictures, PlaceElectrodesMovesAllFourPictures)
{
    TScene scene;
    TSheet sheet;
    scene.Controls.LeftXSliderPosition = 20;   // LeftX -180
    scene.Controls.LeftYSliderPosition = -90;  // LeftY 90
    scene.Controls.RightXSliderPosition = 0;    // RightX 0
    scene.Controls.RightYSliderPosition = 5;    // RightY -5
    // Reads all four slider positions, then moves every picture. The boxes below are compared for
    // both sphere pictures, although only the plates are visible.
    PlaceElectrodes(scene, sheet);
    EXPECT_EQ(scene.LeftX, -180);
    EXPECT_EQ(scene.LeftY, 90);
    EXPECT_EQ(scene.RightX, 0);
    EXPECT_EQ(scene.RightY, -5);
    EXPECT_FALSE(scene.GeometryInvalid);
    EXPECT_EQ(sheet.Picture(LeftPlatePicture).Box(), PlateBox(-180, 90));
    EXPECT_EQ(sheet.Picture(LeftSpherePicture).Box(), SphereBox(-180, 90, 24));
    EXPECT_EQ(sheet.Picture(RightPlatePicture).Box(), PlateBox(0, -5));
    EXPECT_EQ(sheet.Picture(RightSpherePicture).Box(), SphereBox(0, -5, 25));

    // With RightX at 0, a LeftX of −5 puts the electrodes 5 units apart.
    scene.Controls.LeftXSliderPosition = 195;  // LeftX -5: too close
    PlaceElectrodes(scene, sheet);
    EXPECT_TRUE(scene.GeometryInvalid);
}

// A line stops on a charged electrode's fill before its probe can reach one
// of the electrode's point charges, and lines start on free pixels: the
// plate starts on the outline column or just outside, the sphere starts one
// pixel outside the picture.
struct TElectrodeCase : testkit::TNamedCase {
    TElectrodeKind Left, Right;
    int32_t LeftX, LeftY, RightX, RightY;
};

class ChargesAndStartsTest : public ::testing::TestWithParam<TElectrodeCase> {};

TEST_P(ChargesAndStartsTest, ChargesLieUnderTheStopFillAndStartsOnFreePixels)
{
    const TElectrodeCase& c = GetParam();
    TScene s;
    s.LeftKind = c.Left;
    s.RightKind = c.Right;
    // Setting RightPolarity explicitly makes the right electrode a stop whatever its default
    // polarity is.
    s.RightPolarity = cpPositive;  // both charged
    Place(s, c.LeftX, c.LeftY, c.RightX, c.RightY);
    TSheet sheet;
    DrawScene(s, sheet);

    // Converts scene coordinates, with y pointing up, to sheet pixels. stops(−100, 0) therefore
    // tests pixel (240, 340), the middle of the left plate's fill.
    auto stops = [&](int32_t x, int32_t y) { return !sheet.IsFreePixel(x + 340, 340 - y); };
    const struct {
        TElectrodeKind Kind;
        int32_t X, Y;
        bool Left;
    } sides[] = {{c.Left, s.LeftX, s.LeftY, true}, {c.Right, s.RightX, s.RightY, false}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.Left ? "left" : "right");
        if (side.Kind == ekPlate) {
            // Checks the 3-column core around the plate's centre column for scene y from Y − 199
            // to Y + 199, the inside of the fill. Any gap there would let a probe slip through to
            // the plate's charges.
            for (int32_t i = 1; i <= 399; ++i)
                for (int32_t d = -1; d <= 1; ++d) ASSERT_TRUE(stops(side.X + d, side.Y + i - 200)) << i << " " << d;
            // For the left plate, X + 4 is its right outline column, the side facing the other
            // electrode, and X − 5 is one pixel beyond its left outline. The right plate mirrors
            // this. With X = 100 these are columns 436 and 445.
            const int32_t inner = side.Left ? side.X + 4 : side.X - 4;
            const int32_t outer = side.Left ? side.X - 5 : side.X + 5;
            // The range covers scene y from Y − 200 to Y + 200, the outline rows at both ends
            // included. Those rows are black or background and must stay free.
            for (int32_t y = side.Y - 200; y <= side.Y + 200; ++y) {
                ASSERT_FALSE(stops(inner, y)) << y;
                ASSERT_FALSE(stops(outer, y)) << y;
            }
        } else {
            // The 3 × 3 pixels around a sphere's centre must all stop a line.
            for (int32_t dx = -1; dx <= 1; ++dx)
                for (int32_t dy = -1; dy <= 1; ++dy) EXPECT_TRUE(stops(side.X + dx, side.Y + dy)) << dx << "," << dy;
            // Tries 160 evenly spaced start angles. Each probe start, rounded to the nearest pixel
            // with llrintl and mapped to the sheet, must land on a free pixel, or the line would
            // stop before its first step.
            for (int32_t k = 0; k < 160; ++k) {
                TScene probe;
                PlaceSphereStart(probe, 2 * std::numbers::pi * k / 160, side.X, side.Y);
                const int32_t column = static_cast<int32_t>(llrintl(probe.Probe.X)) + 340;
                const int32_t row = 340 - static_cast<int32_t>(llrintl(probe.Probe.Y));
                EXPECT_TRUE(sheet.IsFreePixel(column, row)) << "angle " << k << "/160";
            }
        }
    }
}

// The shifted cases move the electrodes off the centre lines. The mixed cases check each kind on
// both sides.
INSTANTIATE_TEST_SUITE_P(Cases, ChargesAndStartsTest,
                         ::testing::Values(TElectrodeCase{"plates", ekPlate, ekPlate, -100, 0, 100, 0},
                                           TElectrodeCase{"plates_shifted", ekPlate, ekPlate, -173, 137, 61, -90},
                                           TElectrodeCase{"spheres", ekSphere, ekSphere, -100, 0, 100, 0},
                                           TElectrodeCase{"spheres_shifted", ekSphere, ekSphere, -150, 77, 60, -200},
                                           TElectrodeCase{"plate_sphere", ekPlate, ekSphere, -100, 20, 100, -30},
                                           TElectrodeCase{"sphere_plate", ekSphere, ekPlate, -80, 250, 30, 0}),
                         [](const ::testing::TestParamInfo<TElectrodeCase>& info) {
                             // Uses each case's name as the test name suffix.
                             return std::string(info.param.Name);
                         });

// Spheres are circles of their box: the centre is filled, the box corners
// show what lies below, and the outline is one pixel.
TEST(ScenePictures, SpheresAreCirclesWithAOnePixelOutline)
{
    TScene s;
    s.LeftKind = s.RightKind = ekSphere;
    TSheet sheet;
    DrawScene(s, sheet);
    // The left sphere is drawn 24 pixels wide and the right one 25, so both even and odd sizes are
    // checked.
    for (const auto& [picture, size] : {std::pair{LeftSpherePicture, 24}, std::pair{RightSpherePicture, 25}}) {
        const TPixelRect box = sheet.Picture(picture).Box();
        const TRgb fill = picture == LeftSpherePicture ? PositiveFill : NegativeFill;
        ASSERT_EQ(box.Right - box.Left, size);
        // The box corners lie outside the circle and show the white background beneath it.
        EXPECT_EQ(sheet.Pixel(box.Left, box.Top), White);
        EXPECT_EQ(sheet.Pixel(box.Right - 1, box.Bottom - 1), White);
        // On the middle row the circle reaches the box edge. There the outermost column is the
        // one-pixel black outline, and the column next to it is already fill.
        const int32_t middle = box.Top + size / 2;
        EXPECT_EQ(sheet.Pixel(box.Left, middle), Black);
        EXPECT_EQ(sheet.Pixel(box.Left + 1, middle), fill);
        EXPECT_EQ(sheet.Pixel(box.Right - 1, middle), Black);
        EXPECT_EQ(sheet.Pixel(box.Right - 2, middle), fill);
        // One pixel outside the box on either side is background, so nothing is drawn beyond the
        // box.
        EXPECT_EQ(sheet.Pixel(box.Left - 1, middle), White);
        EXPECT_EQ(sheet.Pixel(box.Right, middle), White);
    }
}

// Of two overlapping pictures the later one shows: LeftPlatePicture, LeftSpherePicture, RightPlatePicture,
// RightSpherePicture, from bottom to top.
TEST(ScenePictures, RightPicturesLieAboveLeftOnes)
{
    TScene s;
    // Putting both electrodes at the origin makes all pictures overlap around column 340.
    Place(s, 0, 0, 0, 0);
    TSheet sheet;
    DrawScene(s, sheet);
    // Both plates cover (340, 300), and the right plate's negative fill wins.
    EXPECT_EQ(sheet.Pixel(340, 300), NegativeFill);
    s.RightKind = ekSphere;
    DrawScene(s, sheet);
    // Now the right sphere lies on top at the centre. Point (340, 300) is outside its box, so the
    // left plate shows there, because the right plate no longer covers it.
    EXPECT_EQ(sheet.Pixel(340, 340), NegativeFill);
    EXPECT_EQ(sheet.Pixel(340, 300), PositiveFill);
}

// --- Stop colours -----------------------------------------------------

TEST(IsFreePixel, OnlyTheExactStopColoursStopALine)
{
    // The stop colours are pure red, pure blue and the frame colour. Every neighbour one step away
    // in any channel, and every other colour listed, must count as free.
    const struct {
        TRgb Colour;
        bool Free;
    } cases[] = {
        {RgbOf(255, 0, 0), false},     {RgbOf(0, 0, 255), false},     {RgbOf(225, 226, 254), false},
        {RgbOf(254, 0, 0), true},      {RgbOf(255, 0, 1), true},      {RgbOf(255, 1, 0), true},
        {RgbOf(0, 0, 254), true},      {RgbOf(1, 0, 255), true},      {RgbOf(225, 226, 255), true},
        {RgbOf(224, 226, 254), true},  {RgbOf(225, 227, 254), true},  {Black, true},
        {White, true},                {RgbOf(73, 75, 75), true},     {RgbOf(182, 180, 180), true},
        {WindowColour, true},          {RgbOf(128, 128, 128), true},
    };
    TSheet sheet;
    for (const auto& c : cases) {
        // PaintPixel stores the exact colour, so IsFreePixel judges the stored value and not a
        // rounded one.
        sheet.PaintPixel(100, 200, c.Colour);
        EXPECT_EQ(sheet.Pixel(100, 200), c.Colour);
        EXPECT_EQ(sheet.IsFreePixel(100, 200), c.Free) << std::hex << c.Colour;
    }
    // What the sheet shows counts: the frame, a red and a blue fill stop,
    // outlines and the background do not.
    const TSheet initial;
    // These pixels are a frame column, the bottom frame row, and the left and right fill.
    EXPECT_FALSE(initial.IsFreePixel(1, 300));
    EXPECT_FALSE(initial.IsFreePixel(300, 678));
    EXPECT_FALSE(initial.IsFreePixel(240, 300));
    EXPECT_FALSE(initial.IsFreePixel(440, 300));
    // These are the plates' inner outline columns, the window edge and the white centre.
    EXPECT_TRUE(initial.IsFreePixel(244, 300));
    EXPECT_TRUE(initial.IsFreePixel(436, 300));
    EXPECT_TRUE(initial.IsFreePixel(0, 300));
    EXPECT_TRUE(initial.IsFreePixel(340, 340));
}

TEST(IsFreePixel, OffTheSheetEverythingIsFreeAndNothingIsPainted)
{
    TSheet sheet;
    // Empties the dirty area first, so the final check shows that off-sheet paints add nothing.
    sheet.TakeDirty();
    const std::vector<uint32_t> before(sheet.Bits(), sheet.Bits() + SheetSize * SheetSize);
    // Includes the extreme int32 values, so the bounds check must not overflow on them.
    const std::pair<int32_t, int32_t> outside[] = {{-1, 0},   {0, -1},     {680, 5},        {5, 680},
                                                   {-1, -1},  {680, 680},  {INT32_MIN, 3},  {3, INT32_MAX},
                                                   {-340, 340}};
    for (const auto& [column, row] : outside) {
        EXPECT_TRUE(sheet.IsFreePixel(column, row)) << column << "," << row;
        sheet.PaintPixel(column, row, PositiveFill);
    }
    // Every paint above was off the sheet, so every pixel must be unchanged.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), sheet.Bits()));
    EXPECT_TRUE(sheet.TakeDirty().IsEmpty());
}

// --- Partial repaints ---------------------------------------------------

// Traced pixels survive everywhere except in the boxes of the pictures that
// changed (at their old and their new place), where the sheet shows the
// pictures as a clean sheet would.
struct TRepaintCase : testkit::TNamedCase {
    // Applied once to the traced pair and once to the clean pair, so both see the same change.
    std::function<void(TScene&, TSheet&)> Change;
    // The boxes expected to be redrawn. An empty list means the change must leave every traced
    // pixel in place.
    std::vector<TPixelRect> Cleared;
};

class PartialRepaintTest : public ::testing::TestWithParam<TRepaintCase> {};

TEST_P(PartialRepaintTest, ClearsTracedPixelsOnlyWhereAPictureChanged)
{
    const TRepaintCase& c = GetParam();
    TScene scene;
    TSheet traced;
    // The traced sheet is drawn first and then covered in grey, so every pixel a redraw does not
    // touch stays grey.
    DrawScene(scene, traced);
    PaintEverywhere(traced, Traced);
    // The copied scene and a fresh drawing give a reference sheet in the same starting state,
    // without grey.
    TScene cleanScene = scene;
    TSheet clean;
    DrawScene(cleanScene, clean);
    const std::vector<TPixelRect>& cleared = c.Cleared;

    c.Change(scene, traced);
    c.Change(cleanScene, clean);
    int changed = 0;
    for (int32_t row = 0; row < SheetSize; ++row) {
        for (int32_t column = 0; column < SheetSize; ++column) {
            bool inside = false;
            // A pixel counts as cleared if any listed box contains it. Cleared pixels must equal
            // the clean sheet, and all others must still be grey.
            for (const TPixelRect& box : cleared) inside = inside || box.Contains(column, row);
            const TRgb expected = inside ? clean.Pixel(column, row) : Traced;
            ASSERT_EQ(traced.Pixel(column, row), expected) << column << "," << row;
            // Counts the pixels checked inside the boxes, so a non-empty list that covers no pixel
            // still fails below.
            changed += inside;
        }
    }
    if (!cleared.empty()) {
        EXPECT_GT(changed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PartialRepaintTest,
    ::testing::Values(
        TRepaintCase{"move_visible_plate",
                     [](TScene& s, TSheet& sheet) {
                         // Slider position 150 puts the right plate at x 150, so its old box at
                         // 100 and its new one are redrawn.
                         s.Controls.RightXSliderPosition = 150;
                         PlaceElectrodes(s, sheet);
                     },
                     std::vector{PlateBox(100, 0), PlateBox(150, 0)}},
        TRepaintCase{"move_plate_a_little_up",
                     [](TScene& s, TSheet& sheet) {
                         // Position −30 gives LeftY 30. The old and new boxes overlap, and both
                         // must be redrawn.
                         s.Controls.LeftYSliderPosition = -30;
                         PlaceElectrodes(s, sheet);
                     },
                     std::vector{PlateBox(-100, 0), PlateBox(-100, 30)}},
        // The right sphere's picture is hidden: it moves with the plate
        // without any repaint of its own.
        TRepaintCase{"move_hidden_sphere_with_its_plate",
                     [](TScene& s, TSheet& sheet) {
                         // Position −100 gives RightY 100, and only the plate boxes are listed.
                         s.Controls.RightYSliderPosition = -100;
                         PlaceElectrodes(s, sheet);
                     },
                     std::vector{PlateBox(100, 0), PlateBox(100, 100)}},
        TRepaintCase{"nothing_moved",
                     [](TScene& s, TSheet& sheet) { PlaceElectrodes(s, sheet); },
                     std::vector<TPixelRect>{}},
        TRepaintCase{"recolour_visible_plate",
                     [](TScene& s, TSheet& sheet) {
                         // A new polarity changes the left plate's fill, so only its box is
                         // redrawn.
                         s.LeftPolarity = cpNegative;
                         ApplyLeftPolarity(s, sheet);
                     },
                     std::vector{PlateBox(-100, 0)}},
        TRepaintCase{"recolour_to_the_same_colour",
                     [](TScene& s, TSheet& sheet) { ApplyRightPolarity(s, sheet); },
                     std::vector<TPixelRect>{}},
        TRepaintCase{"recolour_hidden_sphere",
                     [](TScene&, TSheet& sheet) { sheet.SetFill(RightSpherePicture, PositiveFill); },
                     std::vector<TPixelRect>{}},
        TRepaintCase{"outline_of_one_plate",
                     [](TScene&, TSheet& sheet) { sheet.SetOutline(RightPlatePicture, White); },
                     std::vector{PlateBox(100, 0)}},
        TRepaintCase{"show_sphere_hide_plate",
                     [](TScene&, TSheet& sheet) {
                         // Both pictures change visibility, so both boxes are redrawn, with the
                         // sphere's smaller box lying inside the plate's.
                         sheet.SetVisible(LeftSpherePicture, true);
                         sheet.SetVisible(LeftPlatePicture, false);
                     },
                     std::vector{SphereBox(-100, 0, 24), PlateBox(-100, 0)}},
        TRepaintCase{"hidden_sphere_moved_then_shown",
                     [](TScene&, TSheet& sheet) {
                         // The move happens while the sphere is hidden, so only the 25-pixel box
                         // at its new place, 500 … 525, is redrawn when it is shown.
                         sheet.MovePicture(RightSpherePicture, 500, 100);
                         sheet.SetVisible(RightSpherePicture, true);
                     },
                     std::vector{TPixelRect{500, 100, 525, 125}}},
        TRepaintCase{"background",
                     [](TScene& s, TSheet& sheet) {
                         // A background change redraws everything inside the window edge.
                         s.Background = bgDark;
                         ApplyBackground(s, sheet);
                     },
                     std::vector{InsideWindowEdge}},
        TRepaintCase{"repaint_sheet", [](TScene&, TSheet& sheet) { sheet.RepaintSheet(); },
                     std::vector{WholeSheet}}),
    [](const ::testing::TestParamInfo<TRepaintCase>& info) { return std::string(info.param.Name); });

// --- Background and neutral electrodes ------------------------------------

TEST(Background, FillAndOutlinesFollowTheChoice)
{
    // The dark background switches the outlines to white. The two lighter backgrounds keep them
    // black.
    const struct {
        TBackground Background;
        TRgb Fill, Outline;
    } cases[] = {
        {bgLight, RgbOf(255, 255, 255), Black},
        {bgMedium, RgbOf(182, 180, 180), Black},
        {bgDark, RgbOf(73, 75, 75), White},
    };
    for (const auto& c : cases) {
        TScene s;
        TSheet sheet;
        s.Background = c.Background;
        ApplyBackground(s, sheet);
        // The fill, frame and window colours are checked away from the plates, then an outline
        // column and both plate fills.
        EXPECT_EQ(sheet.Pixel(100, 100), c.Fill);
        EXPECT_EQ(sheet.Pixel(1, 100), FrameColour);
        EXPECT_EQ(sheet.Pixel(0, 100), WindowColour);
        EXPECT_EQ(sheet.Pixel(236, 300), c.Outline);
        EXPECT_EQ(sheet.Pixel(240, 300), PositiveFill);
        EXPECT_EQ(sheet.Pixel(440, 300), NegativeFill);
        // The outline colour is also set on the hidden sphere pictures, so showing one later needs
        // no recolour.
        EXPECT_EQ(sheet.Picture(LeftSpherePicture).Outline, c.Outline) << "hidden pictures follow too";
        EXPECT_EQ(sheet.Picture(RightSpherePicture).Outline, c.Outline);
    }
}

// A neutral electrode takes the background colour, also when the background
// changes later, and is no stop for a line.
TEST(Background, NeutralElectrodesTakeTheBackgroundColour)
{
    TScene s;
    s.RightPolarity = cpNeutral;
    TSheet sheet;
    DrawScene(s, sheet);
    // A neutral right plate shows the white background as its fill, keeps its black outline, and
    // does not stop a line.
    EXPECT_EQ(sheet.Pixel(440, 300), White);
    EXPECT_EQ(sheet.Pixel(436, 300), Black);
    EXPECT_TRUE(sheet.IsFreePixel(440, 300));

    // The loop ends on bgLight, so the left plate's neutral fill checked afterwards is white.
    for (const TBackground background : {bgMedium, bgDark, bgLight}) {
        s.Background = background;
        ApplyBackground(s, sheet);
        EXPECT_EQ(sheet.Pixel(440, 300), BackgroundColour(background));
        EXPECT_EQ(sheet.Picture(RightSpherePicture).Fill, BackgroundColour(background));
        // Only the neutral electrode follows the background. The charged left plate keeps its
        // positive fill.
        EXPECT_EQ(sheet.Pixel(240, 300), PositiveFill);
        EXPECT_TRUE(sheet.IsFreePixel(440, 300));
    }
    s.LeftPolarity = cpNeutral;
    // ApplyLeftPolarity gives the left plate the current background colour as soon as it becomes
    // neutral.
    ApplyLeftPolarity(s, sheet);
    EXPECT_EQ(sheet.Pixel(240, 300), White);
}

// One run on the real sheet, with its log.
struct TSheetRun {
    // Members are initialised in declaration order. Surface and Pump keep references to Scene,
    // Sheet and Log, so those three must stay declared above them.
    TScene Scene;
    TSheet Sheet;
    TRunLog Log;
    TRecordingSurface Surface{Sheet, Scene, Log};
    TScriptedPump Pump{Scene, Log};
    TRunOutcome Outcome;

    // Draws the scene, prepares the run, and traces in the mode chosen for the current electrode
    // kinds. Every paint goes to the real sheet through Surface, and every step goes through Pump.
    TRunOutcome Go()
    {
        DrawScene(Scene, Sheet);
        PrepareRun(Scene);
        Outcome = TraceMode(ModeForKinds(Scene), Scene, Surface, Pump);
        return Outcome;
    }
};

// Four lines from a positive sphere with a neutral sphere to its right: the
// second line runs straight to the right, through the neutral sphere, and
// stops only at the frame.
TEST(TracedLines, CrossANeutralElectrode)
{
    TSheetRun run;
    TScene& s = run.Scene;
    s.LeftKind = s.RightKind = ekSphere;
    s.RightPolarity = cpNeutral;
    // A density of 1 and a left charge of 40 fix how many lines the run starts and where they go.
    s.Controls.DensityUpDownPosition = 1;
    s.Controls.LeftChargeSliderPosition = 40;
    // Per-step records are not kept. Only the paints and stops are needed here.
    run.Log.KeepSteps = false;
    run.Pump.Always([](TScene& now, uint64_t) {
        if (now.LineIndex >= 3) PressAbort(now);
    });
    ASSERT_EQ(run.Go().Result, rrCompleted);
    ASSERT_EQ(s.LineCount, 4);

    // The neutral sphere covers columns 428 … 452 and rows 328 … 352.
    const TPixelRect neutral = SphereBox(100, 0, 25);
    int crossed = 0;
    for (const TPaintRecord& p : run.Log.PaintsOfLine(2)) {
        if (!neutral.Contains(p.Column, p.Row)) continue;
        ++crossed;
        EXPECT_EQ(p.Row, 340);
        EXPECT_EQ(run.Sheet.Pixel(p.Column, p.Row), p.Rgb);
        EXPECT_NE(p.Rgb, White);
    }
    EXPECT_EQ(crossed, 25) << "every column of the neutral sphere's box";
    ASSERT_EQ(run.Log.Stops.size(), 2u);
    EXPECT_EQ(run.Log.Stops[1].Line, 2);
    EXPECT_EQ(std::make_pair(run.Log.Stops[1].Column, run.Log.Stops[1].Row), std::make_pair(678, 340));
}

// A traced line crosses an earlier traced line without stopping: grey
// pixels are free.
TEST(TracedLines, CrossEarlierLines)
{
    TSheetRun run;
    TScene& s = run.Scene;
    s.LeftKind = s.RightKind = ekSphere;
    s.Controls.DensityUpDownPosition = 1;
    s.Controls.LeftChargeSliderPosition = 40;
    s.RightPolarity = cpNeutral;
    run.Log.KeepSteps = false;
    // The scene is drawn before the dark column is painted, and TraceSpheres is then called
    // directly rather than through Go. Go would call DrawScene again and wipe the column.
    DrawScene(s, run.Sheet);
    // The column uses RgbOf(10, 10, 10), which is not a stop colour, so it must not stop a line.
    for (int32_t row = 2; row < 678; ++row) run.Sheet.PaintPixel(400, row, RgbOf(10, 10, 10));
    run.Pump.Always([](TScene& now, uint64_t) {
        if (now.LineIndex >= 3) PressAbort(now);
    });
    PrepareRun(s);
    ASSERT_EQ(TraceSpheres(s, run.Surface, run.Pump).Result, rrCompleted);
    bool painted = false;
    for (const TPaintRecord& p : run.Log.PaintsOfLine(2)) painted = painted || p.Column == 400;
    EXPECT_TRUE(painted);
    EXPECT_EQ(run.Log.Stops.back().Column, 678);
}

// Clear during a run: the picture so far vanishes, the line goes on, and
// the run ends after it.
TEST(TracedLines, ClearDuringARunKeepsOnlyWhatComesAfter)
{
    TSheetRun run;
    // At step 1500 the pump asks the run to finish and clears the whole sheet, as a user's clear
    // during tracing would.
    run.Pump.At(1500, [&run](TScene& s) {
        s.FinishRun = true;
        run.Sheet.RepaintSheet();
    });
    ASSERT_EQ(run.Go().Result, rrCompleted);
    // The run ends after the line in progress, so the line index stays at 1 and one stop is
    // logged.
    EXPECT_EQ(run.Scene.LineIndex, 1);
    ASSERT_EQ(run.Log.Stops.size(), 1u);
    const TSheet clean;
    int before = 0, after = 0;
    // Paints logged before step 1500 were wiped, so their pixels now match a clean sheet. Later
    // paints must still show their colour.
    for (const TPaintRecord& p : run.Log.Paints) {
        if (p.Step < 1500) {
            EXPECT_EQ(run.Sheet.Pixel(p.Column, p.Row), clean.Pixel(p.Column, p.Row));
            ++before;
        } else {
            EXPECT_EQ(run.Sheet.Pixel(p.Column, p.Row), p.Rgb);
            ++after;
        }
    }
    // Both parts must hold more than a few pixels, so a clear near either end of the line cannot
    // pass by accident.
    EXPECT_GT(before, 50);
    EXPECT_GT(after, 50);
}

// The user drags the negative plate during the run: its picture moves (and
// takes the traced pixels in its old and new box with it), and the line
// bends to the plate's new place and stops on its fill there.
TEST(TracedLines, FollowAPlateMovedDuringTheRun)
{
    TSheetRun run;
    // At step 300 the right slider moves to 160, and the plate picture moves while the line is
    // traced.
    run.Pump.At(300, [&run](TScene& s) {
        s.Controls.RightXSliderPosition = 160;
        PlaceElectrodes(s, run.Sheet);
    });
    run.Pump.Always([](TScene& now, uint64_t) {
        if (now.LineIndex >= 2) PressAbort(now);
    });
    ASSERT_EQ(run.Go().Result, rrCompleted);
    ASSERT_EQ(run.Log.Stops.size(), 1u);
    const TPaintRecord& stop = run.Log.Stops[0];
    // The stop pixel must be the negative fill inside the new box. The old place at 440 must have
    // been redrawn with the background.
    EXPECT_EQ(run.Sheet.Pixel(stop.Column, stop.Row), NegativeFill);
    EXPECT_TRUE(PlateBox(160, 0).Contains(stop.Column, stop.Row));
    EXPECT_EQ(run.Sheet.Pixel(440, 300), White) << "the old place shows the background";
}

// --- Snapshot -------------------------------------------------------------

TEST(Snapshot, StartsWhiteAndBringsBackTheTracedPicture)
{
    TSheet sheet;
    // Before any save, the snapshot is opaque white in every pixel.
    const uint32_t* snapshot = sheet.SnapshotBits();
    EXPECT_TRUE(std::all_of(snapshot, snapshot + SheetSize * SheetSize, [](uint32_t p) { return p == 0xFFFFFFFFu; }));

    // The diagonal pixels get distinct grey values, so a bad copy shows up in the comparison.
    for (int32_t i = 2; i < 678; ++i) sheet.PaintPixel(i, i, RgbOf(i % 256, i % 256, i % 256));
    sheet.SaveSnapshot();
    const std::vector<uint32_t> saved(sheet.Bits(), sheet.Bits() + SheetSize * SheetSize);
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), sheet.SnapshotBits()));

    sheet.PaintPixel(300, 20, Black);  // after the copy: not in it
    // The snapshot is row-major, so index 20 × SheetSize + 300 is pixel (300, 20). It still holds
    // the white from before the save.
    EXPECT_EQ(sheet.SnapshotBits()[20 * SheetSize + 300], 0xFFFFFFFFu);
    sheet.RepaintSheet();
    EXPECT_EQ(sheet.Pixel(100, 100), White);
    // Empties the dirty area left by RepaintSheet, so the WholeSheet check below belongs to
    // RestoreSnapshot alone.
    sheet.TakeDirty();
    sheet.RestoreSnapshot();
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), sheet.Bits()));
    EXPECT_EQ(sheet.TakeDirty(), WholeSheet);
}

TEST(Snapshot, ImagesAre680SquareCopiesOfTheSheet)
{
    TSheet sheet;
    sheet.PaintPixel(100, 200, RgbOf(1, 2, 3));
    sheet.SaveSnapshot();
    // SheetImage and SnapshotImage copy the pixels, while SheetView shares the sheet's buffer. The
    // repaint below shows this difference.
    const QImage image = SheetImage(sheet);
    const QImage snapshot = SnapshotImage(sheet);
    const QImage view = SheetView(sheet);
    ASSERT_EQ(image.size(), QSize(680, 680));
    ASSERT_EQ(snapshot.size(), QSize(680, 680));
    for (const auto& [column, row] : {std::pair{0, 0}, {1, 300}, {240, 300}, {440, 300}, {100, 200}, {679, 679}}) {
        // QImage::pixel returns ARGB, while Pixel returns 0xRRGGBB without alpha, hence the
        // 0xFF000000 mask.
        EXPECT_EQ(image.pixel(column, row), 0xFF000000u | sheet.Pixel(column, row));
        EXPECT_EQ(snapshot.pixel(column, row), 0xFF000000u | sheet.Pixel(column, row));
    }
    sheet.PaintPixel(100, 200, RgbOf(9, 9, 9));
    EXPECT_EQ(image.pixel(100, 200), 0xFF010203u) << "a copy";
    EXPECT_EQ(snapshot.pixel(100, 200), 0xFF010203u) << "a copy";
    EXPECT_EQ(view.pixel(100, 200), 0xFF090909u) << "a view";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sheet.png");
    ASSERT_TRUE(SaveSheetPng(sheet, path));
    QImage loaded(path);
    ASSERT_EQ(loaded.size(), QSize(680, 680));
    // A loaded PNG need not come back in RGB32, so it is converted before comparing it with a
    // fresh SheetImage.
    EXPECT_EQ(loaded.convertToFormat(QImage::Format_RGB32), SheetImage(sheet));
}

// --- Dirty area -----------------------------------------------------------

TEST(DirtyArea, ReportsWhatChangedSinceTheLastCall)
{
    TSheet sheet;
    // A new sheet starts with the whole sheet dirty. Taking it empties the dirty area.
    EXPECT_EQ(sheet.TakeDirty(), WholeSheet) << "the first drawing";
    EXPECT_TRUE(sheet.TakeDirty().IsEmpty());

    sheet.PaintPixel(10, 20, Black);
    // A single pixel gives a one-by-one half-open box.
    EXPECT_EQ(sheet.TakeDirty(), (TPixelRect{10, 20, 11, 21}));
    sheet.PaintPixel(10, 20, Black);
    sheet.PaintPixel(30, 5, Black);
    // Repainting a pixel with its own colour still marks it dirty. The result is the bounding box
    // of (10, 20) and (30, 5), exclusive at 31 and 21.
    EXPECT_EQ(sheet.TakeDirty(), (TPixelRect{10, 5, 31, 21}));

    TScene s;
    s.Controls.RightXSliderPosition = 150;
    PlaceElectrodes(s, sheet);  // the right plate moves; the hidden sphere too
    // The dirty area is the union of the right plate's old and new boxes. The hidden sphere's move
    // adds nothing.
    EXPECT_EQ(sheet.TakeDirty(), Union(PlateBox(100, 0), PlateBox(150, 0)));

    sheet.MovePicture(LeftSpherePicture, 10, 10);  // hidden
    sheet.SetFill(LeftSpherePicture, Black);
    // Moving and recolouring a hidden picture leaves the dirty area empty.
    EXPECT_TRUE(sheet.TakeDirty().IsEmpty());

    sheet.SetVisible(LeftSpherePicture, true);
    // Showing the 24-pixel sphere at (10, 10) marks its box, 10 … 34 exclusive.
    EXPECT_EQ(sheet.TakeDirty(), (TPixelRect{10, 10, 34, 34}));
}

// Whatever redraws the whole frame picture removes every traced pixel, and
// only that counts as a clear.
TEST(Clears, CountOnlyRedrawsOfTheWholeFramePicture)
{
    TSheet sheet;
    // Clears is compared against its starting value, so any clears done during construction do not
    // matter.
    const uint64_t start = sheet.Clears();
    TScene s;
    s.Controls.RightXSliderPosition = 150;
    PlaceElectrodes(s, sheet);
    sheet.SetFill(LeftPlatePicture, NegativeFill);
    sheet.PaintPixel(300, 300, Black);
    // Moving a plate, a fill change and a single paint all count as partial, so the counter is
    // unchanged.
    EXPECT_EQ(sheet.Clears(), start) << "partial redraws and paints";
    sheet.RepaintSheet();
    EXPECT_EQ(sheet.Clears(), start + 1);
    s.Background = bgDark;
    ApplyBackground(s, sheet);
    // A background change redraws the frame picture and counts as a clear, though it leaves the
    // window edge.
    EXPECT_EQ(sheet.Clears(), start + 2);
}

}  // namespace
}  // namespace brovantik
