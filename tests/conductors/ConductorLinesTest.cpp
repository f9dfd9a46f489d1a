// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of the conductor model: a neutral cylinder between charged plates
// takes in as many lines on its near face as it sends from its far face and
// has none inside; the initial capacitor sends as many lines as the
// point-charge model's; lines start where the surface charge is positive.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "ConductorScenes.h"
#include "Geometry.h"
#include "ScenePictures.h"
#include "Sheet.h"
#include "StartRules.h"
#include "conductors/ConductorLines.h"

namespace brovantik {
namespace {

// The sheet, remembering every pixel a line painted.
class TPaintedPixels final : public ITraceSurface {
public:
    explicit TPaintedPixels(TSheet& sheet) : sheet_(sheet) {}
    bool IsFreePixel(int32_t column, int32_t row) const override { return sheet_.IsFreePixel(column, row); }
    void PaintPixel(int32_t column, int32_t row, uint32_t rgb) override
    {
        painted.insert({column, row});
        sheet_.PaintPixel(column, row, rgb);
    }
    std::set<std::pair<int32_t, int32_t>> painted;

private:
    TSheet& sheet_;
};

struct TTraced {
    TConductorSolution Solution;
    std::vector<TConductorLineEnd> Ends;
    std::set<std::pair<int32_t, int32_t>> Painted;
};

// The scene's two electrodes drawn on a sheet, traced with the bodies of
// problem (which may hold more than the scene's two).
TTraced Trace(TScene scene, const TConductorProblem& problem)
{
    TTraced t;
    TSheet sheet;
    CheckGeometry(scene);
    DrawScene(scene, sheet);
    PrepareRun(scene);
    t.Solution = SolveConductors(problem);
    TPaintedPixels surface(sheet);
    TNoEvents none;
    TraceConductorLines(t.Solution, scene, surface, none, &t.Ends);
    t.Painted = surface.painted;
    return t;
}

struct TInfluenceCase {
    const char* Name;
    double Radius;
    double Height;
};

class NeutralCylinderBetweenPlates : public testing::TestWithParam<TInfluenceCase> {};

TEST_P(NeutralCylinderBetweenPlates, passes_on_every_line_it_takes_in_and_has_none_inside)
{
    testkit::TConductorSetup setup = testkit::Capacitor();
    setup.LeftX = -150;
    setup.RightX = 150;
    const TScene scene = testkit::ConductorScene(setup);
    TConductorProblem problem = ConductorProblemOf(scene);
    TConductorBody cylinder;
    cylinder.Shape = bsCylinder;
    cylinder.Centre = {0.0, GetParam().Height};
    cylinder.Radius = GetParam().Radius;
    problem.Bodies.push_back(cylinder);
    const TTraced t = Trace(scene, problem);

    int32_t endingOnIt = 0, leavingIt = 0;
    for (const TConductorLineEnd& e : t.Ends) {
        endingOnIt += e.EndBody == 2 && e.StartBody != 2;
        leavingIt += e.StartBody == 2;
        EXPECT_FALSE(e.EndBody == 2 && e.StartBody == 2) << "a line came back to the body it left";
    }
    RecordProperty("lines_in", endingOnIt);
    EXPECT_GT(endingOnIt, 3);
    EXPECT_EQ(endingOnIt, leavingIt);
    for (const auto& [column, row] : t.Painted)
        ASSERT_FALSE(PixelInBody(cylinder, column, row)) << column << ", " << row;
    // Every line it passes on goes to the negative plate.
    for (const TConductorLineEnd& e : t.Ends)
        if (e.StartBody == 2) {
            EXPECT_EQ(e.EndBody, 1);
        }
}

INSTANTIATE_TEST_SUITE_P(Cylinders, NeutralCylinderBetweenPlates,
                         testing::Values(TInfluenceCase{"centred", 50.0, 0.0}, TInfluenceCase{"small", 20.0, 0.0},
                                         TInfluenceCase{"raised", 40.0, 60.0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The initial capacitor at each density sends round(0.4 density 100)
// lines from its positive plate, as the point-charge model does, and no
// line ends anywhere but on the negative plate or the frame.
TEST(ConductorLines, initial_capacitor_sends_the_point_charge_models_count)
{
    for (int32_t position : {1, 3, 6}) {
        TScene scene = testkit::ConductorScene(testkit::Capacitor());
        scene.Controls.DensityUpDownPosition = position;
        const TTraced t = Trace(scene, ConductorProblemOf(scene));
        const int32_t expected = position == 1 ? 10 : position == 3 ? 40 : 160;
        EXPECT_EQ(static_cast<int32_t>(t.Ends.size()), expected) << "density step " << position;
        int32_t onNegative = 0;
        for (const TConductorLineEnd& e : t.Ends) {
            EXPECT_EQ(e.StartBody, 0);
            EXPECT_TRUE(e.Stopped);
            onNegative += e.EndBody == 1;
        }
        // Most lines run between the plates; a few leave the outer face.
        EXPECT_GT(onNegative, expected * 3 / 4);
    }
}

// Lines start only where the surface charge is positive, just outside the
// outline: beside a positive line charge, a neutral plate sends most of its
// lines from its far face.
TEST(ConductorLines, start_only_where_the_surface_charge_is_positive)
{
    testkit::TConductorSetup setup = testkit::Capacitor();
    setup.LeftPolarity = cpNeutral;
    setup.RightPolarity = cpNeutral;
    setup.Charges = {{-40, 0, 100}};
    const TScene scene = testkit::ConductorScene(setup);
    const TTraced t = Trace(scene, ConductorProblemOf(scene));
    const TConductorSolution& s = t.Solution;
    int32_t fromLeft = 0, fromFarFace = 0;
    for (const TConductorLineEnd& line : t.Ends) {
        const TConductorLineStart start{line.Start, line.StartBody, -1};
        if (start.Body < 0) continue;
        EXPECT_FALSE(InsideBody(s.Problem.Bodies[start.Body], start.At));
        // The nearest panel's midpoint lies under the start's offset.
        std::size_t nearest = 0;
        for (std::size_t j = 0; j < s.Panels.size(); ++j) {
            const TVec2 d = s.Panels[j].Middle - start.At, n = s.Panels[nearest].Middle - start.At;
            if (Dot(d, d) < Dot(n, n)) nearest = j;
        }
        EXPECT_GT(s.Density[nearest], 0.0) << start.At.X << ", " << start.At.Y;
        fromLeft += start.Body == 0;
        fromFarFace += start.Body == 0 && start.At.X < s.Problem.Bodies[0].Left;
    }
    EXPECT_GT(fromLeft, 3);
    EXPECT_GT(2 * fromFarFace, fromLeft);
}

// Two equal line charges one above the other: the first line of the upper
// one starts straight down at the other and runs into the point between
// them where the field vanishes. It leaves it sideways, as the field
// line does, and like every line ends on the frame within its budget.
TEST(ConductorLines, a_line_into_a_point_without_field_goes_on_and_ends)
{
    testkit::TConductorSetup setup = testkit::Capacitor();
    setup.LeftPolarity = cpNeutral;
    setup.RightPolarity = cpNeutral;
    setup.LeftX = -250;
    setup.RightX = 250;
    setup.Charges = {{0, 60, 50}, {0, -60, 50}};
    const TScene scene = testkit::ConductorScene(setup);
    const TTraced t = Trace(scene, ConductorProblemOf(scene));
    ASSERT_FALSE(t.Ends.empty());
    EXPECT_DOUBLE_EQ(t.Ends[0].Start.X, 0.0);
    for (const TConductorLineEnd& e : t.Ends) {
        EXPECT_TRUE(e.Stopped) << "from " << e.Start.X << ", " << e.Start.Y;
        EXPECT_LT(e.Steps, MaxStepsPerLine);
        EXPECT_GT(e.Steps, 0u);
    }
}

}  // namespace
}  // namespace brovantik
