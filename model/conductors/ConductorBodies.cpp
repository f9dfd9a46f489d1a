// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConductorBodies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ElectrodeKinds.h"
#include "PictureGeometry.h"

namespace brovantik {

namespace {

// Panel sizes along a strip's side: the smallest at each corner, growing
// by a fixed ratio up to the largest, equal in between.
constexpr double CornerPanel = 0.05;
constexpr double GrowthRatio = 1.2;
// Largest panel on a strip's long 402-pixel sides; ShortSidePanel serves its 9-pixel ends, as
// OutlinePanels passes them.
constexpr double LongSidePanel = 4.0;
constexpr double ShortSidePanel = 1.5;
// Around a cylinder: about this much outline per panel, at least this many.
constexpr double CylinderPanel = 0.5;
constexpr int32_t CylinderPanelsMin = 256;

double SignedUnits(TPolarity polarity, int32_t units)
{
    // Neutral gives 0 whatever the units, so a neutral body still enters the problem, uncharged.
    switch (polarity) {
    case cpPositive: return units;
    case cpNegative: return -units;
    case cpNeutral: break;
    }
    return 0.0;
}

// Break points from 0 to length, graded towards both ends.
std::vector<double> SideBreaks(double length, double fineness, double largest)
{
    // A higher fineness shrinks the first and largest panels and flattens the growth: at fineness
    // 2 the ratio is sqrt(1.2).
    const double first = CornerPanel / fineness;
    const double ratio = std::pow(GrowthRatio, 1.0 / fineness);
    const double biggest = largest / fineness;
    std::vector<double> sizes;
    double half = 0.0;
    double next = first;
    // Graded panels grow from one end while they fit in half the side and stay below the largest.
    // A long side (402, largest 4, fineness 1) takes the 25 sizes 0.05 * 1.2^k up to 3.97, summing
    // to about 23.6.
    while (half + next <= length / 2.0 && next < biggest) {
        sizes.push_back(next);
        half += next;
        next *= ratio;
    }
    const double middle = length - 2.0 * half;
    // The middle is split into equal panels no bigger than the next graded size or the largest:
    // 402 - 2 * 23.6 = 354.8 gives ceil(354.8 / 4) = 89. At least one panel is kept even for a
    // tiny middle.
    const int32_t count = std::max<int32_t>(1, static_cast<int32_t>(std::ceil(middle / std::min(next, biggest))));
    std::vector<double> breaks{0.0};
    double at = 0.0;
    for (double s : sizes) breaks.push_back(at += s);
    for (int32_t i = 1; i < count; ++i) breaks.push_back(half + middle * i / count);
    // The far end restarts from length - half so both graded ends mirror each other; the last
    // break is then set to length itself, dropping the running sum's rounding.
    at = length - half;
    breaks.push_back(at);
    for (auto it = sizes.rbegin(); it != sizes.rend(); ++it) breaks.push_back(at += *it);
    breaks.back() = length;
    return breaks;
}

void AddSide(std::vector<TLinePanel>& panels, TVec2 from, TVec2 to, double fineness, double largest, int32_t body)
{
    const TVec2 d = to - from;
    const double length = std::hypot(d.X, d.Y);
    const std::vector<double> breaks = SideBreaks(length, fineness, largest);
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const TVec2 a = from + (breaks[i] / length) * d;
        // The last panel ends exactly at to, so neighbouring sides share their corner point.
        const TVec2 b = i + 2 == breaks.size() ? to : from + (breaks[i + 1] / length) * d;
        panels.push_back(MakePanel(a, b, body));
    }
}

// The vertex radius of a regular polygon of n sides whose panels, carrying
// a uniform density, have the potential of a circle of radius 1 at their
// midpoints: the ln of the circle's radius is the mean of ln|P - Y| over
// the outline.
double CapacityMatchedRadius(int32_t n)
{
    std::vector<TLinePanel> unit;
    for (int32_t k = 0; k < n; ++k) {
        // The test polygon has its vertices on the unit circle; by symmetry every panel midpoint
        // sees the same sum, so the first stands for all.
        const double a0 = 2.0 * std::numbers::pi * k / n;
        const double a1 = 2.0 * std::numbers::pi * (k + 1) / n;
        unit.push_back(MakePanel({std::cos(a0), std::sin(a0)}, {std::cos(a1), std::sin(a1)}, 0));
    }
    double sum = 0.0;
    for (const TLinePanel& p : unit) sum += PanelLogIntegral(p, unit[0].Middle);
    // Dividing by the perimeter n * Length gives the mean of ln distance. Scaling the polygon by r
    // adds ln r to it, so r = e^-meanLog brings it to ln 1 = 0, the unit circle's value.
    const double meanLog = sum / (n * unit[0].Length);
    return 1.0 / std::exp(meanLog);
}

void AddCylinder(std::vector<TLinePanel>& panels, const TConductorBody& c, double fineness, int32_t body)
{
    // Circumference over the wanted panel length, rounded up to a multiple of 8 and at least 256:
    // radius 30 at fineness 1 gives 2 pi 30 / 0.5 = 377, so 384 panels; radius 20 gives 251,
    // raised to 256.
    const double wanted = 2.0 * std::numbers::pi * c.Radius / (CylinderPanel / fineness);
    const int32_t n = std::max<int32_t>(CylinderPanelsMin, 8 * static_cast<int32_t>(std::ceil(wanted / 8.0)));
    const double vertexRadius = c.Radius * CapacityMatchedRadius(n);
    auto vertex = [&](int32_t k) {
        // Vertices 0 and 1 lie at -pi/2 minus and plus pi/n, so the first panel is centred on the
        // lowest point.
        const double a = -std::numbers::pi / 2.0 + std::numbers::pi * (2 * k - 1) / n;
        return c.Centre + vertexRadius * TVec2{std::cos(a), std::sin(a)};
    };
    // The first panel's middle is the lowest point, so the polygon is the
    // mirror image of itself across the vertical through the centre.
    for (int32_t k = 0; k < n; ++k) panels.push_back(MakePanel(vertex(k), vertex(k + 1 == n ? 0 : k + 1), body));
}

}  // namespace

TDiscBox CylinderDiscBox(int32_t x, int32_t y, bool left, int32_t radius)
{
    // Model x adds to the sheet middle 340, model y (growing upwards) is subtracted from it, and
    // half the size moves from centre to top left: size 40 at (0, 0) gives column 320, row 320.
    const int32_t size = CylinderPictureSize(left, radius);
    return {x + 340 - size / 2, 340 - y - size / 2, size};
}

TConductorProblem ConductorProblemOf(const TScene& s)
{
    TConductorProblem problem;
    for (bool left : {true, false}) {
        // A side without an electrode ("keine") has no body.
        if (!IsPresent(left ? s.LeftKind : s.RightKind)) continue;
        TConductorBody body;
        body.LeftSide = left;
        const int32_t x = left ? s.LeftX : s.RightX;
        const int32_t y = left ? s.LeftY : s.RightY;
        // Signed units times ChargePerUnit: 100 negative units give -188.
        body.Charge = SignedUnits(left ? s.LeftPolarity : s.RightPolarity, left ? s.LeftUnits : s.RightUnits) *
                      ChargePerUnit;
        if (IsPlate(left ? s.LeftKind : s.RightKind)) {
            body.Shape = bsStrip;
            // Edges lie half a pixel beyond the outer pixel centres: 9 columns from x - 4 to x +
            // 4, 402 rows from y - 200 to y + 201.
            body.Left = x - 4.5;
            body.Right = x + 4.5;
            body.Bottom = y - 200.5;
            body.Top = y + 201.5;
        } else {
            body.Shape = bsCylinder;
            const TDiscBox box = CylinderDiscBox(x, y, left, left ? s.Conductors.LeftRadius : s.Conductors.RightRadius);
            body.Radius = box.Size / 2.0;
            // Pixel column c has its left edge at c - 340.5, so the box's middle is Left - 340.5 +
            // Size / 2: a box at 320 of size 40 gives x = -0.5.
            body.Centre = {box.Left - 340.5 + box.Size / 2.0, 340.5 - box.Top - box.Size / 2.0};
        }
        problem.Bodies.push_back(body);
    }
    for (int32_t i = 0; i < s.PointChargeCount; ++i) {
        const TPointCharge& c = s.PointCharges[i];
        problem.Lines.push_back({{static_cast<double>(c.X), static_cast<double>(c.Y)},
                                 SignedUnits(c.Polarity, c.Units) * ChargePerUnit, c.Units});
    }
    return problem;
}

bool InsideBody(const TConductorBody& b, TVec2 p)
{
    // Strict comparisons: points on the outline count as outside.
    if (b.Shape == bsStrip) return p.X > b.Left && p.X < b.Right && p.Y > b.Bottom && p.Y < b.Top;
    const TVec2 d = p - b.Centre;
    return d.X * d.X + d.Y * d.Y < b.Radius * b.Radius;
}

bool PixelInBody(const TConductorBody& b, int32_t column, int32_t row)
{
    // The pixel's centre in model coordinates; unlike InsideBody, a cylinder here includes its
    // circle.
    const TVec2 p{column - 340.0, 340.0 - row};
    if (b.Shape == bsStrip) return p.X > b.Left && p.X < b.Right && p.Y > b.Bottom && p.Y < b.Top;
    const TVec2 d = p - b.Centre;
    return d.X * d.X + d.Y * d.Y <= b.Radius * b.Radius;
}

namespace {

// The pixels a body's picture may cover: left, top, right, bottom (inclusive).
std::array<int32_t, 4> PictureBounds(const TConductorBody& b)
{
    // Adding 340.5 (or 339.5 at the far edges) turns an edge into the pixel just inside it: a
    // plate at (0, 0) covers columns 336 to 344 and rows 139 to 540.
    if (b.Shape == bsStrip)
        return {static_cast<int32_t>(b.Left + 340.5), static_cast<int32_t>(340.5 - b.Top),
                static_cast<int32_t>(b.Right + 339.5), static_cast<int32_t>(339.5 - b.Bottom)};
    // floor and ceil widen the box so it holds every pixel whose centre may lie on the circle.
    return {static_cast<int32_t>(std::floor(b.Centre.X - b.Radius + 340.0)),
            static_cast<int32_t>(std::floor(340.0 - b.Centre.Y - b.Radius)),
            static_cast<int32_t>(std::ceil(b.Centre.X + b.Radius + 340.0)),
            static_cast<int32_t>(std::ceil(340.0 - b.Centre.Y + b.Radius))};
}

// A pixel of one picture on or beside a pixel of the other.
bool Touch(auto&& inFirst, std::array<int32_t, 4> first, auto&& inSecond, std::array<int32_t, 4> second)
{
    // Only the part of the first box within one pixel of the second can hold a touching pixel;
    // neighbours are tested across the four sides, not the corners.
    const int32_t left = std::max(first[0], second[0] - 1), right = std::min(first[2], second[2] + 1);
    const int32_t top = std::max(first[1], second[1] - 1), bottom = std::min(first[3], second[3] + 1);
    for (int32_t row = top; row <= bottom; ++row)
        for (int32_t column = left; column <= right; ++column)
            if (inFirst(column, row) && (inSecond(column, row) || inSecond(column - 1, row) ||
                                         inSecond(column + 1, row) || inSecond(column, row - 1) ||
                                         inSecond(column, row + 1)))
                return true;
    return false;
}

}  // namespace

bool ConductorBodiesOverlap(const TScene& scene)
{
    const TConductorProblem problem = ConductorProblemOf(scene);
    std::vector<std::array<int32_t, 4>> bounds;
    for (const TConductorBody& b : problem.Bodies) {
        bounds.push_back(PictureBounds(b));
        const auto& box = bounds.back();
        // Columns and rows below 2 or above 677 count as frame or beyond; only a cylinder whose
        // box reaches there is scanned pixel by pixel.
        if (b.Shape == bsCylinder && (box[0] < 2 || box[1] < 2 || box[2] > 677 || box[3] > 677)) {
            // Only pixels of the disc itself count, not its box's corners.
            for (int32_t row = box[1]; row <= box[3]; ++row)
                for (int32_t column = box[0]; column <= box[2]; ++column)
                    if (PixelInBody(b, column, row) && (column < 2 || row < 2 || column > 677 || row > 677))
                        return true;
        }
    }
    // Each predicate copies its index, so it stays bound to its body after inBody returns.
    auto inBody = [&](std::size_t i) { return [&, i](int32_t c, int32_t r) { return PixelInBody(problem.Bodies[i], c, r); }; };
    if (problem.Bodies.size() == 2 && Touch(inBody(0), bounds[0], inBody(1), bounds[1])) return true;
    for (const TLineCharge& l : problem.Lines) {
        const TPictureBox disc =
            PointChargePictureBox(static_cast<int32_t>(l.At.X), static_cast<int32_t>(l.At.Y));
        // The disc test checks its own box first, since Touch also asks about pixels beside the
        // disc's bounds.
        auto inDisc = [&](int32_t c, int32_t r) {
            return c >= disc.Left && c < disc.Left + disc.Width && r >= disc.Top && r < disc.Top + disc.Height &&
                   InCirclePicture(disc, c, r);
        };
        const std::array<int32_t, 4> discBounds{disc.Left, disc.Top, disc.Left + disc.Width - 1,
                                                disc.Top + disc.Height - 1};
        for (std::size_t i = 0; i < problem.Bodies.size(); ++i)
            if (Touch(inDisc, discBounds, inBody(i), bounds[i])) return true;
    }
    return false;
}

std::vector<TLinePanel> OutlinePanels(const TConductorProblem& problem, double fineness)
{
    std::vector<TLinePanel> panels;
    for (std::size_t i = 0; i < problem.Bodies.size(); ++i) {
        const TConductorBody& b = problem.Bodies[i];
        const int32_t body = static_cast<int32_t>(i);
        if (b.Shape == bsCylinder) {
            AddCylinder(panels, b, fineness, body);
            continue;
        }
        const TVec2 bl{b.Left, b.Bottom}, br{b.Right, b.Bottom}, tr{b.Right, b.Top}, tl{b.Left, b.Top};
        // Bottom, right, top, left: counter-clockwise from the bottom-left corner, short ends with
        // ShortSidePanel, long sides with LongSidePanel.
        AddSide(panels, bl, br, fineness, ShortSidePanel, body);
        AddSide(panels, br, tr, fineness, LongSidePanel, body);
        AddSide(panels, tr, tl, fineness, ShortSidePanel, body);
        AddSide(panels, tl, bl, fineness, LongSidePanel, body);
    }
    return panels;
}

}  // namespace brovantik
