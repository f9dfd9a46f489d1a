// SPDX-License-Identifier: GPL-3.0-or-later
// The conductor model's solve against closed forms, and the properties
// every solved scene must have: one potential per conductor, its set
// charge, a field that no longer changes when the panels are halved, and
// the capacitor's even field between its plates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ConductorScenes.h"
#include "conductors/ConductorSolver.h"

namespace brovantik {
namespace {

using testkit::ConductorScene;
using testkit::ConductorSceneTable;
using testkit::TConductorSetup;

double Norm(TVec2 v) { return std::hypot(v.X, v.Y); }

TConductorProblem LoneCylinder(double radius, double charge, double lineCharge = 0.0, double lineAt = 0.0)
{
    TConductorProblem p;
    TConductorBody c;
    c.Shape = bsCylinder;
    c.Centre = {0.0, 0.0};
    c.Radius = radius;
    c.Charge = charge;
    p.Bodies.push_back(c);
    if (lineCharge != 0.0) p.Lines.push_back({{lineAt, 0.0}, lineCharge, 1});
    return p;
}

// Points outside every body by at least margin pixels, on a grid over the sheet.
std::vector<TVec2> PointsOutside(const TConductorSolution& s, double margin, double step)
{
    std::vector<TVec2> points;
    for (double y = -330.0; y <= 330.0; y += step) {
        for (double x = -330.0; x <= 330.0; x += step) {
            const TVec2 p{x, y};
            bool near = false;
            for (const TConductorBody& b : s.Problem.Bodies) {
                TConductorBody grown = b;
                grown.Left -= margin, grown.Right += margin, grown.Bottom -= margin, grown.Top += margin;
                grown.Radius += margin;
                near = near || InsideBody(grown, p);
            }
            for (const TLineCharge& l : s.Problem.Lines) near = near || Norm(p - l.At) < 8.0;
            if (!near) points.push_back(p);
        }
    }
    return points;
}

// The error of a field against a reference, relative to the reference's
// strength at each point. Where the field nearly vanishes (a stagnation
// point, the neutral line on a neutral body) a relative error means
// nothing: there it is taken relative to a hundredth of the median field
// strength over the points.
double WorstRelative(const std::vector<TVec2>& points, auto&& field, auto&& reference, TVec2* where = nullptr)
{
    std::vector<double> strengths;
    std::vector<TVec2> references;
    for (const TVec2& p : points) {
        references.push_back(reference(p));
        strengths.push_back(Norm(references.back()));
    }
    std::vector<double> sorted = strengths;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double floor = 0.01 * sorted[sorted.size() / 2];
    double worst = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double error = Norm(field(points[i]) - references[i]) / std::max(strengths[i], floor);
        if (error > worst) {
            worst = error;
            if (where) *where = points[i];
        }
    }
    return worst;
}

struct TCylinderCase {
    const char* Name;
    double Radius;
};

class LoneCylinder_ : public testing::TestWithParam<TCylinderCase> {};

// A charged cylinder alone: uniform charge, and outside it the field of a
// line charge on its axis, 2 Q / r.
TEST_P(LoneCylinder_, carries_uniform_charge_and_the_line_charge_field)
{
    const double q = 1.44;
    const TConductorSolution s = SolveConductors(LoneCylinder(GetParam().Radius, q));
    const double mean = q / (2.0 * std::numbers::pi * GetParam().Radius);
    double perimeter = 0.0;
    for (const TLinePanel& p : s.Panels) perimeter += p.Length;
    const double uniform = q / perimeter;
    double worst = 0.0;
    for (double d : s.Density) worst = std::max(worst, std::abs(d - uniform) / uniform);
    RecordProperty("worst_density_error", testing::PrintToString(worst));
    EXPECT_LE(worst, 1e-6);
    EXPECT_NEAR(uniform / mean, 1.0, 0.01);
    double worstField = 0.0;
    for (double r = GetParam().Radius + 2.0; r < 330.0; r *= 1.1) {
        for (int k = 0; k < 37; ++k) {
            const double a = 0.1 + 2.0 * std::numbers::pi * k / 37.0;
            const TVec2 p{r * std::cos(a), r * std::sin(a)};
            const TVec2 exact = (2.0 * q / (r * r)) * p;
            worstField = std::max(worstField, Norm(ConductorField(s, p) - exact) / Norm(exact));
        }
    }
    RecordProperty("worst_field_error", testing::PrintToString(worstField));
    EXPECT_LE(worstField, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Radii, LoneCylinder_,
                         testing::Values(TCylinderCase{"drawn_sphere", 12.0}, TCylinderCase{"r40", 40.0},
                                         TCylinderCase{"largest", 80.0}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TImageCase {
    const char* Name;
    double Radius;
    double Distance;
};

class ImageCharges : public testing::TestWithParam<TImageCase> {};

// A line charge lambda at d from the axis of a neutral cylinder of radius
// a: outside, the field of lambda, of -lambda at a^2/d and of +lambda on
// the axis; on the surface the charge per angle
//   lambda / (2 pi) (1 - (d^2 - a^2) / (a^2 + d^2 - 2 a d cos theta)).
TEST_P(ImageCharges, match_the_closed_form)
{
    const double a = GetParam().Radius, d = GetParam().Distance, lambda = 1.0;
    const TConductorSolution s = SolveConductors(LoneCylinder(a, 0.0, lambda, d));
    const int n = static_cast<int>(s.Panels.size());
    auto exactPerAngle = [&](double theta) {
        return lambda / (2.0 * std::numbers::pi) * (1.0 - (d * d - a * a) / (a * a + d * d - 2.0 * a * d * std::cos(theta)));
    };
    double largest = 0.0, worst = 0.0;
    for (int j = 0; j < n; ++j) largest = std::max(largest, std::abs(exactPerAngle(std::atan2(s.Panels[j].Middle.Y, s.Panels[j].Middle.X))));
    for (int j = 0; j < n; ++j) {
        const TLinePanel& p = s.Panels[j];
        const double theta = std::atan2(p.Middle.Y, p.Middle.X);
        // The panel's charge over the angle it spans.
        const double span = 2.0 * std::numbers::pi / n;
        worst = std::max(worst, std::abs(PanelCharge(s, j) / span - exactPerAngle(theta)) / largest);
    }
    RecordProperty("worst_charge_error", std::to_string(worst));
    EXPECT_LE(worst, 1e-4);

    const double b = a * a / d;
    auto exact = [&](TVec2 p) {
        return (2.0 * lambda / Dot(p - TVec2{d, 0.0}, p - TVec2{d, 0.0})) * (p - TVec2{d, 0.0}) +
               (-2.0 * lambda / Dot(p - TVec2{b, 0.0}, p - TVec2{b, 0.0})) * (p - TVec2{b, 0.0}) +
               (2.0 * lambda / Dot(p, p)) * p;
    };
    TVec2 where;
    const double worstField =
        WorstRelative(PointsOutside(s, 2.0, 7.0), [&](TVec2 p) { return ConductorField(s, p); }, exact, &where);
    RecordProperty("worst_field_error", testing::PrintToString(worstField));
    EXPECT_LE(worstField, 1e-4) << "at " << where.X << ", " << where.Y;
}

INSTANTIATE_TEST_SUITE_P(Geometries, ImageCharges,
                         testing::Values(TImageCase{"close", 40.0, 60.0}, TImageCase{"far", 40.0, 150.0},
                                         TImageCase{"drawn_sphere", 12.0, 30.0}, TImageCase{"largest", 80.0, 100.0}),
                         [](const auto& info) { return std::string(info.param.Name); });

class EveryScene : public testing::TestWithParam<TConductorSetup> {};

TEST_P(EveryScene, has_one_potential_per_conductor_and_its_set_charge)
{
    const TConductorSolution s = SolveConductors(ConductorProblemOf(ConductorScene(GetParam())));
    std::vector<double> potentials;
    for (std::size_t j = 0; j < s.Panels.size(); ++j) {
        // Just inside the midpoint, where the conductor's field sums to
        // its potential, and on the outline's midpoint itself.
        potentials.push_back(ConductorPotential(s, s.Panels[j].Middle + 1e-9 * s.Panels[j].Normal));
    }
    const auto [low, high] = std::minmax_element(potentials.begin(), potentials.end());
    double spread = *high - *low;
    for (double v : s.BodyPotential) spread = std::max({spread, std::abs(v - *low), std::abs(v - *high)});
    ASSERT_GT(spread, 0.0);
    double worst = 0.0;
    for (std::size_t j = 0; j < s.Panels.size(); ++j)
        worst = std::max(worst, std::abs(potentials[j] - s.BodyPotential[s.Panels[j].Body]) / spread);
    RecordProperty("worst_potential_error", testing::PrintToString(worst));
    EXPECT_LE(worst, 1e-6);

    double scale = 0.0;
    for (const TConductorBody& b : s.Problem.Bodies) scale = std::max(scale, std::abs(b.Charge));
    for (const TLineCharge& l : s.Problem.Lines) scale = std::max(scale, std::abs(l.Lambda));
    for (std::size_t c = 0; c < s.Problem.Bodies.size(); ++c) {
        double total = 0.0;
        for (std::size_t j = 0; j < s.Panels.size(); ++j)
            if (s.Panels[j].Body == static_cast<int32_t>(c)) total += PanelCharge(s, j);
        EXPECT_NEAR(total, s.Problem.Bodies[c].Charge, 1e-9 * scale) << "body " << c;
    }
}

TEST_P(EveryScene, field_stays_when_the_panels_are_halved)
{
    const TConductorProblem problem = ConductorProblemOf(ConductorScene(GetParam()));
    const TConductorSolution coarse = SolveConductors(problem, 1.0);
    const TConductorSolution fine = SolveConductors(problem, 2.0);
    TVec2 where;
    const double worst = WorstRelative(
        PointsOutside(coarse, 2.0, 9.0), [&](TVec2 p) { return ConductorField(coarse, p); },
        [&](TVec2 p) { return ConductorField(fine, p); }, &where);
    RecordProperty("worst_change", std::to_string(worst));
    // A loose bound: the test below holds the change to 1e-4 (measured at
    // most 6e-8, DESIGN.md); a fault in the near field shows far above.
    EXPECT_LE(worst, 1e-2) << "at " << where.X << ", " << where.Y;
}

// Halving every element changes the field by at most 1e-4 of its strength
// at every point 2 pixels or more from a surface: on a band just 2 pixels
// outside every outline (also round the corners) and over the sheet.
TEST_P(EveryScene, field_changes_by_at_most_a_ten_thousandth_when_the_elements_are_halved)
{
    const TConductorProblem problem = ConductorProblemOf(ConductorScene(GetParam()));
    const TConductorSolution coarse = SolveConductors(problem, 1.0);
    const TConductorSolution fine = SolveConductors(problem, 2.0);
    std::vector<TVec2> candidates = PointsOutside(coarse, 2.0, 13.0);
    for (std::size_t j = 0; j < coarse.Panels.size(); j += 3)
        candidates.push_back(coarse.Panels[j].Middle + 2.0 * coarse.Panels[j].Normal);
    for (const TConductorBody& b : problem.Bodies)
        if (b.Shape == bsStrip)
            for (TVec2 corner : {TVec2{b.Left, b.Bottom}, TVec2{b.Right, b.Bottom}, TVec2{b.Right, b.Top}, TVec2{b.Left, b.Top}})
                for (double angle = 0.0; angle < 2.0 * std::numbers::pi; angle += std::numbers::pi / 16.0)
                    candidates.push_back(corner + 2.0 * TVec2{std::cos(angle), std::sin(angle)});
    // Only points at least 2 pixels from every outline and off the sheet's frame.
    std::vector<TVec2> points;
    for (const TVec2& p : candidates) {
        bool near = std::abs(p.X) > 338.0 || std::abs(p.Y) > 338.0;
        for (const TConductorBody& b : problem.Bodies) {
            TConductorBody grown = b;
            const double margin = 2.0 - 1e-9;
            grown.Left -= margin, grown.Right += margin, grown.Bottom -= margin, grown.Top += margin;
            grown.Radius += margin;
            if (b.Shape == bsCylinder) {
                near = near || InsideBody(grown, p);
                continue;
            }
            // The strip grown by 2 pixels with rounded corners.
            const double dx = std::max({b.Left - p.X, 0.0, p.X - b.Right});
            const double dy = std::max({b.Bottom - p.Y, 0.0, p.Y - b.Top});
            near = near || std::hypot(dx, dy) < margin;
        }
        for (const TLineCharge& l : problem.Lines) near = near || Norm(p - l.At) < 8.0;
        if (!near) points.push_back(p);
    }
    ASSERT_GT(points.size(), 500u);
    TVec2 where;
    const double worst = WorstRelative(
        points, [&](TVec2 p) { return ConductorField(coarse, p); }, [&](TVec2 p) { return ConductorField(fine, p); },
        &where);
    RecordProperty("worst_relative_change", testing::PrintToString(worst));
    EXPECT_LE(worst, 1e-4) << "at " << where.X << ", " << where.Y;
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene, testing::ValuesIn(ConductorSceneTable()),
                         [](const auto& info) { return info.param.Name; });

// While only a line charge moves (or a charge changes) the outlines'
// factorisation is used again; the solution is the one a new
// factorisation gives, to the bit, and it follows every position.
TEST(ReusedFactorisation, solves_to_the_same_bits_and_follows_the_line_charge)
{
    testkit::TConductorSetup setup = testkit::Capacitor();
    setup.Charges = {{0, 150, 40}};
    const TConductorSolution before = SolveConductors(ConductorProblemOf(ConductorScene(setup)));
    setup.Charges = {{3, 140, 40}};
    const TConductorProblem moved = ConductorProblemOf(ConductorScene(setup));
    const TConductorSolution reused = SolveConductors(moved);
    EXPECT_TRUE(reused.ReusedFactorisation);
    // Another outline in between puts a new factorisation in its place.
    testkit::TConductorSetup other = setup;
    other.RightX = 120;
    EXPECT_FALSE(SolveConductors(ConductorProblemOf(ConductorScene(other))).ReusedFactorisation);
    const TConductorSolution fresh = SolveConductors(moved);
    EXPECT_FALSE(fresh.ReusedFactorisation);
    ASSERT_EQ(reused.Density.size(), fresh.Density.size());
    for (std::size_t j = 0; j < fresh.Density.size(); ++j) ASSERT_EQ(reused.Density[j], fresh.Density[j]) << j;
    EXPECT_EQ(reused.BodyPotential, fresh.BodyPotential);
    // The charge moved, and the plates' charge moved with it.
    EXPECT_NE(before.Density, reused.Density);
    const TVec2 p{0.0, 120.0};
    EXPECT_EQ(ConductorField(reused, p).X, ConductorField(fresh, p).X);
    EXPECT_NE(ConductorField(before, p).X, ConductorField(reused, p).X);
}

// The initial capacitor: |E| over the middle third between the plates,
// across their whole height's middle third, varies by at most 1 %.
TEST(Capacitor, field_is_even_in_the_middle_third)
{
    const TConductorSolution s = SolveConductors(ConductorProblemOf(ConductorScene(testkit::Capacitor())));
    double low = 1e300, high = 0.0;
    for (double y = -67.0; y <= 67.0; y += 1.0) {
        for (double x = -95.5 / 3.0; x <= 95.5 / 3.0; x += 1.0) {
            const double e = Norm(ConductorField(s, {x, y}));
            low = std::min(low, e);
            high = std::max(high, e);
        }
    }
    const double outside = Norm(ConductorField(s, {-110.0, 0.0}));
    RecordProperty("variation", std::to_string((high - low) / low));
    RecordProperty("outside_over_inside", std::to_string(outside / Norm(ConductorField(s, {0.0, 0.0}))));
    RecordProperty("middle_field", std::to_string(Norm(ConductorField(s, {0.0, 0.0}))));
    EXPECT_LE((high - low) / low, 0.01);
}

}  // namespace
}  // namespace brovantik
