// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArrowOverlay.h"

#include <QPainter>

#include "OverlayPainter.h"
#include "SheetView.h"
#include "MainWindow.h"

namespace brovantik {

namespace {
// Reaches past an arrowhead's own size: its outline and anti-aliasing.
constexpr double HeadReach = 12.0;
}  // namespace

// Keeps arrowheads on the window's traced paths while shown, and paints them as an overlay on the
// sheet. SetShown places the heads at once or drops them, then tells the sheet its overlays
// changed. Update places the heads afresh and repaints the union of the old and new bounds, so
// vanished arrows are erased and new ones drawn. With no heads, Bounds comes out empty. Paint
// draws every head, or under a clip only those near it.
TArrowOverlay::TArrowOverlay(TMainWindow& form) : form_(form) {}

void TArrowOverlay::SetShown(bool shown)
{
    if (shown == shown_) return;
    shown_ = shown;
    if (shown_) Update();
    else heads_.clear();
    form_.SheetWidget->OverlaysChanged();
}

void TArrowOverlay::Update()
{
    if (!shown_) return;
    const QRect before = Bounds();
    heads_ = PlaceArrows(form_.Paths(), form_.Sheet(), form_.Running());
    const QRect after = Bounds();
    form_.SheetWidget->UpdateSheetArea(before.united(after));
}

QRect TArrowOverlay::Bounds() const
{
    QRectF box;
    for (const TArrowHead& head : heads_)
        box = box.united(QRectF(head.Tip.X - HeadReach, head.Tip.Y - HeadReach, 2 * HeadReach, 2 * HeadReach));
    return box.toAlignedRect();
}

void TArrowOverlay::Paint(QPainter& painter) const
{
    if (heads_.empty()) return;
    // A partial repaint draws only the arrows that reach into it.
    if (!painter.hasClipping()) {
        PaintArrows(painter, heads_, form_.Scene().Background);
        return;
    }
    // The clip is widened by HeadReach because a head whose tip lies just outside it can still
    // reach in: with a clip from x 100 to 200, a tip at 205 falls inside 88 to 212 and is drawn.
    const QRectF area = painter.clipBoundingRect().adjusted(-HeadReach, -HeadReach, HeadReach, HeadReach);
    std::vector<TArrowHead> inside;
    for (const TArrowHead& head : heads_)
        if (area.contains(head.Tip.X, head.Tip.Y)) inside.push_back(head);
    if (!inside.empty()) PaintArrows(painter, inside, form_.Scene().Background);
}

}  // namespace brovantik
