// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChargeLabels.h"

#include <cmath>

#include <QRect>

#include "ChargeLabelPainter.h"
#include "MainWindow.h"
#include "SheetView.h"

namespace brovantik {

namespace {

QRect AreaOf(const std::vector<TChargeLabel>& labels)
{
    QRect area;
    for (const TChargeLabel& l : labels)
        area |= QRect(static_cast<int>(std::floor(l.Left)) - 1, static_cast<int>(std::floor(l.Top)) - 1,
                      static_cast<int>(std::ceil(l.Width)) + 3, static_cast<int>(std::ceil(l.Height)) + 3);
    return area;
}

bool SamePlaces(const std::vector<TChargeLabel>& a, const std::vector<TChargeLabel>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Text != b[i].Text || a[i].Left != b[i].Left || a[i].Top != b[i].Top) return false;
    return true;
}

}  // namespace

void TChargeLabels::Paint(QPainter& painter) const
{
    // Placed on the sheet as it stands, so the labels give way to the lines
    // as they are traced; a saved picture places them the same way.
    std::vector<TChargeLabel> labels = ChargeLabelsOf(form_.Scene(), form_.Sheet());
    PaintChargeLabels(painter, labels);
    // A repaint of a changed corner of the sheet can move a label: the
    // places it left and took are shown afresh.
    if (!SamePlaces(labels, shownLabels_)) {
        form_.SheetWidget->UpdateSheetArea(AreaOf(shownLabels_) | AreaOf(labels));
        shownLabels_ = std::move(labels);
    }
}

}  // namespace brovantik
