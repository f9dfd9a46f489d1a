// SPDX-License-Identifier: GPL-3.0-or-later
// What shows a conductor scene besides its lines: the equipotential lines'
// grid, the field probe and the marks of induced charge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BodyUnderPixel.h"
#include "ChargeLabelPlaces.h"
#include "ConductorPotentialGrid.h"
#include "ConductorPreview.h"
#include "DirectionArrows.h"
#include "ScenePictures.h"
#include "TracedPaths.h"
#include "conductors/ConductorLines.h"
#include "ConductorScenes.h"
#include "ConductorSolveCache.h"
#include "Equipotentials.h"
#include "InducedChargeMarks.h"
#include "Potential.h"
#include "SheetCoordinates.h"

namespace brovantik {
namespace {

using testkit::ConductorScene;
using testkit::ConductorSceneTable;
using testkit::TConductorSetup;

// A neutral cylinder of radius 50 midway between plates of +100 and -100.
TConductorSetup NeutralCylinderInCapacitor(int32_t units = 100)
{
    TConductorSetup c;
    c.Name = "neutral_cylinder_in_capacitor";
    c.Left = ekPlate;
    c.Right = ekSphere;
    c.RightPolarity = cpNeutral;
    c.LeftX = -150;
    c.RightX = 0;
    c.RightRadius = 50;
    c.LeftUnits = units;
    // The negative plate is a line of negative charges here: the right side
    // is the cylinder.
    for (int32_t y = -180; y <= 180; y += 40) c.Charges.push_back({150, y, -units / 10});
    return c;
}

std::vector<TConductorSetup> ViewScenes()
{
    std::vector<TConductorSetup> scenes = ConductorSceneTable();
    scenes.push_back(NeutralCylinderInCapacitor());
    return scenes;
}

class ConductorGrid : public ::testing::TestWithParam<TConductorSetup> {};

// The grid's fast sums against the panel-by-panel potential at a lattice of
// pixels all over the sheet, and the conductors' own pixels at exactly
// their potential: the lines drawn from it are the model's equipotentials,
// and each conductor is one of them.
TEST_P(ConductorGrid, MatchesThePotentialAndIsConstantOnEachConductor)
{
    const TScene scene = ConductorScene(GetParam());
    const auto solution = SolvedConductors(ConductorProblemOf(scene));
    TPotentialGrid grid;
    ComputePotentialGrid(scene, grid, 3);
    ASSERT_EQ(grid.Values.size(), std::size_t{680} * 680);
    EXPECT_EQ(grid.Step, ConductorEquipotentialStep);

    double low = 1e300, high = -1e300, worst = 0.0;
    for (const double phi : solution->BodyPotential) {
        low = std::min(low, phi);
        high = std::max(high, phi);
    }
    std::vector<std::pair<int32_t, int32_t>> samples;
    for (int32_t row = 3; row < 680; row += 17)
        for (int32_t column = 5; column < 680; column += 17) samples.push_back({column, row});
    for (const auto& [column, row] : samples) {
        if (grid.IsBlocked(column, row)) continue;
        const TVec2 p{static_cast<double>(ModelXOfColumn(column)), static_cast<double>(ModelYOfRow(row))};
        const double direct = ConductorPotential(*solution, p);
        low = std::min(low, direct);
        high = std::max(high, direct);
        worst = std::max(worst, std::fabs(grid.At(column, row) - direct));
    }
    EXPECT_LE(worst, 1e-9 * (high - low)) << "largest difference " << worst << " of a span of " << (high - low);

    int32_t inside = 0;
    for (int32_t row = 0; row < 680; ++row)
        for (int32_t column = 0; column < 680; ++column) {
            const TVec2 p{static_cast<double>(ModelXOfColumn(column)), static_cast<double>(ModelYOfRow(row))};
            const int32_t body = BodyAt(*solution, p);
            if (body < 0) continue;
            ++inside;
            ASSERT_EQ(grid.At(column, row), solution->BodyPotential[body]) << column << ", " << row;
        }
    EXPECT_GT(inside, 0);

    // Any number of threads, the same values bit for bit.
    TPotentialGrid alone;
    ComputePotentialGrid(scene, alone, 1);
    EXPECT_TRUE(alone.Values == grid.Values);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ConductorGrid, ::testing::ValuesIn(ViewScenes()),
                         [](const auto& info) { return info.param.Name; });

// Where each contour line crosses the middle row between the plates.
std::vector<double> CrossingsOfMiddleRow(const TEquipotentials& lines, double from, double to)
{
    std::vector<double> xs;
    const double y = SheetYOfModel(0.0);
    for (const TContourLine& line : lines.Lines)
        for (std::size_t i = 0; i + 1 < line.Points.size(); ++i) {
            const TSheetPoint a = line.Points[i], b = line.Points[i + 1];
            if ((a.Y - y) * (b.Y - y) > 0.0 || a.Y == b.Y) continue;
            const double x = ModelXOfSheet(a.X + (b.X - a.X) * (y - a.Y) / (b.Y - a.Y));
            if (x > from && x < to) xs.push_back(x);
        }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return std::fabs(a - b) < 0.5; }), xs.end());
    return xs;
}

// Conducting plates make the capacitor's field homogeneous: its 13 levels
// stand evenly spaced between them, and a change of the model (the
// point-charge model's lines bunch at the plates) or of the key shows.
TEST(ConductorEquipotentials, StandEvenlyBetweenTheCapacitorsPlates)
{
    const TScene scene = ConductorScene(testkit::Capacitor());
    const TEquipotentials lines = ComputeEquipotentials(scene);
    const std::vector<double> xs = CrossingsOfMiddleRow(lines, -95.5, 95.5);
    ASSERT_EQ(xs.size(), 13u);
    const double mean = (xs.back() - xs.front()) / 12.0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        EXPECT_NEAR(xs[i + 1] - xs[i], mean, 0.01 * mean) << "between crossing " << i << " and " << i + 1;

    TScene charges = scene;
    charges.Conductors.Model = fmCharges;
    EXPECT_FALSE(PotentialKeyOf(charges) == PotentialKeyOf(scene));
    TScene wider = ConductorScene(NeutralCylinderInCapacitor());
    const TPotentialKey before = PotentialKeyOf(wider);
    wider.Conductors.RightRadius = 60;
    EXPECT_FALSE(PotentialKeyOf(wider) == before) << "a cylinder's radius changes its potential";
}

// The probe in the conductor model: no field anywhere inside a conductor,
// a neutral one in a field included, and outside it the model's own field;
// it names the body by the conductor's outline, not by a sphere's picture.
TEST(ConductorProbe, ReadsNoFieldInsideAConductorAndTheModelsFieldOutside)
{
    const TScene scene = ConductorScene(NeutralCylinderInCapacitor());
    const auto solution = SolvedConductors(ConductorProblemOf(scene));
    struct TCase {
        int32_t X, Y;
        bool Inside;
    };
    const TCase cases[] = {{0, 0, true},     {-45, 0, true},  {45, 10, true}, {0, -48, true}, {30, 38, true},
                           {-150, 0, true},  {-150, 190, true}, {-56, 0, false}, {56, 0, false}, {0, 60, false},
                           {-100, 100, false}};
    for (const TCase& c : cases) {
        const TProbeSample sample = SampleProbe(scene, c.X, c.Y);
        ASSERT_TRUE(sample.Valid) << c.X << ", " << c.Y;
        const TVec2 field = ConductorField(*solution, {static_cast<double>(c.X), static_cast<double>(c.Y)});
        if (c.Inside) {
            EXPECT_EQ(sample.Strength, 0.0) << c.X << ", " << c.Y;
            const int32_t body = BodyAt(*solution, {static_cast<double>(c.X), static_cast<double>(c.Y)});
            ASSERT_GE(body, 0);
            EXPECT_EQ(sample.Potential, solution->BodyPotential[body]);
        } else {
            EXPECT_GT(sample.Strength, 0.5) << c.X << ", " << c.Y;
            EXPECT_DOUBLE_EQ(sample.Strength, std::hypot(field.X, field.Y));
            EXPECT_DOUBLE_EQ(sample.Potential,
                             ConductorPotential(*solution, {static_cast<double>(c.X), static_cast<double>(c.Y)}));
        }
    }
    // U across the cylinder is 0: it is one conductor.
    EXPECT_NEAR(Voltage(scene, -40, 0, 40, 0), 0.0, 1e-12);
    EXPECT_GT(std::fabs(Voltage(scene, -70, 0, 70, 0)), 10.0);

    const auto under = [&](int32_t x, int32_t y) {
        return BodyUnderPixel(scene, static_cast<int32_t>(SheetXOfModel(x)), static_cast<int32_t>(SheetYOfModel(y)));
    };
    ASSERT_TRUE(under(40, 0).has_value()) << "within the cylinder's radius, beyond a sphere's picture";
    EXPECT_EQ(under(40, 0)->Kind, bkRightElectrode);
    ASSERT_TRUE(under(-150, 0).has_value());
    EXPECT_EQ(under(-150, 0)->Kind, bkLeftElectrode);
    EXPECT_FALSE(under(0, 55).has_value());
    ASSERT_TRUE(under(150, -20).has_value());
    EXPECT_EQ(under(150, -20)->Kind, bkPointCharge);
}

// Influenz on a neutral cylinder: − on the face towards the positive plate,
// + on the far face, as many marks as its charge of either sign has marks'
// charges, spaced by the charge's density.
TEST(InducedChargeMarks, ShowInfluenzOnANeutralCylinder)
{
    TConductorBody cylinder;
    const auto cylinderMarks = [&](int32_t units, double& absolute) {
        const auto solution = SolvedConductors(ConductorProblemOf(ConductorScene(NeutralCylinderInCapacitor(units))));
        cylinder = solution->Problem.Bodies[1];
        absolute = 0.0;
        for (std::size_t j = 0; j < solution->Panels.size(); ++j)
            if (solution->Panels[j].Body == 1) absolute += std::fabs(PanelCharge(*solution, j));
        std::vector<TChargeMark> marks;
        for (const TChargeMark& m : InducedChargeMarks(*solution))
            if (m.Body == 1) marks.push_back(m);
        return marks;
    };
    double absolute = 0.0;
    const std::vector<TChargeMark> marks = cylinderMarks(100, absolute);
    ASSERT_GE(marks.size(), 8u);
    ASSERT_EQ(cylinder.Shape, bsCylinder);
    EXPECT_EQ(static_cast<int32_t>(marks.size()), MarkCount(absolute, 2 * 3.14159265358979 * cylinder.Radius));
    EXPECT_EQ(static_cast<int32_t>(marks.size()), static_cast<int32_t>(std::lround(absolute / (MarkUnits * ChargePerUnit))));
    int32_t near = 0, far = 0;
    std::vector<double> angles;
    for (const TChargeMark& m : marks) {
        EXPECT_NEAR(std::hypot(m.At.X - cylinder.Centre.X, m.At.Y - cylinder.Centre.Y), cylinder.Radius + MarkOffset, 0.1)
            << "beside the outline";
        if (m.Outline.X < -15.0) {
            EXPECT_EQ(m.Polarity, cpNegative) << "at " << m.Outline.X << ", " << m.Outline.Y;
            ++near;
        }
        if (m.Outline.X > 15.0) {
            EXPECT_EQ(m.Polarity, cpPositive) << "at " << m.Outline.X << ", " << m.Outline.Y;
            ++far;
        }
        angles.push_back(std::atan2(m.Outline.Y, m.Outline.X));
    }
    EXPECT_GT(near, 2);
    EXPECT_EQ(near, far) << "the cylinder stays neutral";
    // Denser where the field meets the faces head on than at the top.
    const auto gapAt = [&](double angle) {
        double best = 1e9;
        for (const double a : angles)
            for (const double b : angles)
                if (a < b && a <= angle && angle <= b) best = std::min(best, b - a);
        return best;
    };
    EXPECT_LT(2.0 * gapAt(0.0), gapAt(3.14159265358979 / 2));

    // Half the plates' charge, half the induced charge, half the marks.
    double halfAbsolute = 0.0;
    const std::vector<TChargeMark> half = cylinderMarks(50, halfAbsolute);
    EXPECT_NEAR(halfAbsolute / absolute, 0.5, 0.01);
    EXPECT_NEAR(static_cast<double>(half.size()), 0.5 * marks.size(), 1.0);
}

// Beschriftung carries the marks in the conductor model only: a
// point-charge scene's labels are what they were.
TEST(InducedChargeMarks, AreLabelsOfTheConductorModelOnly)
{
    TScene scene = ConductorScene(NeutralCylinderInCapacitor());
    TSheet sheet;
    const auto measure = [](const std::string& text) { return TLabelSize{8.0 * text.size(), 14.0}; };
    const std::vector<TChargeLabel> labels = PlaceChargeLabels(scene, sheet, measure);
    const auto solution = SolvedConductors(ConductorProblemOf(scene));
    const std::size_t marks = InducedChargeMarks(*solution).size();
    std::size_t shown = 0;
    for (const TChargeLabel& l : labels) {
        if (!l.Mark) continue;
        ++shown;
        EXPECT_TRUE(l.Text == ChargeSignText(l.Polarity));
    }
    EXPECT_EQ(shown, marks);
    scene.Conductors.Model = fmCharges;
    for (const TChargeLabel& l : PlaceChargeLabels(scene, sheet, measure)) EXPECT_FALSE(l.Mark);
}

// The pixels a run paints, on a sheet of the scene.
class TPaintedPixels final : public ITraceSurface {
public:
    explicit TPaintedPixels(const TScene& scene) { DrawScene(scene, sheet_); }
    bool IsFreePixel(int32_t column, int32_t row) const override { return sheet_.IsFreePixel(column, row); }
    void PaintPixel(int32_t column, int32_t row, uint32_t rgb) override
    {
        sheet_.PaintPixel(column, row, rgb);
        if (column >= 0 && column < 680 && row >= 0 && row < 680) painted_[static_cast<std::size_t>(row) * 680 + column] = 1;
    }
    bool Painted(int32_t column, int32_t row) const
    {
        return column >= 0 && column < 680 && row >= 0 && row < 680 && painted_[static_cast<std::size_t>(row) * 680 + column];
    }
    // The share of this run's pixels that lie next to (or on) one of other's.
    double ShareNear(const TPaintedPixels& other) const
    {
        std::size_t all = 0, near = 0;
        for (int32_t row = 0; row < 680; ++row)
            for (int32_t column = 0; column < 680; ++column) {
                if (!Painted(column, row)) continue;
                ++all;
                bool found = false;
                for (int32_t dr = -1; dr <= 1 && !found; ++dr)
                    for (int32_t dc = -1; dc <= 1 && !found; ++dc) found = other.Painted(column + dc, row + dr);
                near += found ? 1 : 0;
            }
        return all ? static_cast<double>(near) / all : 0.0;
    }

private:
    TSheet sheet_;
    std::vector<uint8_t> painted_ = std::vector<uint8_t>(680 * 680, 0);
};

// The preview's picture is the exact run's, within a pixel nearly
// everywhere, for the capacitor and for Influenz on a neutral cylinder.
TEST(ConductorPreview, DrawsTheExactRunsLinesWithinAPixel)
{
    TConductorSetup influenz;
    influenz.Name = "influenz";
    influenz.LeftX = -150;
    influenz.Right = ekSphere;
    influenz.RightPolarity = cpNeutral;
    influenz.RightX = 30;
    influenz.RightRadius = 60;
    influenz.Charges = {{180, 0, -100}};
    for (const TConductorSetup& setup : {testkit::Capacitor(), influenz}) {
        TScene scene = ConductorScene(setup);
        TPaintedPixels exact(scene), preview(scene);
        TNoEvents pump;
        TScene run = scene;
        TraceConductors(run, exact, pump);
        const TPreviewPicture picture = TracePreview(scene, 2);
        EXPECT_EQ(static_cast<int32_t>(picture.Lines.size()), run.LineIndex) << setup.Name;
        PaintPreview(picture, preview);
        EXPECT_GE(preview.ShareNear(exact), 0.99) << setup.Name;
        EXPECT_GE(exact.ShareNear(preview), 0.99) << setup.Name;
    }
}

// The Live preview during a drag of the neutral cylinder: at every
// position its own solve, each conductor with exactly its charge (the
// cylinder none), the potential close to the exact solve's, the lines
// starting as the exact run's do and never inside a conductor.
TEST(ConductorPreview, FollowsTheSolveAtEveryDragPosition)
{
    std::vector<std::size_t> pointCounts;
    for (const int32_t x : {-30, -12, 0, 7, 25}) {
        for (const int32_t y : {-40, 0, 33}) {
            TConductorSetup setup = NeutralCylinderInCapacitor();
            setup.RightX = x;
            setup.RightY = y;
            const TScene scene = ConductorScene(setup);
            const TConductorProblem problem = ConductorProblemOf(scene);
            const TConductorSolution preview = PreviewConductorSolve(problem);
            const auto exact = SolvedConductors(problem);
            ASSERT_LT(preview.Panels.size(), exact->Panels.size() / 2) << "a preview-grade solve";
            for (std::size_t body = 0; body < problem.Bodies.size(); ++body) {
                double charge = 0.0;
                for (std::size_t j = 0; j < preview.Panels.size(); ++j)
                    if (preview.Panels[j].Body == static_cast<int32_t>(body)) charge += PanelCharge(preview, j);
                EXPECT_NEAR(charge, problem.Bodies[body].Charge, 1e-9 * 188.0) << x << ", " << y << " body " << body;
            }
            const double span = std::fabs(exact->BodyPotential[0] - exact->BodyPotential[1]);
            for (std::size_t body = 0; body < problem.Bodies.size(); ++body)
                EXPECT_NEAR(preview.BodyPotential[body], exact->BodyPotential[body], 0.01 * span) << x << ", " << y;
            for (const TVec2 p : {TVec2{-100, 0}, TVec2{x + 70.0, y + 0.0}, TVec2{x + 0.0, y + 65.0}, TVec2{100, 150}})
                EXPECT_NEAR(ConductorPotential(preview, p), ConductorPotential(*exact, p), 0.01 * span)
                    << x << ", " << y << " at " << p.X << ", " << p.Y;

            const TPreviewPicture picture = TracePreview(scene, 2);
            const std::size_t exactStarts = ConductorLineStarts(*exact, scene.Density).size();
            ASSERT_GE(picture.Lines.size(), exactStarts);
            EXPECT_NEAR(static_cast<double>(ConductorLineStarts(preview, scene.Density).size()),
                        static_cast<double>(exactStarts), 1.0);
            std::size_t points = 0;
            for (const TPreviewLine& line : picture.Lines)
                for (const TPreviewPoint& p : line.Points) {
                    ++points;
                    ASSERT_LT(BodyAt(*exact, {p.Column - 340.0, 340.0 - p.Row}), 0)
                        << "a preview line inside a conductor at " << p.Column << ", " << p.Row;
                }
            EXPECT_GT(points, 1000u);
            pointCounts.push_back(points);
        }
    }
    // The neutral cylinder passes lines on: more lines than the charged
    // bodies send.
    const TScene centred = ConductorScene(NeutralCylinderInCapacitor());
    EXPECT_GT(TracePreview(centred).Lines.size(),
              ConductorLineStarts(*SolvedConductors(ConductorProblemOf(centred)), centred.Density).size());
}

// Arrows and Kräftige Linien are drawn from the record of the paths the
// lines took: in the conductor model every line, the ones a neutral body
// passes on included, is recorded as it painted the sheet, and the arrows
// point from plus to minus along it.
TEST(ConductorArrows, FollowTheConductorLines)
{
    TScene scene = ConductorScene(testkit::Capacitor());
    TSheet sheet;
    DrawScene(scene, sheet);
    TTracedPaths paths;
    TRecordingSurface recorder(sheet, scene, paths);
    TNoEvents pump;
    TraceConductors(scene, recorder, pump);
    ASSERT_EQ(static_cast<int32_t>(paths.Lines.size()), scene.LineIndex);
    ASSERT_GE(paths.Lines.size(), 30u);
    for (const TTracedLine& line : paths.Lines) EXPECT_GT(line.Points.size(), 150u) << "line " << line.LineIndex;
    const std::vector<TArrowHead> arrows = PlaceArrows(paths, sheet);
    int32_t between = 0;
    for (const TArrowHead& a : arrows) {
        const double x = ModelXOfSheet(a.Tip.X), y = ModelYOfSheet(a.Tip.Y);
        if (std::fabs(x) > 60.0 || std::fabs(y) > 150.0) continue;
        ++between;
        EXPECT_GT(a.DirectionX, 0.95) << "from the positive left plate to the right one, at " << x << ", " << y;
    }
    EXPECT_GE(between, 20);
}

}  // namespace
}  // namespace brovantik
