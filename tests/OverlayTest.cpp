// SPDX-License-Identifier: GPL-3.0-or-later
// The overlays: the potential against the tracer's own field, the
// equipotential lines against the traced field lines, the arrows against
// the paths, and the overlays never touching the raster.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "DirectionArrows.h"
#include "Equipotentials.h"
#include "Field.h"
#include "FpuFaults.h"
#include "Geometry.h"
#include "NamedCase.h"
#include "OverlayPainter.h"
#include "OverlayStyle.h"
#include "Potential.h"
#include "ScenePictures.h"
#include "Sheet.h"
#include "SheetImage.h"
#include "StartRules.h"
#include "TracedPaths.h"
#include "Tracer.h"

namespace brovantik {
namespace {

constexpr double Pi = 3.14159265358979323846;

// --- Scenes -------------------------------------------------------------

struct TSceneCase : testkit::TNamedCase {
    std::function<void(TScene&)> Setup;
};

// A scene set up through its controls, as the window would hold it.
TScene MakeScene(const std::function<void(TScene&)>& setup)
{
    TScene s;
    setup(s);
    CheckGeometry(s);
    const auto option = DefaultStartOption(s);
    if (option) s.StartOption = *option;
    PrepareRun(s);
    return s;
}

void Plates(TScene&) {}
void Spheres(TScene& s)
{
    s.LeftKind = s.RightKind = ekSphere;
}
void Mixed(TScene& s)
{
    s.RightKind = ekSphere;
    s.Controls.RightYSliderPosition = -60;  // the sphere 60 above the middle
}
void MixedSphereLeft(TScene& s)
{
    s.LeftKind = ekSphere;
    s.Controls.LeftXSliderPosition = 60;  // x = -140
    s.Controls.LeftChargeSliderPosition = 70;
}
void UnequalPlates(TScene& s)
{
    s.Controls.LeftXSliderPosition = 40;   // x = -160
    s.Controls.LeftYSliderPosition = -50;  // y = 50
    s.Controls.RightChargeSliderPosition = 40;
    s.Controls.RightXSliderPosition = 130;
}
void OffCentreSpheres(TScene& s)
{
    s.LeftKind = s.RightKind = ekSphere;
    s.Controls.LeftYSliderPosition = 120;
    s.Controls.RightYSliderPosition = -250;
    s.Controls.RightXSliderPosition = 10;
    s.Controls.LeftChargeSliderPosition = 30;
}
void NeutralRight(TScene& s)
{
    s.RightPolarity = cpNeutral;
}

const TSceneCase SceneCases[] = {
    {"plates", Plates},
    {"spheres", Spheres},
    {"mixed", Mixed},
    {"mixed_sphere_left", MixedSphereLeft},
    {"unequal_plates", UnequalPlates},
    {"off_centre_spheres", OffCentreSpheres},
    {"neutral_right", NeutralRight},
};

// A whole run traced on a freshly drawn sheet, its paths recorded.
struct TTracedRun {
    TScene Scene;
    TSheet Sheet;
    TTracedPaths Paths;
    TRunOutcome Outcome;

    explicit TTracedRun(const std::function<void(TScene&)>& setup)
    {
        setup(Scene);
        CheckGeometry(Scene);
        const auto option = DefaultStartOption(Scene);
        if (option) Scene.StartOption = *option;
        DrawScene(Scene, Sheet);
        PrepareRun(Scene);
        TRecordingSurface recorder(Sheet, Scene, Paths);
        TNoEvents noEvents;
        Outcome = TraceMode(ModeForKinds(Scene), Scene, recorder, noEvents);
    }
};

TPotentialGrid GridOf(const TScene& scene, int threads = 2)
{
    TPotentialGrid grid;
    ComputePotentialGrid(scene, grid, threads);
    return grid;
}

// True if a charged electrode's box lies within margin pixels of the point.
bool NearBlocked(const TPotentialGrid& grid, const TSheetPoint& p, int32_t margin)
{
    const int32_t c0 = static_cast<int32_t>(std::floor(p.X - 0.5));
    const int32_t r0 = static_cast<int32_t>(std::floor(p.Y - 0.5));
    for (int32_t r = r0 - margin; r <= r0 + 1 + margin; ++r)
        for (int32_t c = c0 - margin; c <= c0 + 1 + margin; ++c)
            if (c >= 0 && c < SheetSize && r >= 0 && r < SheetSize && grid.IsBlocked(c, r)) return true;
    return false;
}

// --- The potential on the sheet -----------------------------------------

class PotentialGridTest : public ::testing::TestWithParam<TSceneCase> {};

// The prefix sums give the potential of the same point charges as the plain
// sum over every charge (sampled on a lattice that meets every column
// offset class and both ends of the sheet), to double accuracy, and no
// thread count changes a single bit; nothing anywhere is NaN or infinite,
// not even on a charge.
TEST_P(PotentialGridTest, EqualsTheDirectSumOverEveryCharge)
{
    const TScene scene = MakeScene(GetParam().Setup);
    const TPotentialGrid fast = GridOf(scene, 2);
    const TPotentialGrid one = GridOf(scene, 1);
    ASSERT_EQ(fast.Values.size(), static_cast<size_t>(SheetSize) * SheetSize);
    EXPECT_EQ(fast.Values, one.Values);
    for (const double v : fast.Values) ASSERT_TRUE(std::isfinite(v));
    const TChargeLayout charges = ChargeLayoutOf(scene);
    double worst = 0.0;
    int compared = 0;
    for (int32_t row = 0; row < SheetSize; row += 5) {
        for (int32_t column = row % 3; column < SheetSize; column += 3) {
            if (fast.IsBlocked(column, row)) continue;
            const double direct = PotentialAt(charges, ModelXOfColumn(column), ModelYOfRow(row));
            worst = std::max(worst, std::abs(fast.At(column, row) - direct) / std::max(1.0, std::abs(direct)));
            ++compared;
        }
    }
    EXPECT_GT(compared, 20000);
    EXPECT_LT(worst, 1e-11);
}

// The one-thread reference loop of the benchmark is the same potential.
TEST(PotentialGrid, DirectLoopAgreesWithThePrefixSums)
{
    const TScene scene = MakeScene(Mixed);
    TPotentialGrid direct;
    ComputePotentialGridDirect(ChargeLayoutOf(scene), direct);
    const TPotentialGrid fast = GridOf(scene);
    EXPECT_EQ(direct.Blocked, fast.Blocked);
    for (size_t i = 0; i < fast.Values.size(); ++i) {
        if (fast.Blocked[i]) continue;
        ASSERT_NEAR(fast.Values[i], direct.Values[i], 1e-11 * std::max(1.0, std::abs(direct.Values[i])));
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PotentialGridTest, ::testing::ValuesIn(SceneCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The tracer reads x87 faults from the status word; computing the sheet on
// the calling thread, and probing right on a charge, leave it as found.
TEST(PotentialFlags, NoX87FlagIsLeftForTheTracer)
{
    const TScene scene = MakeScene(Spheres);
    ClearFaults();
    TPotentialGrid grid;
    ComputePotentialGrid(scene, grid, 1);
    EXPECT_EQ(PendingFaults(), 0);
    const TProbeSample onCharge = SampleProbe(scene, scene.LeftX, scene.LeftY);
    EXPECT_FALSE(onCharge.Valid);
    EXPECT_EQ(PendingFaults(), 0);
    // Flags already set stay set.
    volatile long double zero = 0.0L;
    volatile long double nan = zero / zero;
    (void)nan;
    const uint16_t before = PendingFaults();
    ASSERT_NE(before, 0);
    SampleProbe(scene, 10.0L, 20.0L);
    EXPECT_EQ(PendingFaults(), before);
    ClearFaults();
}

// --- The probe ------------------------------------------------------------

// A pump that, every few steps, asks the probe about the very point the
// tracer has just evaluated, with the scene as the run holds it.
class TProbingPump final : public IEventPump {
public:
    explicit TProbingPump(TScene& scene) : scene_(scene) {}
    bool PumpEvents() override
    {
        if (++steps_ % 997 != 0) return false;
        const TProbeSample sample = SampleProbe(scene_, scene_.Probe.X, scene_.Probe.Y);
        ++checked;
        if (!(sample.Field.X == scene_.Field.X && sample.Field.Y == scene_.Field.Y)) ++mismatches;
        return false;
    }
    int checked = 0;
    int mismatches = 0;

private:
    TScene& scene_;
    uint64_t steps_ = 0;
};

class ProbeTest : public ::testing::TestWithParam<TSceneCase> {};

// The probe shows exactly the field the tracer sums, at the points a run
// visits, with the run's own scene.
TEST_P(ProbeTest, FieldIsTheTracersOwnSumDuringARun)
{
    TScene scene = MakeScene(GetParam().Setup);
    TSheet sheet;
    DrawScene(scene, sheet);
    TProbingPump pump(scene);
    const TRunOutcome outcome = TraceMode(ModeForKinds(scene), scene, sheet, pump);
    ASSERT_EQ(outcome.Result, rrCompleted);
    EXPECT_GT(pump.checked, 10);
    EXPECT_EQ(pump.mismatches, 0);
}

// E = -grad phi: the probe's potential and its field belong together, with
// the sphere's weight of the mode (a 400-unit sphere beside a plate would
// be a quarter of a percent off) and the sign of U (pointer minus pinned).
TEST_P(ProbeTest, FieldIsMinusTheGradientOfThePotential)
{
    const TScene scene = MakeScene(GetParam().Setup);
    const double h = 1e-3;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {-55.5, 31.25}, {170.0, -200.0}, {-300.0, 250.0}, {37.0, 120.0}}) {
        const TProbeSample s = SampleProbe(scene, x, y);
        ASSERT_TRUE(s.Valid);
        const double gx = (PotentialAt(scene, x + h, y) - PotentialAt(scene, x - h, y)) / (2 * h);
        const double gy = (PotentialAt(scene, x, y + h) - PotentialAt(scene, x, y - h)) / (2 * h);
        const double fx = static_cast<double>(s.Field.X);
        const double fy = static_cast<double>(s.Field.Y);
        EXPECT_NEAR(-gx, fx, 1e-6 * s.Strength + 1e-9) << "at " << x << ", " << y;
        EXPECT_NEAR(-gy, fy, 1e-6 * s.Strength + 1e-9) << "at " << x << ", " << y;
        EXPECT_DOUBLE_EQ(s.Strength, std::hypot(fx, fy));
        if (s.Strength > 0.0) {
            EXPECT_NEAR(s.DirectionX * s.Strength, fx, 1e-9 * s.Strength);
            EXPECT_NEAR(s.SheetDirectionY, -s.DirectionY, 0.0);
        }
        EXPECT_EQ(s.Potential, PotentialAt(scene, x, y));
    }
}

// U from the pinned point to the pointer is the work per unit charge the
// field does on the way: the line integral of E (Simpson's rule).
TEST_P(ProbeTest, VoltageIsTheLineIntegralOfTheField)
{
    const TScene scene = MakeScene(GetParam().Setup);
    const double ax = -330, ay = 330, bx = 330, by = 330;  // along the top, far from every charge
    const int n = 2000;
    double integral = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const TProbeSample s = SampleProbe(scene, ax + t * (bx - ax), ay + t * (by - ay));
        const double along = static_cast<double>(s.Field.X) * (bx - ax) + static_cast<double>(s.Field.Y) * (by - ay);
        integral += along * (i == 0 || i == n ? 1 : i % 2 ? 4 : 2);
    }
    integral /= 3.0 * n;
    const double u = Voltage(scene, ax, ay, bx, by);
    EXPECT_NEAR(u, -integral, 1e-6 * std::max(1.0, std::abs(u)));
    EXPECT_EQ(u, PotentialAt(scene, bx, by) - PotentialAt(scene, ax, ay));
}

INSTANTIATE_TEST_SUITE_P(Scenes, ProbeTest, ::testing::ValuesIn(SceneCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Start flags left from an earlier run with other kinds never make the
// mixed sum take the wrong side for the plate.
TEST(Probe, MixedSceneFollowsTheKindsNotStaleStartFlags)
{
    TScene scene = MakeScene(MixedSphereLeft);  // left sphere, right plate
    TScene expected = scene;
    ComputeStartFlags(expected);
    SetCharges(expected, tmMixed);
    expected.Probe = {20.0L, -35.0L};
    EvaluateField(expected, tmMixed);
    scene.StartLeftPlate = true;  // as a run with a left plate left it
    scene.StartRightSphere = true;
    scene.LeftCharge = scene.RightCharge = 0.0L;
    const TProbeSample s = SampleProbe(scene, 20.0L, -35.0L);
    EXPECT_EQ(s.Field.X, expected.Field.X);
    EXPECT_EQ(s.Field.Y, expected.Field.Y);
    // The scene itself is never touched.
    EXPECT_TRUE(scene.StartLeftPlate);
    EXPECT_EQ(scene.LeftCharge, 0.0L);
}

// --- Equipotential lines ------------------------------------------------

struct TDirection {
    double X = 0.0;
    double Y = 0.0;
};

TDirection Chord(double ax, double ay, double bx, double by)
{
    const double length = std::hypot(bx - ax, by - ay);
    return {(bx - ax) / length, (by - ay) / length};
}

bool SegmentsCross(const TSheetPoint& p, const TSheetPoint& q, const TSheetPoint& a, const TSheetPoint& b)
{
    const auto side = [](const TSheetPoint& o, const TSheetPoint& u, const TSheetPoint& v) {
        return (u.X - o.X) * (v.Y - o.Y) - (u.Y - o.Y) * (v.X - o.X);
    };
    const double d1 = side(a, b, p), d2 = side(a, b, q), d3 = side(p, q, a), d4 = side(p, q, b);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

struct TCrossingStats {
    int Count = 0;
    double Worst = 0.0;  // degrees off a right angle
    double Mean = 0.0;
};

// Where a traced line crosses an equipotential line, the angle between the
// two, from chords of ChordReach points either side of the crossing.
// Crossings near a charged electrode or the sheet's edge are left out:
// there the contours stop and the lines bend sharply.
TCrossingStats CrossingAngles(const TTracedRun& run, const TEquipotentials& lines, const TPotentialGrid& grid)
{
    constexpr int ChordReach = 8;
    constexpr int Bucket = 8;
    constexpr int Buckets = SheetSize / Bucket + 1;
    struct TRef {
        size_t Line;
        size_t Index;
    };
    std::vector<std::vector<TRef>> buckets(Buckets * Buckets);
    for (size_t l = 0; l < lines.Lines.size(); ++l) {
        const auto& points = lines.Lines[l].Points;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const int bx = std::clamp(static_cast<int>(points[i].X) / Bucket, 0, Buckets - 1);
            const int by = std::clamp(static_cast<int>(points[i].Y) / Bucket, 0, Buckets - 1);
            buckets[static_cast<size_t>(by * Buckets + bx)].push_back({l, i});
        }
    }
    TCrossingStats stats;
    double sum = 0.0;
    for (const TTracedLine& traced : run.Paths.Lines) {
        const auto& path = traced.Points;
        const int n = static_cast<int>(path.size());
        for (int i = ChordReach; i + 1 + ChordReach < n; ++i) {
            const TSheetPoint p{path[i].Column + 0.5, path[i].Row + 0.5};
            const TSheetPoint q{path[i + 1].Column + 0.5, path[i + 1].Row + 0.5};
            if (NearBlocked(grid, p, 12) || p.X < 12 || p.Y < 12 || p.X > SheetSize - 12 || p.Y > SheetSize - 12)
                continue;
            const int bx = static_cast<int>(p.X) / Bucket;
            const int by = static_cast<int>(p.Y) / Bucket;
            for (int y = by - 1; y <= by + 1; ++y) {
                for (int x = bx - 1; x <= bx + 1; ++x) {
                    if (x < 0 || y < 0 || x >= Buckets || y >= Buckets) continue;
                    for (const TRef& ref : buckets[static_cast<size_t>(y * Buckets + x)]) {
                        const auto& c = lines.Lines[ref.Line].Points;
                        if (!SegmentsCross(p, q, c[ref.Index], c[ref.Index + 1])) continue;
                        if (ref.Index < ChordReach || ref.Index + 1 + ChordReach >= c.size()) continue;
                        const TDirection along =
                            Chord(path[i - ChordReach].Column, path[i - ChordReach].Row,
                                  path[i + 1 + ChordReach].Column, path[i + 1 + ChordReach].Row);
                        const TSheetPoint& c0 = c[ref.Index - ChordReach];
                        const TSheetPoint& c1 = c[ref.Index + 1 + ChordReach];
                        const TDirection across = Chord(c0.X, c0.Y, c1.X, c1.Y);
                        const double cosine = std::abs(along.X * across.X + along.Y * across.Y);
                        const double off = 90.0 - std::acos(std::min(1.0, cosine)) * 180.0 / Pi;
                        stats.Worst = std::max(stats.Worst, off);
                        sum += off;
                        ++stats.Count;
                    }
                }
            }
        }
    }
    stats.Mean = stats.Count ? sum / stats.Count : 0.0;
    return stats;
}

class EquipotentialTest : public ::testing::TestWithParam<TSceneCase> {};

// The traced lines run along the field, the equipotentials across it. A
// path pixel is the rounded position, within sqrt(2) / 2 of the true line,
// so a chord of 17 path steps points within atan(sqrt(2) / 17), about 5
// degrees, of the line's direction; the contour's chord, interpolated
// between pixel centres, is far closer, and the bending of both over 8
// pixels (12 pixels or more from an electrode) adds up to 2 more. So no
// crossing may be more than 8 degrees off a right angle, and on average,
// where the rounding errors cancel, not more than 2.5 (about 1.5 is what
// the tracer's lines give). A wrong charge or sign on one side shifts the
// contours by tens of degrees.
TEST_P(EquipotentialTest, CrossTracedFieldLinesAtRightAngles)
{
    const TTracedRun run(GetParam().Setup);
    ASSERT_EQ(run.Outcome.Result, rrCompleted);
    const TPotentialGrid grid = GridOf(run.Scene);
    const TEquipotentials lines = ContourLines(grid);
    const TCrossingStats stats = CrossingAngles(run, lines, grid);
    EXPECT_GT(stats.Count, 100);
    EXPECT_LT(stats.Worst, 8.0);
    EXPECT_LT(stats.Mean, 2.5);
}

// Along a contour line the potential is its level: the voltage between
// two of its points is zero, up to the linear interpolation between pixel
// centres (a small part of one step).
TEST_P(EquipotentialTest, VoltageAlongAContourIsZero)
{
    const TScene scene = MakeScene(GetParam().Setup);
    const TPotentialGrid grid = GridOf(scene);
    const TEquipotentials lines = ContourLines(grid);
    ASSERT_FALSE(lines.Lines.empty());
    int checked = 0;
    for (const TContourLine& line : lines.Lines) {
        EXPECT_EQ(line.Level, EquipotentialLevel(line.LevelIndex));
        EXPECT_EQ(line.Sign, line.LevelIndex > 0 ? 1 : line.LevelIndex < 0 ? -1 : 0);
        ASSERT_FALSE(line.Points.empty()) << "a contour line of level " << line.Level << " without a point";
        const TSheetPoint& first = line.Points.front();
        for (size_t i = 0; i < line.Points.size(); i += 7) {
            const TSheetPoint& p = line.Points[i];
            if (NearBlocked(grid, p, 3)) continue;
            const double u = Voltage(scene, ModelXOfSheet(first.X), ModelYOfSheet(first.Y), ModelXOfSheet(p.X),
                                     ModelYOfSheet(p.Y));
            EXPECT_LT(std::abs(u), 0.05 * EquipotentialStep) << "level " << line.Level << " at " << p.X << ", " << p.Y;
            EXPECT_NEAR(PotentialAt(scene, ModelXOfSheet(p.X), ModelYOfSheet(p.Y)), line.Level, 0.05 * EquipotentialStep);
            ++checked;
        }
        if (line.Closed) {
            EXPECT_EQ(line.Points.front(), line.Points.back());
        }
    }
    EXPECT_GT(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EquipotentialTest,
                         ::testing::Values(SceneCases[0], SceneCases[1], SceneCases[2], SceneCases[3],
                                           SceneCases[4]),
                         [](const auto& info) { return std::string(info.param.Name); });

// The initial scene shows all thirteen levels, the zero line straight down
// the middle.
TEST(Equipotentials, InitialSceneShowsThirteenLevelsAndAStraightZeroLine)
{
    const TEquipotentials lines = ComputeEquipotentials(MakeScene(Plates));
    std::map<int32_t, int> perLevel;
    for (const TContourLine& line : lines.Lines) ++perLevel[line.LevelIndex];
    EXPECT_EQ(perLevel.size(), 13u);
    EXPECT_EQ(perLevel.begin()->first, -6);
    for (const TContourLine& line : lines.Lines) {
        if (line.LevelIndex != 0) continue;
        for (const TSheetPoint& p : line.Points) EXPECT_EQ(p.X, 340.5);
        EXPECT_EQ(line.Points.size(), static_cast<size_t>(SheetSize));
    }
}

// Every point of one contour set lies, mirrored, on the other set (at the
// mirrored level), except close to an electrode: its picture box is not
// quite symmetric (a left sphere is 24 pixels wide, a right one 25; a
// plate's box has two rows above its charges and one below).
int MirrorMismatches(const TEquipotentials& a, const TPotentialGrid& gridA, const TEquipotentials& b,
                     const TPotentialGrid& gridB, bool leftRight, int levelFactor, int& compared)
{
    std::map<std::pair<int32_t, std::pair<int64_t, int64_t>>, int> pointsOfB;
    const auto key = [](double v) { return static_cast<int64_t>(std::llround(v * 1e5)); };
    for (const TContourLine& line : b.Lines)
        for (const TSheetPoint& p : line.Points) pointsOfB[{line.LevelIndex, {key(p.X), key(p.Y)}}] = 1;
    int mismatches = 0;
    for (const TContourLine& line : a.Lines) {
        for (const TSheetPoint& p : line.Points) {
            const TSheetPoint m = leftRight ? TSheetPoint{SheetSize + 1 - p.X, p.Y} : TSheetPoint{p.X, SheetSize + 1 - p.Y};
            if (m.X > SheetSize - 0.5 || m.Y > SheetSize - 0.5 || NearBlocked(gridA, p, 2) || NearBlocked(gridB, m, 2))
                continue;
            ++compared;
            bool found = false;
            for (const int64_t dx : {-1, 0, 1})
                for (const int64_t dy : {-1, 0, 1})
                    found = found || pointsOfB.count({line.LevelIndex * levelFactor, {key(m.X) + dx, key(m.Y) + dy}});
            mismatches += !found;
        }
    }
    return mismatches;
}

struct TMirrorCase : testkit::TNamedCase {
    std::function<void(TScene&)> Setup;
    std::function<void(TScene&)> Mirrored;
    bool LeftRight;
    int LevelFactor;  // -1 where the mirror also swaps the charges' signs
};

class MirrorTest : public ::testing::TestWithParam<TMirrorCase> {};

TEST_P(MirrorTest, MirroredSceneGivesMirroredContours)
{
    const TMirrorCase& c = GetParam();
    const TScene a = MakeScene(c.Setup);
    const TScene b = MakeScene(c.Mirrored);
    const TPotentialGrid gridA = GridOf(a);
    const TPotentialGrid gridB = GridOf(b);
    const TEquipotentials linesA = ContourLines(gridA);
    const TEquipotentials linesB = ContourLines(gridB);
    int compared = 0;
    EXPECT_EQ(MirrorMismatches(linesA, gridA, linesB, gridB, c.LeftRight, c.LevelFactor, compared), 0);
    EXPECT_GT(compared, 1000);
    compared = 0;
    EXPECT_EQ(MirrorMismatches(linesB, gridB, linesA, gridA, c.LeftRight, c.LevelFactor, compared), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MirrorTest,
    ::testing::Values(
        // The initial scene mirrors onto itself with plus and minus swapped.
        TMirrorCase{"plates_left_right", Plates, Plates, true, -1},
        // Both electrodes at mid-height: the scene mirrors onto itself upside down.
        TMirrorCase{"spheres_up_down", Spheres, Spheres, false, 1},
        // A lopsided scene and its mirror image, sides exchanged.
        TMirrorCase{"mixed_and_its_mirror_image",
                    [](TScene& s) {
                        s.RightKind = ekSphere;
                        s.Controls.LeftXSliderPosition = 50;   // plate at x = -150
                        s.Controls.LeftYSliderPosition = -30;  // y = 30
                        s.Controls.LeftChargeSliderPosition = 80;
                        s.Controls.RightXSliderPosition = 60;   // sphere at x = 60
                        s.Controls.RightYSliderPosition = 40;   // y = -40
                        s.Controls.RightChargeSliderPosition = 50;
                    },
                    [](TScene& s) {
                        s.LeftKind = ekSphere;
                        s.LeftPolarity = cpNegative;
                        s.RightPolarity = cpPositive;
                        s.Controls.LeftXSliderPosition = 140;  // sphere at x = -60
                        s.Controls.LeftYSliderPosition = 40;
                        s.Controls.LeftChargeSliderPosition = 50;
                        s.Controls.RightXSliderPosition = 150;  // plate at x = 150
                        s.Controls.RightYSliderPosition = -30;
                        s.Controls.RightChargeSliderPosition = 80;
                    },
                    true, 1},
        // Upside down: the plate's height and the sphere's height negated.
        TMirrorCase{"mixed_upside_down",
                    [](TScene& s) {
                        s.RightKind = ekSphere;
                        s.Controls.LeftYSliderPosition = -70;
                        s.Controls.RightYSliderPosition = 150;
                    },
                    [](TScene& s) {
                        s.RightKind = ekSphere;
                        s.Controls.LeftYSliderPosition = 70;
                        s.Controls.RightYSliderPosition = -150;
                    },
                    false, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

// A neutral electrode carries no charge: wherever it stands and whatever
// its kind, the lines are exactly those of the charged side alone. (A
// sphere weighs 400 units beside a sphere and 399 beside a plate, neutral
// or not, as in the field sum; its neutral partner's kind is therefore
// kept in each group.)
TEST(Equipotentials, NeutralSideDoesNotChangeThem)
{
    const std::vector<std::vector<std::function<void(TScene&)>>> groups = {
        {[](TScene& s) { s.RightPolarity = cpNeutral; },
         [](TScene& s) {
             s.RightPolarity = cpNeutral;
             s.Controls.RightXSliderPosition = 190;
             s.Controls.RightYSliderPosition = 100;
             s.Controls.RightChargeSliderPosition = 25;
         },
         [](TScene& s) {
             s.RightPolarity = cpNeutral;
             s.RightKind = ekSphere;
             s.Controls.RightXSliderPosition = 30;
             s.Controls.RightYSliderPosition = 250;
         }},
        {[](TScene& s) {
             s.LeftKind = s.RightKind = ekSphere;
             s.LeftPolarity = cpNeutral;
             s.RightPolarity = cpPositive;
         },
         [](TScene& s) {
             s.LeftKind = s.RightKind = ekSphere;
             s.LeftPolarity = cpNeutral;
             s.RightPolarity = cpPositive;
             s.Controls.LeftXSliderPosition = 0;
             s.Controls.LeftYSliderPosition = -280;
             s.Controls.LeftChargeSliderPosition = 30;
         }},
    };
    for (const auto& group : groups) {
        const TScene first = MakeScene(group[0]);
        const TEquipotentials reference = ComputeEquipotentials(first);
        ASSERT_GT(reference.Lines.size(), 3u);
        for (size_t i = 1; i < group.size(); ++i) {
            const TEquipotentials other = ComputeEquipotentials(MakeScene(group[i]));
            ASSERT_EQ(other.Lines.size(), reference.Lines.size()) << "scene " << i;
            for (size_t l = 0; l < other.Lines.size(); ++l) {
                EXPECT_EQ(other.Lines[l].LevelIndex, reference.Lines[l].LevelIndex);
                EXPECT_EQ(other.Lines[l].Points, reference.Lines[l].Points) << "scene " << i << " line " << l;
            }
        }
    }
}

bool SameLines(const TEquipotentials& a, const TEquipotentials& b)
{
    if (a.Lines.size() != b.Lines.size()) return false;
    for (size_t i = 0; i < a.Lines.size(); ++i)
        if (a.Lines[i].LevelIndex != b.Lines[i].LevelIndex || !(a.Lines[i].Points == b.Lines[i].Points)) return false;
    return true;
}

// The key holds everything the potential depends on, and nothing else.
TEST(PotentialKey, ChangesWithEveryInputOfThePotentialOnly)
{
    const TScene base = MakeScene(Plates);
    const std::vector<std::function<void(TScene&)>> relevant = {
        [](TScene& s) { s.LeftKind = ekSphere; },   [](TScene& s) { s.RightKind = ekSphere; },
        [](TScene& s) { s.LeftPolarity = cpNeutral; }, [](TScene& s) { s.RightPolarity = cpPositive; },
        [](TScene& s) { s.LeftX = -99; },          [](TScene& s) { s.RightX = 99; },
        [](TScene& s) { s.LeftY = 1; },            [](TScene& s) { s.RightY = -1; },
        [](TScene& s) { s.LeftUnits = 99; },       [](TScene& s) { s.RightUnits = 99; },
    };
    for (size_t i = 0; i < relevant.size(); ++i) {
        TScene changed = base;
        relevant[i](changed);
        EXPECT_FALSE(PotentialKeyOf(changed) == PotentialKeyOf(base)) << "change " << i;
        EXPECT_FALSE(SameLines(ComputeEquipotentials(changed), ComputeEquipotentials(base))) << "change " << i;
    }
    TScene unrelated = base;
    unrelated.Background = bgDark;
    unrelated.GrayScale = false;
    unrelated.Density = 4.0;
    unrelated.Probe = {12.0L, 13.0L};
    unrelated.StartOption = soLeftOuter;
    unrelated.LineIndex = 7;
    EXPECT_TRUE(PotentialKeyOf(unrelated) == PotentialKeyOf(base));

    TEquipotentialCache cache;
    EXPECT_TRUE(cache.Update(base));
    EXPECT_FALSE(cache.Update(unrelated));
    TScene moved = base;
    moved.RightX = 150;
    EXPECT_TRUE(cache.NeedsUpdate(moved));
    EXPECT_TRUE(cache.Update(moved));
    EXPECT_TRUE(cache.Lines().Key == PotentialKeyOf(moved));
}

// --- Direction arrows ---------------------------------------------------

class ArrowTest : public ::testing::TestWithParam<TSceneCase> {};

// Arrows sit on the traced lines, point along the field (from plus to
// minus), and follow each other along a line at whole multiples of the
// spacing.
TEST_P(ArrowTest, PointAlongTheFieldFromPlusToMinus)
{
    const TTracedRun run(GetParam().Setup);
    ASSERT_EQ(run.Outcome.Result, rrCompleted);
    const std::vector<TArrowHead> arrows = PlaceArrows(run.Paths, run.Sheet);
    ASSERT_GT(arrows.size(), 20u);
    int against = 0;
    for (const TArrowHead& a : arrows) {
        EXPECT_NEAR(std::hypot(a.DirectionX, a.DirectionY), 1.0, 1e-12);
        const TProbeSample field = SampleProbe(run.Scene, ModelXOfSheet(a.Tip.X), ModelYOfSheet(a.Tip.Y));
        if (!field.Valid) continue;
        const double dot = a.DirectionX * field.SheetDirectionX + a.DirectionY * field.SheetDirectionY;
        against += dot < 0.8;  // within about 37 degrees; the pixel path over 9 pixels is never worse
    }
    EXPECT_EQ(against, 0);
    // Arc lengths between consecutive arrows of one line.
    std::map<int32_t, std::vector<TSheetPoint>> perLine;
    for (const TArrowHead& a : arrows) perLine[a.LineIndex].push_back(a.Tip);
    for (const auto& [line, tips] : perLine)
        for (size_t i = 1; i < tips.size(); ++i)
            EXPECT_GE(std::hypot(tips[i].X - tips[i - 1].X, tips[i].Y - tips[i - 1].Y), ArrowMinGap - 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ArrowTest,
                         ::testing::Values(SceneCases[0], SceneCases[1], SceneCases[2], SceneCases[3]),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Arrows, SpacedEvenlyByArcLengthAlongEachLine)
{
    // One straight line of 200 pixels: arrows at 30, 90, 150.
    TTracedPaths paths;
    TTracedLine line;
    line.LineIndex = 1;
    for (int32_t c = 100; c <= 300; ++c) line.Points.push_back({c, 200, 0x808080});
    paths.Lines.push_back(line);
    // A diagonal one going up-left: each step is sqrt(2) long.
    TTracedLine diagonal;
    diagonal.LineIndex = 2;
    for (int32_t i = 0; i <= 100; ++i) diagonal.Points.push_back({500 - i, 600 - i, 0x808080});
    paths.Lines.push_back(diagonal);
    const auto all = [](const TPathPoint&) { return true; };
    const std::vector<TArrowHead> arrows = PlaceArrows(paths, all);
    ASSERT_EQ(arrows.size(), 5u);
    EXPECT_EQ(arrows[0].Tip.X, 130.5);
    EXPECT_EQ(arrows[1].Tip.X, 190.5);
    EXPECT_EQ(arrows[2].Tip.X, 250.5);
    EXPECT_EQ(arrows[0].DirectionX, 1.0);
    EXPECT_EQ(arrows[0].DirectionY, 0.0);
    // 30 / sqrt(2) = 21.2 steps: the 22nd pixel; 90 / sqrt(2) = 63.6: the 64th.
    EXPECT_EQ(arrows[3].Tip.X, 500 - 22 + 0.5);
    EXPECT_EQ(arrows[4].Tip.X, 500 - 64 + 0.5);
    EXPECT_NEAR(arrows[3].DirectionX, -std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(arrows[3].DirectionY, -std::sqrt(0.5), 1e-12);
    EXPECT_EQ(arrows[4].LineIndex, 2);
    // The line still being traced gets none yet.
    EXPECT_EQ(PlaceArrows(paths, all, true).size(), 3u);
    // Erased parts get none.
    const auto leftHalf = [](const TPathPoint& p) { return p.Column < 200; };
    EXPECT_EQ(PlaceArrows(paths, leftHalf).size(), 2u);
}

// Where a repaint erased a line, its arrows go with it.
TEST(Arrows, LeftOutWhereTheSheetNoLongerShowsTheLine)
{
    TTracedRun run(Plates);
    const size_t before = PlaceArrows(run.Paths, run.Sheet).size();
    ASSERT_GT(before, 20u);
    run.Sheet.RepaintSheet();
    EXPECT_TRUE(PlaceArrows(run.Paths, run.Sheet).empty());
}

// --- Drawing --------------------------------------------------------------

double Luminance(TRgb rgb)
{
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

double Contrast(TRgb a, TRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double Distance(TRgb a, TRgb b)
{
    const auto d = [&](int shift) { return static_cast<double>(((a >> shift) & 0xFF)) - ((b >> shift) & 0xFF); };
    return std::sqrt(d(16) * d(16) + d(8) * d(8) + d(0) * d(0));
}

// Line colours are never grey (field lines are) nor near the electrode
// fills, stand out from every background, and the arrowheads contrast too.
TEST(OverlayStyle, ColoursReadOnEveryBackground)
{
    for (const TBackground bg : {bgLight, bgMedium, bgDark}) {
        const TOverlayStyle style = OverlayStyleFor(bg);
        const TRgb background = BackgroundColour(bg);
        for (const TRgb line : {style.PositiveLine, style.NegativeLine, style.ZeroLine}) {
            const int r = (line >> 16) & 0xFF, g = (line >> 8) & 0xFF, b = line & 0xFF;
            EXPECT_GE(std::max({r, g, b}) - std::min({r, g, b}), 100) << std::hex << line;
            EXPECT_GE(Distance(line, PositiveFill), 120.0) << std::hex << line;
            EXPECT_GE(Distance(line, NegativeFill), 120.0) << std::hex << line;
            EXPECT_GE(Contrast(line, background), 2.0) << "background " << bg << " line " << std::hex << line;
        }
        EXPECT_GE(Distance(style.PositiveLine, style.NegativeLine), 150.0);
        EXPECT_GE(Contrast(style.ArrowFill, background), 4.5);
        EXPECT_GE(Contrast(style.ArrowFill, style.ArrowOutline), 7.0);
    }
}

// The painter draws over a picture in the style's colours, and the sheet
// it came from keeps every pixel.
TEST(OverlayPainter, PaintsOverACopyAndNeverIntoTheSheet)
{
    TTracedRun run(Mixed);
    const std::vector<uint32_t> raster(run.Sheet.Bits(), run.Sheet.Bits() + SheetSize * SheetSize);
    QImage picture = SheetImage(run.Sheet);
    {
        QPainter painter(&picture);
        PaintEquipotentials(painter, ComputeEquipotentials(run.Scene), run.Scene.Background);
        PaintArrows(painter, PlaceArrows(run.Paths, run.Sheet), run.Scene.Background);
    }
    EXPECT_EQ(std::vector<uint32_t>(run.Sheet.Bits(), run.Sheet.Bits() + SheetSize * SheetSize), raster);
    const TOverlayStyle style = OverlayStyleFor(run.Scene.Background);
    std::map<TRgb, int> seen;
    for (int y = 0; y < SheetSize; ++y)
        for (int x = 0; x < SheetSize; ++x) ++seen[picture.pixel(x, y) & 0xFFFFFFu];
    EXPECT_GT(seen[style.PositiveLine], 100);
    EXPECT_GT(seen[style.NegativeLine], 100);
    EXPECT_GT(seen[style.ZeroLine], 100);
    EXPECT_GT(seen[style.ArrowFill], 100);
}

// An arrowhead's triangle: its tip ahead along the direction, its base
// across it.
TEST(OverlayPainter, ArrowTrianglePointsAlongTheArrow)
{
    const TOverlayStyle style = OverlayStyleFor(bgLight);
    const auto t = ArrowTriangle({{100.5, 200.5}, 0.0, -1.0, 1}, style);  // pointing up the sheet
    EXPECT_DOUBLE_EQ(t[0].X, 100.5);
    EXPECT_DOUBLE_EQ(t[0].Y, 200.5 - style.ArrowLength / 2);
    EXPECT_DOUBLE_EQ(t[1].Y, 200.5 + style.ArrowLength / 2);
    EXPECT_DOUBLE_EQ(t[2].Y, t[1].Y);
    EXPECT_DOUBLE_EQ(std::abs(t[1].X - t[2].X), 2 * style.ArrowHalfWidth);
}

// --- The renderer -----------------------------------------------------------

QImage RenderPng(const QTemporaryDir& dir, const QString& name, QStringList args, int& exitCode)
{
    const QString path = dir.filePath(name);
    args << QStringLiteral("--out") << path;
    QProcess process;
    process.start(QStringLiteral(BROVANTIK_RENDER), args);
    exitCode = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// --equipotentials and --arrows paint over the very raster a plain render
// writes: wherever no overlay is drawn (painted here onto a transparent
// layer with the same painter), the pictures agree pixel for pixel; and the
// overlays are really there.
TEST(RendererOverlays, PaintOverlaysOverTheUnchangedRaster)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList scene{"--right", "sphere", "--bg", "2"};
    int plainExit = -1, overlayExit = -1;
    const QImage plain = RenderPng(dir, "plain.png", scene, plainExit);
    const QImage overlaid =
        RenderPng(dir, "overlaid.png", QStringList(scene) << "--equipotentials" << "--arrows", overlayExit);
    ASSERT_EQ(plainExit, 0);
    ASSERT_EQ(overlayExit, 0);
    ASSERT_EQ(plain.size(), QSize(SheetSize, SheetSize));
    ASSERT_EQ(overlaid.size(), plain.size());

    const TTracedRun run([](TScene& s) {
        s.RightKind = ekSphere;
        s.Background = bgMedium;
    });
    const QImage local = SheetImage(run.Sheet);
    EXPECT_EQ(plain, local);
    QImage layer(SheetSize, SheetSize, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        PaintEquipotentials(painter, ComputeEquipotentials(run.Scene), run.Scene.Background);
        PaintArrows(painter, PlaceArrows(run.Paths, run.Sheet), run.Scene.Background);
    }
    int untouched = 0, differ = 0, covered = 0;
    for (int y = 0; y < SheetSize; ++y)
        for (int x = 0; x < SheetSize; ++x) {
            if (qAlpha(layer.pixel(x, y)) == 0) {
                ++untouched;
                differ += plain.pixel(x, y) != overlaid.pixel(x, y);
            } else {
                covered += (layer.pixel(x, y) | 0xFF000000u) == overlaid.pixel(x, y) && qAlpha(layer.pixel(x, y)) == 255;
            }
        }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(untouched, SheetSize * SheetSize / 2);
    EXPECT_GT(covered, 2000);

    // Each flag alone draws only its own overlay.
    int exitCode = -1;
    const QImage arrowsOnly = RenderPng(dir, "arrows.png", QStringList(scene) << "--arrows", exitCode);
    ASSERT_EQ(exitCode, 0);
    const TOverlayStyle style = OverlayStyleFor(bgMedium);
    int contourPixels = 0, arrowPixels = 0;
    for (int y = 0; y < SheetSize; ++y)
        for (int x = 0; x < SheetSize; ++x) {
            const TRgb p = arrowsOnly.pixel(x, y) & 0xFFFFFFu;
            contourPixels += p == style.PositiveLine || p == style.NegativeLine || p == style.ZeroLine;
            arrowPixels += p == style.ArrowFill;
        }
    EXPECT_EQ(contourPixels, 0);
    EXPECT_GT(arrowPixels, 100);
}

// In the vector picture the overlays are shapes of their own: a polyline
// per contour line in its colour, a triangle per arrowhead.
TEST(RendererOverlays, VectorPictureHoldsTheSameOverlaysAsShapes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString svgPath = dir.filePath("overlaid.svg");
    QProcess process;
    process.start(QStringLiteral(BROVANTIK_RENDER),
                  {"--left", "sphere", "--right", "sphere", "--equipotentials", "--arrows", "--svg", svgPath});
    ASSERT_TRUE(process.waitForFinished(120000));
    ASSERT_EQ(process.exitCode(), 0);
    QFile file(svgPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll()).toLower();
    const TOverlayStyle style = OverlayStyleFor(bgLight);
    const auto hex = [](TRgb rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')); };
    const TTracedRun run([](TScene& s) { s.LeftKind = s.RightKind = ekSphere; });
    const TEquipotentials lines = ComputeEquipotentials(run.Scene);
    const int arrows = static_cast<int>(PlaceArrows(run.Paths, run.Sheet).size());
    int positive = 0, negative = 0, zero = 0;
    for (const TContourLine& line : lines.Lines) (line.Sign > 0 ? positive : line.Sign < 0 ? negative : zero)++;
    ASSERT_GT(positive * negative * zero, 0);
    EXPECT_EQ(svg.count("stroke=\"" + hex(style.PositiveLine) + "\""), positive);
    EXPECT_EQ(svg.count("stroke=\"" + hex(style.NegativeLine) + "\""), negative);
    EXPECT_EQ(svg.count("stroke=\"" + hex(style.ZeroLine) + "\""), zero);
    EXPECT_EQ(svg.count(QRegularExpression("<polygon[^>]*fill=\"" + hex(style.ArrowFill) + "\"")), arrows);
    EXPECT_GT(arrows, 20);
}

// Point charges in the potential, the probe and the equipotentials: a
// lone charge of 20 units beside two neutral plates weighs 399 * 20, its
// potential is that over r, and the probe's field is the exact sum's.
TEST(PointChargeOverlays, PotentialProbeAndEquipotentialsIncludeThem)
{
    TScene s;
    s.LeftPolarity = s.RightPolarity = cpNeutral;
    TPointCharge& c = s.PointCharges[s.PointChargeCount++];
    c.X = 30;
    c.Y = -40;
    c.Units = 20;
    CheckGeometry(s);
    EXPECT_NEAR(PotentialAt(s, 30.0, 10.0), 399.0 * 20.0 / 50.0, 1e-9);
    const TProbeSample probe = SampleProbe(s, 30.0L, 10.0L);
    ASSERT_TRUE(probe.Valid);
    EXPECT_NEAR(probe.Strength, 399.0 * 20.0 / 2500.0, 1e-9);
    EXPECT_GT(probe.Field.Y, 0.0L);  // away from the positive charge

    const TPotentialKey before = PotentialKeyOf(s);
    s.PointCharges[0].X = 31;
    EXPECT_FALSE(PotentialKeyOf(s) == before) << "a moved charge needs new equipotentials";
    s.PointCharges[0].X = 30;
    s.PointCharges[0].Polarity = cpNegative;
    EXPECT_FALSE(PotentialKeyOf(s) == before);
    s.PointCharges[0].Polarity = cpPositive;
    EXPECT_TRUE(PotentialKeyOf(s) == before);

    TPotentialGrid grid;
    ComputePotentialGrid(s, grid, 2);
    EXPECT_TRUE(grid.IsBlocked(370, 380)) << "no contour inside the disc";
    EXPECT_FALSE(grid.IsBlocked(370, 390));
    EXPECT_NEAR(grid.At(370, 330), 399.0 * 20.0 / 50.0, 1e-6);
    TPotentialGrid direct;
    ComputePotentialGridDirect(ChargeLayoutOf(s), direct);
    EXPECT_NEAR(direct.At(370, 330), grid.At(370, 330), 1e-9);
}

}  // namespace
}  // namespace brovantik
