// SPDX-License-Identifier: GPL-3.0-or-later
// Field lines of two point charges, exact and previewed, keep the quantity
// q1 cos(theta1) + q2 cos(theta2) constant along every line: the flux of
// the two charges through a circle about their axis, which a field line
// never crosses. theta_i is the angle at charge i between the axis
// direction (from charge 1 to charge 2) and the way to the point.
//
// The drift of a line is the largest difference of that quantity between
// two of its points, over |q1| + |q2|, taken only farther than ExcludedRadius
// from both charges (near a charge the angle of a pixel-sized step swings
// wildly and says nothing about the line).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Preview.h"
#include "PreviewScenes.h"
#include "ScenePictures.h"
#include "Sheet.h"
#include "StartRules.h"
#include "Tracer.h"

namespace brovantik {
namespace {

constexpr double ExcludedRadius = 20.0;

// Measured on the table below (the largest drift of any line): exact
// 7.7e-4 (dipole), 5.7e-4, 2.3e-4; preview 1.4e-7 at most. The exact
// tracer's fixed steps of 0.08 pixel cut every bend a little, the preview's
// adaptive steps keep to 2e-5 pixel per step. A negative charge weighing 5 %
// too much drifts the dipole's and the unequal pair's lines by 3.7e-2 and
// 2.4e-2. 5e-3 lies six times above the exact tracer's worst and five times
// below that error.
constexpr double MaxDrift = 5e-3;

struct TCharge {
    double X, Y, Q;
};

struct TPhysicsCase {
    std::string Name;
    TCharge A, B;  // A positive
};

std::ostream& operator<<(std::ostream& os, const TPhysicsCase& c)
{
    return os << c.Name;
}

struct TLineDrift {
    double Largest = 0.0;
    int Lines = 0;
};

class TDriftMeter {
public:
    explicit TDriftMeter(const TPhysicsCase& c) : c_(c)
    {
        const double dx = c.B.X - c.A.X, dy = c.B.Y - c.A.Y;
        const double d = std::hypot(dx, dy);
        ax_ = dx / d;
        ay_ = dy / d;
    }
    // Adds a point of line `line`, model coordinates.
    void Add(int line, double x, double y)
    {
        const double ra = std::hypot(x - c_.A.X, y - c_.A.Y);
        const double rb = std::hypot(x - c_.B.X, y - c_.B.Y);
        if (ra < ExcludedRadius || rb < ExcludedRadius) return;
        const double cosA = ((x - c_.A.X) * ax_ + (y - c_.A.Y) * ay_) / ra;
        const double cosB = ((x - c_.B.X) * ax_ + (y - c_.B.Y) * ay_) / rb;
        const double q = (c_.A.Q * cosA + c_.B.Q * cosB) / (std::abs(c_.A.Q) + std::abs(c_.B.Q));
        auto& range = ranges_[line];
        if (range.Points++ == 0) range.Low = range.High = q;
        range.Low = std::min(range.Low, q);
        range.High = std::max(range.High, q);
    }
    TLineDrift Result() const
    {
        TLineDrift d;
        for (const auto& [line, range] : ranges_) {
            if (range.Points < 2) continue;
            ++d.Lines;
            d.Largest = std::max(d.Largest, range.High - range.Low);
        }
        return d;
    }

private:
    struct TRange {
        double Low = 0.0, High = 0.0;
        int Points = 0;
    };
    TPhysicsCase c_;
    double ax_ = 0.0, ay_ = 0.0;
    std::map<int, TRange> ranges_;
};

// Notes the probe of every step of a run (where the field was evaluated).
class TProbeNotes final : public IEventPump {
public:
    TProbeNotes(const TScene& scene, TDriftMeter& meter) : scene_(scene), meter_(meter) {}
    bool PumpEvents() override
    {
        meter_.Add(scene_.LineIndex, static_cast<double>(scene_.Probe.X), static_cast<double>(scene_.Probe.Y));
        return false;
    }

private:
    const TScene& scene_;
    TDriftMeter& meter_;
};

TScene SceneOf(const TPhysicsCase& c)
{
    TScene s;
    // Two neutral plates far out: they carry nothing and stop nothing.
    s.LeftPolarity = s.RightPolarity = cpNeutral;
    s.Controls.LeftXSliderPosition = 0;    // LeftX = -200
    s.Controls.RightXSliderPosition = 200;  // RightX = 200
    for (const TCharge& q : {c.A, c.B}) {
        TPointCharge& p = s.PointCharges[s.PointChargeCount++];
        p.X = static_cast<int32_t>(q.X);
        p.Y = static_cast<int32_t>(q.Y);
        p.Polarity = q.Q < 0 ? cpNegative : cpPositive;
        p.Units = static_cast<int32_t>(std::abs(q.Q));
    }
    CheckGeometry(s);
    return s;
}

class PointChargePhysicsTest : public ::testing::TestWithParam<TPhysicsCase> {};

TEST_P(PointChargePhysicsTest, LinesKeepTheFluxOfTheTwoCharges)
{
    const TPhysicsCase& c = GetParam();
    TScene scene = SceneOf(c);
    ASSERT_FALSE(scene.GeometryInvalid);
    TSheet sheet;
    DrawScene(scene, sheet);
    PrepareRun(scene);
    const TScene prepared = scene;

    TDriftMeter exact(c);
    TProbeNotes notes(scene, exact);
    ASSERT_EQ(TraceMode(ModeForKinds(scene), scene, sheet, notes).Result, rrCompleted);

    TDriftMeter preview(c);
    const TPreviewPicture picture = TracePreview(prepared, 2);
    for (std::size_t i = 0; i < picture.Lines.size(); ++i)
        for (const TPreviewPoint& p : picture.Lines[i].Points)
            preview.Add(static_cast<int>(i), p.Column - 340.0, 340.0 - p.Row);

    const TLineDrift e = exact.Result();
    const TLineDrift v = preview.Result();
    std::printf("%s: exact %d lines, largest drift %.2e; preview %d lines, largest drift %.2e\n", c.Name.c_str(),
                e.Lines, e.Largest, v.Lines, v.Largest);
    EXPECT_GE(e.Lines, 10);
    EXPECT_GE(v.Lines, 10);
    EXPECT_LT(e.Largest, MaxDrift);
    EXPECT_LT(v.Largest, MaxDrift);
}

INSTANTIATE_TEST_SUITE_P(Pairs, PointChargePhysicsTest,
                         ::testing::Values(TPhysicsCase{"dipole", {-60, 0, 50}, {60, 0, -50}},
                                           TPhysicsCase{"unequal_pair", {-80, 40, 80}, {40, -40, -30}},
                                           TPhysicsCase{"like_charges", {0, -80, 40}, {0, 80, 60}}),
                         [](const ::testing::TestParamInfo<TPhysicsCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace brovantik
