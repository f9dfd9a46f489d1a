/*
 * Shows equipotential lines that a worker thread computes. SetShown creates the worker on first
 * use and asks for the current scene, and SceneChanged asks again after each change. The worker's
 * callback queues TakeFinished onto this object's thread; it takes the new lines and marks the
 * cached picture stale. Paint re-renders that picture only when it is stale or the pixel ratio or
 * background has changed, then copies just the clipped part. Devices other than the sheet view get
 * the lines drawn directly.
 */
#include "EquipotentialOverlay.h"

#include <QMetaObject>
#include <QPainter>
#include <QPaintDevice>

#include "EquipotentialWorker.h"
#include "OverlayPainter.h"
#include "Sheet.h"
#include "SheetView.h"
#include "Unit1.h"

namespace brovantik {

namespace {
// One thread: the run's own thread keeps the other core to itself.
constexpr int WorkerThreads = 1;
}  // namespace

TEquipotentialOverlay::TEquipotentialOverlay(TForm1& form) : form_(form) {}

// The worker is ended first: a finished computation can then no longer post
// to this object.
TEquipotentialOverlay::~TEquipotentialOverlay()
{
    worker_.reset();
}

void TEquipotentialOverlay::SetShown(bool shown)
{
    if (shown == shown_) return;
    shown_ = shown;
    if (shown_) {
        if (!worker_) {
            // The callback runs on the worker's thread. The queued invokeMethod moves TakeFinished
            // onto this object's thread, where lines_ may be touched.
            worker_ = std::make_unique<TEquipotentialWorker>(WorkerThreads, [this] {
                QMetaObject::invokeMethod(this, [this] { TakeFinished(); }, Qt::QueuedConnection);
            });
        }
        worker_->Request(form_.Scene());
    }
    // A repaint is asked for on both showing and hiding, so the lines appear or vanish at once.
    form_.PaintBox1->OverlaysChanged();
}

void TEquipotentialOverlay::SceneChanged()
{
    // worker_ always exists here, since shown_ only becomes true in SetShown, which creates it.
    if (!shown_) return;
    worker_->Request(form_.Scene());
    // The background decides the colours.
    if (pictureValid_ && pictureBackground_ != form_.Scene().Background) {
        pictureValid_ = false;
        form_.PaintBox1->OverlaysChanged();
    }
}

void TEquipotentialOverlay::WaitForLines()
{
    // Returns at once if the overlay was never shown, since no worker exists then.
    if (!worker_) return;
    worker_->Request(form_.Scene());
    worker_->Wait();
    // After the wait, the lines are taken over directly instead of through the queued call.
    TakeFinished();
}

void TEquipotentialOverlay::TakeFinished()
{
    // Nothing happens if the worker has no new set of lines.
    if (!worker_ || !worker_->TakeFinished(lines_)) return;
    ++updates_;
    pictureValid_ = false;
    // While hidden, the lines are still taken over and counted but no repaint is asked for.
    if (shown_) form_.PaintBox1->OverlaysChanged();
}

void TEquipotentialOverlay::Render(qreal ratio) const
{
    // The picture is sized in device pixels: the sheet's side times ratio, rounded. It is
    // reallocated only when that side changes.
    const int side = qRound(SheetSize * ratio);
    if (picture_.width() != side) picture_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    // Cleared on every render, so the previous lines leave no trace.
    picture_.fill(Qt::transparent);
    pictureBackground_ = form_.Scene().Background;
    QPainter painter(&picture_);
    PaintEquipotentials(painter, lines_, pictureBackground_);
    pictureValid_ = true;
}

void TEquipotentialOverlay::Paint(QPainter& painter) const
{
    // Nothing is drawn before the first set of lines is computed.
    if (!lines_.Computed) return;
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Anything but the sheet view at its own density (the clipboard's
    // picture) gets the lines drawn afresh.
    if (painter.device() != form_.PaintBox1) {
        PaintEquipotentials(painter, lines_, form_.Scene().Background);
        return;
    }
    // A new render is needed when the picture is stale, when its ratio differs from the device's
    // (after a move to another screen), or when the background has changed.
    if (!pictureValid_ || picture_.devicePixelRatio() != ratio || pictureBackground_ != form_.Scene().Background)
        Render(ratio);
    // Only the repainted part, clipped to the sheet, is copied; an unclipped paint copies the
    // whole sheet.
    const QRectF area = painter.hasClipping() ? painter.clipBoundingRect() & QRectF(0, 0, SheetSize, SheetSize)
                                              : QRectF(0, 0, SheetSize, SheetSize);
    if (area.isEmpty()) return;
    // The source rectangle is scaled by ratio because the picture holds device pixels while area
    // is in logical ones.
    painter.drawImage(area, picture_, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

}  // namespace brovantik
