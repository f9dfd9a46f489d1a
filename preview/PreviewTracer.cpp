// SPDX-License-Identifier: GPL-3.0-or-later
// Following one field line: the line is the curve whose direction is the
// field's, dP/ds = F / |F|, with the exact tracer's budget carried along as
// dB/ds = 2 / (c sqrt(|F| / 2)). Both are integrated with the Dormand-Prince
// 5(4) pair, whose embedded fourth-order solution estimates the step's
// error: the step grows up to MaxStep pixels where the field is smooth and
// shrinks where the direction turns, near charges and near stop pixels. A
// step's straight piece is walked pixel by pixel for stop pixels, and the
// line ends just before the first one, where the budget runs out, or where
// the field cannot be evaluated (on a charge, where it vanishes).
#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "CellWalk.h"
#include "ConductorPreview.h"
#include "Preview.h"
#include "PreviewField.h"
#include "PreviewRun.h"
#include "StopMask.h"

namespace brovantik {

namespace {

constexpr double MaxStep = 2.0;         // pixels, in smooth regions
constexpr double NearStopStep = 0.5;    // pixels, within NearStop of a stop pixel
constexpr double NearStop = 2.0;
constexpr double MinStep = 1e-4;        // below this a line that cannot go on ends
constexpr double Tolerance = 2e-5;      // pixels of error per step
constexpr int MaxStepsPerLine = 400000;

// Model point to sheet coordinates.
inline double ColumnOf(double x) { return x + 340.0; }
inline double RowOf(double y) { return 340.0 - y; }

struct TSlope {
    double X = 0.0, Y = 0.0;  // unit direction of the field
    double Budget = 0.0;      // budget spent per pixel of path
    double HalfField = 0.0;   // |F| / 2, for the grey level
    bool Valid = false;
};

class TLineTracer {
public:
    TLineTracer(const TPreviewRun& run, const TPreviewCharges& charges, const TStopMask& stops, double corner)
        : run_(run), charges_(charges), stops_(stops), corner_(corner)
    {
    }

    TPreviewLine Trace(const TPreviewStart& start) const;

private:
    TSlope SlopeAt(double x, double y) const
    {
        const TFieldValue f = PreviewField(charges_, x, y);
        if (!f.Valid) return {};
        // The sum is finite and far below 1e150, so the squares cannot overflow.
        const double m = 0.5 * std::sqrt(f.X * f.X + f.Y * f.Y);
        // A vanishing field has no direction, and there the budget runs out at once.
        if (!(m > 1e-140)) return {};
        const double inv = 0.5 / m;
        return {f.X * inv, f.Y * inv, 2.0 / (run_.StepConstant * std::sqrt(m)), m, true};
    }

    TPreviewPoint PointAt(double x, double y, double halfField) const
    {
        return {ColumnOf(x), RowOf(y), GreyLevel(halfField, run_.GrayScale, run_.Background)};
    }

    const TPreviewRun& run_;
    const TPreviewCharges& charges_;
    const TStopMask& stops_;
    const double corner_;
};

TPreviewLine TLineTracer::Trace(const TPreviewStart& start) const
{
    TPreviewLine line;
    double x = start.X;
    double y = start.Y;
    if (stops_.IsStop(PixelOf(ColumnOf(x)), PixelOf(RowOf(y)))) return line;
    TSlope k1 = SlopeAt(x, y);
    if (!k1.Valid) return line;
    line.Points.push_back(PointAt(x, y, k1.HalfField));

    double spent = 0.0;
    double h = NearStopStep;
    for (int steps = 0; steps < MaxStepsPerLine; ++steps) {
        const double nearStop = stops_.NearestStopDistance(ColumnOf(x), RowOf(y));
        h = std::min(h, nearStop < NearStop ? NearStopStep : MaxStep);

        // Dormand-Prince stages; k1 is the slope at the step's start.
        auto at = [&](double ax, double ay) { return SlopeAt(x + h * ax, y + h * ay); };
        const TSlope k2 = at(k1.X / 5.0, k1.Y / 5.0);
        const TSlope k3 = k2.Valid ? at(3.0 / 40.0 * k1.X + 9.0 / 40.0 * k2.X, 3.0 / 40.0 * k1.Y + 9.0 / 40.0 * k2.Y)
                                   : TSlope{};
        const TSlope k4 = k3.Valid ? at(44.0 / 45.0 * k1.X - 56.0 / 15.0 * k2.X + 32.0 / 9.0 * k3.X,
                                        44.0 / 45.0 * k1.Y - 56.0 / 15.0 * k2.Y + 32.0 / 9.0 * k3.Y)
                                   : TSlope{};
        const TSlope k5 = k4.Valid ? at(19372.0 / 6561.0 * k1.X - 25360.0 / 2187.0 * k2.X + 64448.0 / 6561.0 * k3.X -
                                            212.0 / 729.0 * k4.X,
                                        19372.0 / 6561.0 * k1.Y - 25360.0 / 2187.0 * k2.Y + 64448.0 / 6561.0 * k3.Y -
                                            212.0 / 729.0 * k4.Y)
                                   : TSlope{};
        const TSlope k6 = k5.Valid ? at(9017.0 / 3168.0 * k1.X - 355.0 / 33.0 * k2.X + 46732.0 / 5247.0 * k3.X +
                                            49.0 / 176.0 * k4.X - 5103.0 / 18656.0 * k5.X,
                                        9017.0 / 3168.0 * k1.Y - 355.0 / 33.0 * k2.Y + 46732.0 / 5247.0 * k3.Y +
                                            49.0 / 176.0 * k4.Y - 5103.0 / 18656.0 * k5.Y)
                                   : TSlope{};
        if (!k6.Valid) {
            // A stage met a charge or a vanishing field: come closer slowly.
            if (h <= MinStep) break;
            h = std::max(h * 0.25, MinStep);
            continue;
        }
        auto fifth = [](double a1, double a3, double a4, double a5, double a6) {
            return 35.0 / 384.0 * a1 + 500.0 / 1113.0 * a3 + 125.0 / 192.0 * a4 - 2187.0 / 6784.0 * a5 +
                   11.0 / 84.0 * a6;
        };
        const double nx = x + h * fifth(k1.X, k3.X, k4.X, k5.X, k6.X);
        const double ny = y + h * fifth(k1.Y, k3.Y, k4.Y, k5.Y, k6.Y);
        const double budgetStep = h * fifth(k1.Budget, k3.Budget, k4.Budget, k5.Budget, k6.Budget);
        const TSlope k7 = SlopeAt(nx, ny);
        // The difference of the fifth- and fourth-order solutions.
        auto error = [&](double a1, double a3, double a4, double a5, double a6, double a7) {
            return h * (71.0 / 57600.0 * a1 - 71.0 / 16695.0 * a3 + 71.0 / 1920.0 * a4 - 17253.0 / 339200.0 * a5 +
                        22.0 / 525.0 * a6 - 1.0 / 40.0 * a7);
        };
        const double k7x = k7.Valid ? k7.X : k6.X;
        const double k7y = k7.Valid ? k7.Y : k6.Y;
        const double errX = error(k1.X, k3.X, k4.X, k5.X, k6.X, k7x);
        const double errY = error(k1.Y, k3.Y, k4.Y, k5.Y, k6.Y, k7y);
        const double err = std::sqrt(errX * errX + errY * errY);
        if (!(err <= Tolerance) && h > MinStep) {
            h = std::max(MinStep, h * std::max(0.2, 0.9 * std::pow(Tolerance / err, 0.2)));
            continue;
        }

        // Where the budget runs out, the line ends; the exact tracer paints
        // the pixel of the step that passes it, which lies within its 0.08
        // pixels of that point.
        double reach = 1.0;
        bool last = false;
        if (spent + budgetStep > run_.Budget) {
            reach = std::clamp((run_.Budget - spent) / budgetStep, 0.0, 1.0);
            last = true;
        }
        const double fromColumn = ColumnOf(x);
        const double fromRow = RowOf(y);
        double toColumn = ColumnOf(x + reach * (nx - x));
        double toRow = RowOf(y + reach * (ny - y));
        double stopAt = 2.0;
        WalkCells(fromColumn, fromRow, toColumn, toRow, corner_, [&](int32_t column, int32_t row, double t) {
            if (!stops_.IsStop(column, row)) return true;
            stopAt = t;
            return false;
        });
        if (stopAt <= 1.0) {
            // Just short of the stop pixel's edge, so that walking the piece
            // again ends in the last free pixel.
            const double keep = stopAt - 1e-6;
            if (keep > 0.0) {
                const double ex = x + keep * reach * (nx - x);
                const double ey = y + keep * reach * (ny - y);
                line.Points.push_back(PointAt(ex, ey, k1.HalfField));
            }
            break;
        }
        if (last) {
            const double ex = x + reach * (nx - x);
            const double ey = y + reach * (ny - y);
            line.Points.push_back(PointAt(ex, ey, k1.HalfField));
            break;
        }
        if (!k7.Valid) break;
        x = nx;
        y = ny;
        spent += budgetStep;
        k1 = k7;
        line.Points.push_back(PointAt(x, y, k1.HalfField));
        const double grow = err > 0.0 ? 0.9 * std::pow(Tolerance / err, 0.2) : 5.0;
        h = std::min(MaxStep, h * std::clamp(grow, 0.2, 5.0));
    }
    return line;
}

}  // namespace

TPreviewPicture TracePreview(const TScene& scene, int threads)
{
    if (scene.Conductors.Model == fmConductors) return TraceConductorPreview(scene, threads);
    const TPreviewRun run = PreparePreviewRun(scene);
    TPreviewPicture picture;
    if (run.Starts.empty()) return picture;
    const TPreviewCharges charges = ChargesOfRun(run.Scene, run.Mode);
    const TStopMask stops(run.Scene);
    picture.CornerPixels = 0.25 * run.StepConstant * run.StepConstant;
    const TLineTracer tracer(run, charges, stops, picture.CornerPixels);
    picture.Lines.resize(run.Starts.size());

    // Lines are independent: each worker takes the next untraced one.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < run.Starts.size(); i = next++)
            picture.Lines[i] = tracer.Trace(run.Starts[i]);
    };
    const int helpers = std::clamp(threads, 1, 16) - 1;
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    for (int i = 0; i < helpers; ++i) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    return picture;
}

void PaintPreview(const TPreviewPicture& picture, ITraceSurface& surface)
{
    auto rgb = [](uint8_t grey) { return uint32_t{grey} * 0x010101u; };
    for (const TPreviewLine& line : picture.Lines) {
        if (line.Points.empty()) continue;
        const TPreviewPoint& first = line.Points.front();
        surface.PaintPixel(PixelOf(first.Column), PixelOf(first.Row), rgb(first.Grey));
        for (std::size_t i = 1; i < line.Points.size(); ++i) {
            const TPreviewPoint& a = line.Points[i - 1];
            const TPreviewPoint& b = line.Points[i];
            WalkCells(a.Column, a.Row, b.Column, b.Row, picture.CornerPixels, [&](int32_t column, int32_t row, double t) {
                surface.PaintPixel(column, row, rgb(t < 0.5 ? a.Grey : b.Grey));
                return true;
            });
        }
    }
}

}  // namespace brovantik
