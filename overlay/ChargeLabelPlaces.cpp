// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChargeLabelPlaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ConductorSolveCache.h"
#include "ElectrodeKinds.h"
#include "InducedChargeMarks.h"
#include "SheetCoordinates.h"

namespace brovantik {

namespace {

// Space between a body's picture and its label, sheet pixels.
constexpr double Gap = 3.0;
// How far along a side a label may slide from the side's middle.
constexpr int SlideSteps = 12;
// Twelve steps of 8 pixels let a label slide up to 96 pixels each way from a side's middle.
constexpr double SlideStep = 8.0;
// Distances beyond the body's enlarged box, in sheet pixels, of successive rings of places.
constexpr double RingDistances[] = {6, 12, 20, 30, 42, 56, 72, 90};
// 24 places per ring, one every 15 degrees.
constexpr int RingPlaces = 24;

struct TBox {
    double Left, Top, Right, Bottom;
    bool Overlaps(const TBox& o) const
    {
        // Strict comparisons: boxes that only share an edge do not overlap.
        return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
    }
};

TBox BoxOf(const TPixelRect& r)
{
    return {static_cast<double>(r.Left), static_cast<double>(r.Top), static_cast<double>(r.Right),
            static_cast<double>(r.Bottom)};
}

struct TPlacing {
    const TSheet& Sheet;
    std::vector<TBox> Taken;  // the bodies' boxes and the labels placed so far
    TBox Inside;              // within the frame's outline

    // Occupied pixels under box: anything but the background, the pixels of
    // a body or a label; outside the frame counts as wholly occupied.
    long Cost(const TBox& box) const
    {
        // A box reaching past the frame gets the largest cost, so it can win only when every
        // candidate is outside.
        if (box.Left < Inside.Left || box.Top < Inside.Top || box.Right > Inside.Right || box.Bottom > Inside.Bottom)
            return std::numeric_limits<long>::max();
        long cost = 0;
        for (const TBox& taken : Taken)
            if (box.Overlaps(taken)) cost += 1000000;
        const TRgb background = Sheet.Picture(FramePicture).Fill;
        // Floor and ceil widen the box to every pixel it touches, even partly.
        const int left = static_cast<int>(std::floor(box.Left));
        const int top = static_cast<int>(std::floor(box.Top));
        const int right = static_cast<int>(std::ceil(box.Right));
        const int bottom = static_cast<int>(std::ceil(box.Bottom));
        for (int row = top; row < bottom; ++row)
            for (int column = left; column < right; ++column)
                if (Sheet.Pixel(column, row) != background) ++cost;
        return cost;
    }
};

// Places beside body, nearest first: the middle of the right, left, upper
// and lower side, then sliding away from the middle along each side.
std::vector<TBox> Candidates(const TBox& body, const TLabelSize& size)
{
    std::vector<TBox> boxes;
    const double midX = (body.Left + body.Right) / 2.0;
    const double midY = (body.Top + body.Bottom) / 2.0;
    auto add = [&](double left, double top) { boxes.push_back({left, top, left + size.Width, top + size.Height}); };
    // Step 0 gives the four middle places once; each later step adds the four sides slid forward,
    // then slid back: 4 + 12 × 2 × 4 = 100 places before the rings.
    for (int step = 0; step <= SlideSteps; ++step) {
        for (int sign : {1, -1}) {
            if (step == 0 && sign < 0) continue;
            const double slide = sign * step * SlideStep;
            add(body.Right + Gap, midY - size.Height / 2.0 + slide);
            add(body.Left - Gap - size.Width, midY - size.Height / 2.0 + slide);
            add(midX - size.Width / 2.0 + slide, body.Top - Gap - size.Height);
            add(midX - size.Width / 2.0 + slide, body.Bottom + Gap);
        }
    }
    // Lines leave a charge on every side, and the gaps between them widen
    // with the distance: rings of places farther out, all round.
    const double halfWidth = (body.Right - body.Left + size.Width) / 2.0;
    const double halfHeight = (body.Bottom - body.Top + size.Height) / 2.0;
    for (const double distance : RingDistances)
        for (int i = 0; i < RingPlaces; ++i) {
            const double angle = 2.0 * 3.14159265358979323846 * i / RingPlaces;
            const double dx = std::cos(angle), dy = std::sin(angle);
            // Out of the body's box along the direction, then distance more.
            const double reach = std::min(std::abs(dx) > 1e-9 ? halfWidth / std::abs(dx) : 1e9,
                                          std::abs(dy) > 1e-9 ? halfHeight / std::abs(dy) : 1e9) + distance;
            // Rounded so the box falls on whole pixels.
            add(std::round(midX + dx * reach - size.Width / 2.0), std::round(midY + dy * reach - size.Height / 2.0));
        }
    return boxes;
}

struct TBody {
    TPicture Picture;
    TPolarity Polarity;
    int32_t Units;
};

}  // namespace

std::string ChargeSignText(TPolarity polarity)
{
    // A real minus sign, U+2212, not a hyphen.
    return polarity == cpNegative ? std::string("\u2212") : std::string("+");
}

std::string ChargeLabelText(TPolarity polarity, int32_t units)
{
    return ChargeSignText(polarity) + std::to_string(units);
}

std::vector<TChargeLabel> PlaceChargeLabels(const TScene& scene, const TSheet& sheet,
                                            const std::function<TLabelSize(const std::string&)>& measure)
{
    std::vector<TBody> bodies;
    // Both electrodes are always listed; the neutral or invisible ones are skipped below.
    bodies.push_back({IsPlate(scene.LeftKind) ? LeftPlatePicture : LeftSpherePicture, scene.LeftPolarity,
                      LeftUnitsChosen(scene)});
    bodies.push_back({IsPlate(scene.RightKind) ? RightPlatePicture : RightSpherePicture, scene.RightPolarity,
                      RightUnitsChosen(scene)});
    for (int32_t i = 0; i < scene.PointChargeCount; ++i)
        bodies.push_back({PointChargePicture(i), scene.PointCharges[i].Polarity, scene.PointCharges[i].Units});

    const TShapePicture& frame = sheet.Picture(FramePicture);
    TPlacing placing{sheet, {}, BoxOf(frame.Box())};
    // Shrunk by one pixel on each side so no label covers the frame's outline.
    placing.Inside = {placing.Inside.Left + 1, placing.Inside.Top + 1, placing.Inside.Right - 1,
                      placing.Inside.Bottom - 1};
    // Every visible picture numbered from LeftPlatePicture up to PictureCount is occupied before
    // any label is placed.
    for (int p = LeftPlatePicture; p < PictureCount; ++p)
        if (sheet.Picture(static_cast<TPicture>(p)).Visible)
            placing.Taken.push_back(BoxOf(sheet.Picture(static_cast<TPicture>(p)).Box()));

    std::vector<TChargeLabel> labels;
    if (scene.Conductors.Model == fmConductors) {
        // Marks get no search: each is centred on its point, and its box becomes occupied so later
        // labels keep clear of it.
        for (const TChargeMark& m : InducedChargeMarks(*SolvedConductors(ConductorProblemOf(scene)))) {
            TChargeLabel mark;
            mark.Mark = true;
            mark.Polarity = m.Polarity;
            mark.Text = ChargeSignText(m.Polarity);
            mark.BodyX = SheetXOfModel(m.At.X);
            mark.BodyY = SheetYOfModel(m.At.Y);
            const TLabelSize size = measure(mark.Text);
            mark.Width = size.Width;
            mark.Height = size.Height;
            mark.Left = mark.BodyX - size.Width / 2.0;
            mark.Top = mark.BodyY - size.Height / 2.0;
            placing.Taken.push_back({mark.Left, mark.Top, mark.Left + mark.Width, mark.Top + mark.Height});
            labels.push_back(std::move(mark));
        }
    }
    for (const TBody& body : bodies) {
        // A neutral or hidden body gets no label.
        if (body.Polarity == cpNeutral || !sheet.Picture(body.Picture).Visible) continue;
        TChargeLabel label;
        label.Text = ChargeLabelText(body.Polarity, body.Units);
        label.Polarity = body.Polarity;
        const TLabelSize size = measure(label.Text);
        const TBox bodyBox = BoxOf(sheet.Picture(body.Picture).Box());
        label.BodyX = (bodyBox.Left + bodyBox.Right) / 2.0;
        label.BodyY = (bodyBox.Top + bodyBox.Bottom) / 2.0;
        const std::vector<TBox> candidates = Candidates(bodyBox, size);
        // If every candidate lies outside the frame, the strict comparison below never fires and
        // the label stays at the right side's middle.
        TBox best = candidates.front();
        long bestCost = std::numeric_limits<long>::max();
        for (const TBox& box : candidates) {
            const long cost = placing.Cost(box);
            if (cost < bestCost) {
                best = box;
                bestCost = cost;
            }
            // Candidates run nearest first, so the first free place wins; among costly ones the
            // strict comparison keeps the earliest of equal cost.
            if (cost == 0) break;
        }
        label.Free = bestCost == 0;
        label.Left = best.Left;
        label.Top = best.Top;
        label.Width = size.Width;
        label.Height = size.Height;
        // The placed label becomes occupied, so bodies earlier in the list get the first pick of
        // places.
        placing.Taken.push_back(best);
        labels.push_back(std::move(label));
    }
    return labels;
}

}  // namespace brovantik
