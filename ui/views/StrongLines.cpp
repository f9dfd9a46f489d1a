// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrongLines.h"

#include <cstdlib>
#include <vector>

#include <QPainter>

#include "Sheet.h"
#include "SheetView.h"
#include "TracedPaths.h"
#include "MainWindow.h"

namespace brovantik {

namespace {

// A point counts only inside the sheet, and only while its pixel still holds the point's recorded
// colour; just the low 24 bits of Rgb are compared.
bool ShownOnSheet(const TSheet& sheet, const TPathPoint& p)
{
    return p.Column >= 0 && p.Column < SheetSize && p.Row >= 0 && p.Row < SheetSize &&
           sheet.Pixel(p.Column, p.Row) == (p.Rgb & 0xFFFFFFu);
}

// One run: neighbouring pixels of one line in one grey, as the vector
// picture breaks them too.
void StrokeRun(QPainter& painter, const std::vector<QPointF>& run, uint32_t rgb, double width, const QRectF& clip)
{
    if (run.empty()) return;
    // An empty clip means everything is drawn. Otherwise the run's bounding box, widened by the
    // stroke width, must meet the clip.
    if (!clip.isEmpty()) {
        QRectF box(run.front(), run.front());
        for (const QPointF& p : run) box |= QRectF(p, p);
        if (!box.adjusted(-width, -width, width, width).intersects(clip)) return;
    }
    QPen pen(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF), width, Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    painter.setPen(pen);
    // A run of one pixel is drawn as a dot, since a polyline needs two points.
    if (run.size() == 1) painter.drawPoint(run.front());
    else painter.drawPolyline(run.data(), static_cast<int>(run.size()));
}

}  // namespace

void PaintStrongLines(QPainter& painter, const TTracedPaths& paths, const TSheet& sheet, double width,
                      const QRectF& clip)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    std::vector<QPointF> run;
    for (const TTracedLine& line : paths.Lines) {
        run.clear();
        const TPathPoint* last = nullptr;
        for (const TPathPoint& p : line.Points) {
            const bool shown = ShownOnSheet(sheet, p);
            // A point extends the run only if it is shown, follows a kept point, is an 8-neighbour
            // of it and has the same colour. (5,5)→(6,6) in one grey continues; (5,5)→(7,5) or a
            // change of grey breaks the run.
            const bool continues = shown && last && std::abs(p.Column - last->Column) <= 1 &&
                                   std::abs(p.Row - last->Row) <= 1 && p.Rgb == last->Rgb;
            if (!continues && last) {
                StrokeRun(painter, run, last->Rgb, width, clip);
                run.clear();
                last = nullptr;
            }
            // A hidden point ends the run before it and is itself skipped.
            if (!shown) continue;
            // Through the pixel centres.
            run.emplace_back(p.Column + 0.5, p.Row + 0.5);
            // Points into line.Points, which stays alive for the whole inner loop.
            last = &p;
        }
        // Flushes the line's final run, which no later point ended.
        if (last) StrokeRun(painter, run, last->Rgb, width, clip);
    }
}

TStrongLines::TStrongLines(TMainWindow& form) : form_(form) {}

void TStrongLines::SetShown(bool shown)
{
    // An unchanged setting causes no repaint.
    if (shown == shown_) return;
    shown_ = shown;
    Changed();
}

void TStrongLines::SetWidth(TStrongLineWidth width)
{
    if (width == width_) return;
    width_ = width;
    Changed();
}

void TStrongLines::Changed()
{
    // A stroke reaches a pixel and a half beyond the pixels that changed.
    form_.SheetWidget->SetChangeMargin(shown_ ? 2 : 0);
    // Both settings go through Changed so the margin and the repaint always follow the current
    // state.
    form_.SheetWidget->OverlaysChanged();
}

void TStrongLines::Paint(QPainter& painter) const
{
    // With no clipping the rect is empty, so every run is stroked.
    const QRectF clip = painter.hasClipping() ? painter.clipBoundingRect() : QRectF();
    // The enum's value is the width in sheet pixels: lwFine gives 1, lwBold gives 3.
    PaintStrongLines(painter, form_.Paths(), form_.Sheet(), width_, clip);
}

}  // namespace brovantik
