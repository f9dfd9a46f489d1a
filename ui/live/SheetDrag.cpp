// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetDrag.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFrame>
#include <QInputDevice>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QScrollBar>

#include "Announcing.h"
#include "PictureGeometry.h"
#include "SheetView.h"
#include "SliderCoordinates.h"
#include "MainWindow.h"

namespace brovantik {

TSheetDrag::TSheetDrag(TMainWindow& form, IAnnouncer& announcer)
    : QObject(&form), form_(form), sheet_(*form.SheetWidget), announcer_(&announcer)
{
    // Mouse tracking lets the hand appear over an electrode before a press.
    sheet_.setMouseTracking(true);
    // A finger that does not start on an electrode comes back as Qt's
    // synthesised mouse, for the probe and the menu.
    sheet_.setAttribute(Qt::WA_AcceptTouchEvents);
    // The filter sees the sheet's events before the sheet does; when eventFilter returns true, the
    // sheet never gets that event.
    sheet_.installEventFilter(this);
    sheet_.AddOverlay(&guide_);
}

QScrollBar* TSheetDrag::HorizontalSlider() const
{
    // Dereferences held_, so this is valid only while an electrode is held, not a point charge.
    return form_.PositionSlider(brovantik::HorizontalSlider(*held_));
}

QScrollBar* TSheetDrag::VerticalSlider() const
{
    return form_.PositionSlider(brovantik::VerticalSlider(*held_));
}

// Under the intro panel nothing on the sheet can be reached.
bool TSheetDrag::Takeable() const
{
    return form_.IntroClosed() && form_.isEnabled();
}

// A touchscreen device gets TouchMargin (12); anything else, including a missing device, gets
// MouseMargin (6).
static int MarginFor(const QMouseEvent& event)
{
    const QInputDevice* device = event.device();
    const bool finger = device && device->type() == QInputDevice::DeviceType::TouchScreen;
    return finger ? TSheetDrag::TouchMargin : TSheetDrag::MouseMargin;
}

bool TSheetDrag::eventFilter(QObject* watched, QEvent* event)
{
    // The sheet also sees events while the window is being destroyed.
    if (watched != &sheet_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The press is swallowed only when Press took something; otherwise it goes on to the
        // sheet, for the probe and the menu.
        if (mouse->button() == Qt::LeftButton &&
            Press(sheet_.SheetPixelAt(mouse->position()), MarginFor(*mouse), mouse->modifiers()))
            return true;
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Touched's result decides whether the sheet sees the touch; an ignored TouchBegin makes
        // Qt send it again as mouse events.
        return Touched(*static_cast<QTouchEvent*>(event));
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Without a hold, a move only updates the hover cursor and still reaches the sheet.
        if (!Holding()) {
            ShowCursorFor(*mouse);
            break;
        }
        // A release that never came (the grab went elsewhere) ends the drag.
        if (!(mouse->buttons() & Qt::LeftButton)) {
            Release();
            break;
        }
        MoveTo(sheet_.SheetPixelAt(mouse->position()), mouse->modifiers());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!Holding() || mouse->button() != Qt::LeftButton) break;
        // Moving to the release pixel first makes the final position count, and the cursor is then
        // chosen again because the pointer may still rest on a body.
        MoveTo(sheet_.SheetPixelAt(mouse->position()), mouse->modifiers());
        Release();
        ShowCursorFor(*mouse);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        if (Holding()) return true;
        break;
    case QEvent::Leave:
        // During a hold the closed hand is kept even when the pointer leaves the sheet.
        if (!Holding()) sheet_.unsetCursor();
        break;
    case QEvent::Hide:
        // Hiding the sheet ends the hold, so no drag survives it unfinished.
        if (Holding()) Release();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

// One finger drags; a touch that does not begin on an electrode is left
// to Qt, which then sends it as mouse events.
bool TSheetDrag::Touched(QTouchEvent& touch)
{
    if (touch.points().isEmpty()) return false;
    // Only the first touch point drives the drag; any other fingers are not looked at.
    const QPoint pixel = sheet_.SheetPixelAt(touch.points().first().position());
    switch (touch.type()) {
    case QEvent::TouchBegin:
        if (!Press(pixel, TouchMargin, Qt::NoModifier)) {
            touch.ignore();
            return false;
        }
        touch.accept();
        return true;
    case QEvent::TouchUpdate:
        MoveTo(pixel, touch.modifiers());
        return true;
    case QEvent::TouchEnd:
        MoveTo(pixel, touch.modifiers());
        Release();
        return true;
    // TouchCancel releases without moving, so the body keeps the place of the last update.
    default:
        Release();
        return true;
    }
}

bool TSheetDrag::Press(QPoint pixel, int margin, Qt::KeyboardModifiers modifiers)
{
    // Ctrl+click belongs to the field probe, which pins a point.
    if ((modifiers & Qt::ControlModifier) || Holding() || !Takeable()) return false;
    // A disc lies over the electrodes' pictures, so it is taken first.
    if (const std::optional<int> charge = PointChargeAt(form_.Scene(), pixel.x(), pixel.y(), margin)) {
        // A charge's press records its model coordinates; ChargeTaken runs at the press, before
        // any movement.
        heldCharge_ = charge;
        moved_ = false;
        pressPixel_ = pixel;
        pressX_ = form_.PointCharge(*charge).X;
        pressY_ = form_.PointCharge(*charge).Y;
        sheet_.setCursor(Qt::ClosedHandCursor);
        for (const auto& hook : ChargeTaken) hook(*charge);
        return true;
    }
    const std::optional<TSide> side = ElectrodeAt(form_.Scene(), pixel.x(), pixel.y(), margin);
    if (!side) return false;
    held_ = side;
    moved_ = false;
    pressPixel_ = pixel;
    // The electrode's press place is read back from its sliders, so the offsets added later stay
    // in the sliders' coordinates.
    pressX_ = CoordinateOfSlider(*side == sdLeft ? psLeftX : psRightX, HorizontalSlider()->value());
    pressY_ = CoordinateOfSlider(*side == sdLeft ? psLeftY : psRightY, VerticalSlider()->value());
    sheet_.setCursor(Qt::ClosedHandCursor);
    return true;
}

void TSheetDrag::MoveChargeTo(QPoint pixel)
{
    const int index = *heldCharge_;
    // The index is checked first because a charge may have been removed while it was held.
    if (index >= form_.PointChargeCount()) {  // removed under the pointer
        Release();
        return;
    }
    if (!moved_) {
        if (pixel == pressPixel_) return;
        moved_ = true;
        if (announcer_) announcer_->HoldFollowUps(true);
        form_.TakeHoldOfPointCharge(index);
        for (const auto& hook : Moving) hook();
        // A Moving hook may have released the hold, and then nothing is moved.
        if (!heldCharge_) return;
    }
    // Example: a press at pixel (100, 200) on a charge at (10, 20), then a move to (103, 195),
    // gives (13, 25), because y grows against rows.
    form_.MovePointCharge(index, pressX_ + (pixel.x() - pressPixel_.x()), pressY_ - (pixel.y() - pressPixel_.y()));
}

std::vector<TBodyPlace> TSheetDrag::OtherBodies() const
{
    const TScene& s = form_.Scene();
    // Only the other electrode is offered for snapping; point charges are not.
    if (*held_ == sdLeft) return {{s.RightX, s.RightY}};
    return {{s.LeftX, s.LeftY}};
}

void TSheetDrag::ShowGuide(const TSnappedPlace& snapped)
{
    TSnapGuide::TLines lines;
    if (snapped.SnappedY) lines.Row = RowOfModelY(*snapped.SnappedY);
    if (snapped.SnappedX) lines.Columns = {{ColumnOfModelX(*snapped.SnappedX), ColumnOfModelX(*snapped.MirroredX)}};
    // Each snapped axis becomes a guide line, and the view is redrawn only when SetLines reports a
    // change.
    if (guide_.SetLines(lines)) sheet_.OverlaysChanged();
}

void TSheetDrag::MoveTo(QPoint pixel, Qt::KeyboardModifiers modifiers)
{
    if (!Holding()) return;
    // If the sheet stops being takeable mid-drag (intro shown, window disabled), the hold ends.
    if (!Takeable()) {
        Release();
        return;
    }
    if (heldCharge_) {
        MoveChargeTo(pixel);
        return;
    }
    if (!moved_) {
        if (pixel == pressPixel_) return;  // a press that does not move changes nothing
        moved_ = true;
        if (announcer_) announcer_->HoldFollowUps(true);
        form_.TakeHoldOf(HorizontalSlider());
        form_.TakeHoldOf(VerticalSlider());
        for (const auto& hook : Moving) hook();
        if (!held_) return;  // a hook may have ended the drag
    }
    const bool left = *held_ == sdLeft;
    // Columns grow with x, rows against y.
    TSnappedPlace place;
    place.Place = {pressX_ + (pixel.x() - pressPixel_.x()), pressY_ - (pixel.y() - pressPixel_.y())};
    // With Shift, the place keeps no snapped axes, so ShowGuide clears the guide.
    if (!(modifiers & Qt::ShiftModifier)) place = SnapDraggedBody(place.Place, OtherBodies());
    ShowGuide(place);
    const int x = place.Place.X;
    const int y = place.Place.Y;
    QScrollBar* horizontal = HorizontalSlider();
    QScrollBar* vertical = VerticalSlider();
    // Setting a value runs the slider's change handler. Clamping keeps the electrode at the edge
    // of the range instead of jumping.
    horizontal->setValue(std::clamp(SliderForCoordinate(left ? psLeftX : psRightX, x), horizontal->minimum(),
                                    horizontal->maximum()));
    // That handler's hooks may have ended the drag, so held_ is checked before the vertical slider
    // is used.
    if (!held_) return;
    vertical->setValue(std::clamp(SliderForCoordinate(left ? psLeftY : psRightY, y), vertical->minimum(),
                                  vertical->maximum()));
}

void TSheetDrag::Release()
{
    if (heldCharge_) {
        const int index = *heldCharge_;
        const bool moved = moved_;
        // The hold is cleared before the announcement and the hooks run, so they see no body held.
        heldCharge_.reset();
        moved_ = false;
        sheet_.unsetCursor();
        // A press without movement ends here: nothing is announced, and Released does not run.
        if (!moved) return;
        if (announcer_) {
            // This undoes the HoldFollowUps(true) made at the first movement.
            announcer_->HoldFollowUps(false);
            // The charge may have been removed during the drag; then no place is announced, but
            // Released still runs.
            if (index < form_.PointChargeCount()) {
                const TPointCharge& c = form_.PointCharge(index);
                // No Q_OBJECT here: the context is named.
                announcer_->Announce(QCoreApplication::translate("brovantik::TSheetDrag", "Punktladung %1: x = %2, y = %3").arg(index + 1).arg(c.X).arg(c.Y));
            }
        }
        for (const auto& hook : Released) hook();
        return;
    }
    if (!held_) return;
    const bool left = *held_ == sdLeft;
    const bool moved = moved_;
    held_.reset();
    moved_ = false;
    sheet_.unsetCursor();
    // The guide goes at every release, moved or not.
    if (guide_.SetLines({})) sheet_.OverlaysChanged();
    if (!moved) return;
    if (announcer_) {
        announcer_->HoldFollowUps(false);
        const TScene& s = form_.Scene();
        // Announces the side and the scene's final coordinates, which come out of the slider
        // handlers after clamping.
        announcer_->Announce(QCoreApplication::translate("SheetDrag", "Elektrode %1: x = %2, y = %3")
                                 .arg(left ? QCoreApplication::translate("SheetDrag", "links") : QCoreApplication::translate("SheetDrag", "rechts"))
                                 .arg(left ? s.LeftX : s.RightX)
                                 .arg(left ? s.LeftY : s.RightY));
    }
    for (const auto& hook : Released) hook();
}

void TSheetDrag::ShowCursorFor(const QMouseEvent& event)
{
    const QPoint pixel = sheet_.SheetPixelAt(event.position());
    // The open hand shows only when the sheet is takeable and a charge or electrode lies within
    // the device's margin.
    if (Takeable() && (PointChargeAt(form_.Scene(), pixel.x(), pixel.y(), MarginFor(event)) ||
                       ElectrodeAt(form_.Scene(), pixel.x(), pixel.y(), MarginFor(event))))
        sheet_.setCursor(Qt::OpenHandCursor);
    else
        sheet_.unsetCursor();
}

}  // namespace brovantik
