// SPDX-License-Identifier: GPL-3.0-or-later
#include "EquipotentialOverlay.h"

#include <QMetaObject>
#include <QPainter>
#include <QPaintDevice>

#include "Equipotentials.h"
#include "OverlayPainter.h"
#include "Sheet.h"
#include "SheetView.h"
#include "MainWindow.h"

namespace brovantik {

namespace {
const TEquipotentials NoLines;
}  // namespace

TEquipotentialOverlay::TEquipotentialOverlay(TMainWindow& form) : form_(form) {}

// The thread is ended first: finished work can then no longer post to this
// object.
TEquipotentialOverlay::~TEquipotentialOverlay()
{
    thread_.reset();
}

const TEquipotentials& TEquipotentialOverlay::Lines() const
{
    return picture_.Lines ? *picture_.Lines : NoLines;
}

void TEquipotentialOverlay::SetShown(bool shown)
{
    if (shown == shown_) return;
    shown_ = shown;
    if (shown_ && !thread_) {
        thread_ = std::make_unique<TEquipotentialThread>([this] {
            QMetaObject::invokeMethod(this, [this] { TakePicture(); }, Qt::QueuedConnection);
        });
    }
    if (shown_) Request();
    form_.SheetWidget->OverlaysChanged();
}

// Lines for the scene as it stands, in the colours of its background, at
// the sheet view's density; the thread ignores a request like the last.
void TEquipotentialOverlay::Request() const
{
    if (thread_) thread_->Request(form_.Scene(), form_.Scene().Background,
                                      form_.SheetWidget->DevicePixelsPerSheetPixel());
}

void TEquipotentialOverlay::SceneChanged()
{
    if (shown_) Request();
}

void TEquipotentialOverlay::WaitForLines()
{
    if (!thread_) return;
    Request();
    thread_->Wait();
    TakePicture();
}

void TEquipotentialOverlay::TakePicture()
{
    if (!thread_ || !thread_->TakeFinished(picture_)) return;
    ++updates_;
    if (shown_) form_.SheetWidget->OverlaysChanged();
}

void TEquipotentialOverlay::Paint(QPainter& painter) const
{
    // Anything but the sheet view (the clipboard's picture, a saved file)
    // gets the lines drawn afresh, exactly as the renderer draws them, and
    // always those of the scene as it stands, even if the thread has not
    // finished them yet.
    if (painter.device() != form_.SheetWidget) {
        const TScene& scene = form_.Scene();
        if (picture_.Lines && picture_.Lines->Key == PotentialKeyOf(scene))
            PaintEquipotentials(painter, *picture_.Lines, scene.Background);
        else
            PaintEquipotentials(painter, ComputeEquipotentials(scene), scene.Background);
        return;
    }
    if (!picture_.Lines) return;
    // The window moved to a screen of another density, or was zoomed: a
    // picture for it is on its way, and the last one stands in.
    if (picture_.Ratio != form_.SheetWidget->DevicePixelsPerSheetPixel()) Request();
    const double ratio = picture_.Ratio;
    const QRectF area = painter.hasClipping() ? painter.clipBoundingRect() & QRectF(0, 0, SheetSize, SheetSize)
                                              : QRectF(0, 0, SheetSize, SheetSize);
    if (area.isEmpty()) return;
    painter.drawImage(area, picture_.Image, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

}  // namespace brovantik
