// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconArtwork.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include <QPainter>
#include <QPen>
#include <QPainterPath>
#include <QRadialGradient>

namespace brovantik {

namespace {

// The palette of the intro's title band, so that icon and intro belong together.
const QColor TileCentre(78, 14, 80);
const QColor TileEdge(60, 0, 60);
const QColor LineInk(240, 228, 246);
const QColor PositiveInk(255, 84, 84);
const QColor NegativeInk(104, 146, 255);
const QColor OutlineInk(255, 255, 255);

// The traced lines' coverage on the sheet, each line thickened to `radius`
// sheet pixels around its pixels: a source pixel covers every pixel whose
// centre lies within radius + 0.5 of its own, fading over the last pixel so
// that the width need not be a whole number.
std::vector<float> ThickLines(const QImage& ink, double radius, double gain)
{
    const int w = ink.width(), h = ink.height();
    const int reach = static_cast<int>(std::ceil(radius + 0.5));
    std::vector<float> weight;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            weight.push_back(static_cast<float>(std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0)));

    std::vector<float> thick(static_cast<size_t>(w) * h, 0.0f);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const float a = std::min(1.0f, static_cast<float>(qAlpha(row[x]) / 255.0 * gain));
            if (a == 0.0f) continue;
            size_t k = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx, ++k) {
                    const int tx = x + dx, ty = y + dy;
                    if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
                    float& t = thick[static_cast<size_t>(ty) * w + tx];
                    t = std::max(t, a * weight[k]);
                }
        }
    }
    return thick;
}

// Mean of a raster over any axis-parallel rectangle, fractions of pixels
// included: the box filter for scaling down by any factor. Outside the
// raster counts as zero.
class TAreaMean {
public:
    TAreaMean(const std::vector<float>& values, int width, int height)
        : w_(width), h_(height), sum_(static_cast<size_t>(width + 1) * (height + 1), 0.0)
    {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                At(x + 1, y + 1) = values[static_cast<size_t>(y) * w_ + x] + At(x, y + 1) + At(x + 1, y) - At(x, y);
    }

    double Mean(double x0, double y0, double x1, double y1) const
    {
        return (Integral(x1, y1) - Integral(x0, y1) - Integral(x1, y0) + Integral(x0, y0)) / ((x1 - x0) * (y1 - y0));
    }

private:
    double& At(int x, int y) { return sum_[static_cast<size_t>(y) * (w_ + 1) + x]; }
    double At(int x, int y) const { return sum_[static_cast<size_t>(y) * (w_ + 1) + x]; }

    // The integral from the origin to (x, y): bilinear between the corner
    // sums, which is exact for a raster of constant pixels.
    double Integral(double x, double y) const
    {
        x = std::clamp(x, 0.0, static_cast<double>(w_));
        y = std::clamp(y, 0.0, static_cast<double>(h_));
        const int i = std::min(static_cast<int>(x), w_ - 1), j = std::min(static_cast<int>(y), h_ - 1);
        const double fx = x - i, fy = y - j;
        return (1 - fx) * (1 - fy) * At(i, j) + fx * (1 - fy) * At(i + 1, j) + (1 - fx) * fy * At(i, j + 1) +
               fx * fy * At(i + 1, j + 1);
    }

    int w_, h_;
    std::vector<double> sum_;
};

// The coverage of the shaded run's lines; line pixels that only the plain
// run shows get the coverage of the weakest shaded line pixel.
QImage TracedLines(const TFieldPicture& shaded, const TFieldPicture& plain)
{
    QImage ink = FieldInk(shaded, Qt::white);
    const QImage every = FieldInk(plain, Qt::white);
    int weakest = 255;
    for (int y = 0; y < ink.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(row[x]) != 0) weakest = std::min(weakest, qAlpha(row[x]));
    }
    for (int y = 0; y < ink.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(ink.scanLine(y));
        const auto* all = reinterpret_cast<const QRgb*>(every.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(row[x]) == 0 && qAlpha(all[x]) != 0) row[x] = qRgba(255, 255, 255, weakest);
    }
    return ink;
}

// Where lines meet a sphere: the centre of the pixel of its charge.
QPointF ChargeCentre(const TElectrodeMark& mark)
{
    const QPointF c = mark.Box.center();
    return QPointF(std::floor(c.x()) + 0.5, std::floor(c.y()) + 0.5);
}

void PaintSphere(QPainter& painter, QPointF centre, const TIconStyle& style, const QColor& fill)
{
    const double r = style.SphereDiameter / 2;
    // The outline lies inside the diameter.
    const double inner = r - style.Outline / 2;
    // A pen of width 0 would be a cosmetic one-pixel pen.
    if (style.Outline > 0)
        painter.setPen(QPen(OutlineInk, style.Outline));
    else
        painter.setPen(Qt::NoPen);
    if (style.Size >= 48) {
        // A light from the upper left, as on a ball.
        QRadialGradient shade(centre + QPointF(-0.35 * inner, -0.35 * inner), 1.3 * inner);
        shade.setColorAt(0.0, fill.lighter(135));
        shade.setColorAt(1.0, fill.darker(125));
        painter.setBrush(shade);
    } else {
        painter.setBrush(fill);
    }
    painter.drawEllipse(centre, inner, inner);
}

}  // namespace

const std::vector<int>& IconSizes()
{
    static const std::vector<int> sizes{16, 24, 32, 48, 64, 128, 256};
    return sizes;
}

TIconStyle IconStyle(int size)
{
    // Few lines at the small sizes, so that they stay apart.
    struct TRow {
        int Size, Units, DensityStep, TileMargin, Spacing;
        double LineWidth, SphereDiameter, Outline, InkGain;
    };
    static const TRow rows[] = {
        {16, 40, 1, 0, 9, 1.2, 5, 0.0, 2.5},
        {24, 80, 1, 1, 13, 1.0, 7, 0.0, 2.0},
        {32, 80, 1, 1, 19, 1.1, 9, 0.0, 1.6},
        {48, 100, 2, 2, 29, 1.2, 11, 1.2, 1.4},
        {64, 100, 2, 3, 39, 1.4, 13, 1.4, 1.3},
        {128, 100, 3, 7, 77, 1.8, 21, 2.0, 1.2},
        {256, 100, 3, 16, 153, 2.6, 36, 3.0, 1.1},
    };
    const TRow* row = &rows[std::size(rows) - 1];
    for (const TRow& r : rows)
        if (r.Size == size) row = &r;
    TIconStyle s;
    const double f = static_cast<double>(size) / row->Size;  // for sizes not in the table
    s.Size = size;
    s.Units = row->Units;
    s.DensityStep = row->DensityStep;
    s.TileMargin = static_cast<int>(row->TileMargin * f);
    s.Spacing = static_cast<int>(row->Spacing * f) | 1;
    s.LineWidth = row->LineWidth * f;
    s.SphereDiameter = row->SphereDiameter * f;
    s.Outline = row->Outline * f;
    s.InkGain = row->InkGain;
    return s;
}

TScene IconScene(const TIconStyle& style, bool grayScale)
{
    TScene scene = DipoleScene();
    scene.Controls.LeftChargeSliderPosition = style.Units;
    scene.Controls.RightChargeSliderPosition = style.Units;
    scene.Controls.DensityUpDownPosition = style.DensityStep;
    scene.GrayScale = grayScale;
    return scene;
}

QImage PaintIcon(const TFieldPicture& shaded, const TFieldPicture& plain, const TIconStyle& style)
{
    const int n = style.Size;
    const QRect tile(style.TileMargin, style.TileMargin, n - 2 * style.TileMargin, n - 2 * style.TileMargin);

    // Sheet to icon: the charges' midpoint goes to the middle of the icon,
    // their axis onto a pixel row, and they lie Spacing icon pixels apart.
    const QPointF left = ChargeCentre(shaded.Electrodes[0]), right = ChargeCentre(shaded.Electrodes[1]);
    const double scale = style.Spacing / (right.x() - left.x());
    const QPointF sheetMiddle((left.x() + right.x()) / 2, left.y());
    const QPointF iconMiddle(n / 2.0, n / 2 + 0.5);
    auto toSheet = [&](double u, double v) {
        return QPointF(sheetMiddle.x() + (u - iconMiddle.x()) / scale, sheetMiddle.y() + (v - iconMiddle.y()) / scale);
    };
    auto toIcon = [&](QPointF s) { return iconMiddle + (s - sheetMiddle) * scale; };

    // A line of LineWidth icon pixels is LineWidth / scale sheet pixels wide.
    const QImage ink = TracedLines(shaded, plain);
    const TAreaMean coverage(ThickLines(ink, std::max(0.0, (style.LineWidth / scale - 1) / 2), style.InkGain),
                             ink.width(), ink.height());
    QImage lines(n, n, QImage::Format_ARGB32_Premultiplied);
    lines.fill(Qt::transparent);
    for (int v = tile.top(); v <= tile.bottom(); ++v) {
        auto* row = reinterpret_cast<QRgb*>(lines.scanLine(v));
        for (int u = tile.left(); u <= tile.right(); ++u) {
            const QPointF a = toSheet(u, v), b = toSheet(u + 1, v + 1);
            const double c = std::clamp(coverage.Mean(a.x(), a.y(), b.x(), b.y()), 0.0, 1.0);
            row[u] = qRgba(qRound(LineInk.red() * c), qRound(LineInk.green() * c), qRound(LineInk.blue() * c),
                           qRound(255 * c));
        }
    }

    QImage icon(n, n, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath shape;
    const double corner = 0.2 * tile.width();
    shape.addRoundedRect(QRectF(tile), corner, corner);
    QRadialGradient ground(QRectF(tile).center(), 0.75 * tile.width());
    ground.setColorAt(0.0, TileCentre);
    ground.setColorAt(1.0, TileEdge);
    painter.fillPath(shape, ground);

    // The lines only where the tile is, its soft edge included.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(0, 0, lines);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    for (const TElectrodeMark& mark : shaded.Electrodes)
        PaintSphere(painter, toIcon(ChargeCentre(mark)), style,
                    mark.Polarity == cpPositive ? PositiveInk : NegativeInk);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace brovantik
