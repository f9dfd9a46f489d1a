// SPDX-License-Identifier: GPL-3.0-or-later
// Taking hold of an electrode or a point charge on the sheet and moving it,
// with the mouse, a pen or a finger.
//
// The drag only moves the electrode's two position sliders, so every rule
// runs through the sliders' own handlers: the first movement takes hold of
// both sliders (their Enter handlers clear the picture, as a click on a
// slider does), and every movement sets their positions (their Change
// handlers place the electrode and enable or disable Start). The pixel
// taken stays under the pointer, in whole pixels, within the sliders'
// ranges. During a run the moved electrode bends the running line just as
// a moved slider does. A point charge moves through the window's own
// operations in the same way: taken hold of at the first movement, then
// moved, the pixel taken staying under the pointer.
//
// Drags come out straight: the height settles on 0 and on the other body's
// height, x on the mirror image of the other body's x, within a few
// pixels (DragSnapping.h); a thin guide line shows it while it holds.
// Umschalt (Shift) held drags freely.
#pragma once

#include <functional>
#include <vector>
#include <optional>

#include <QObject>
#include <QPoint>

#include "DragSnapping.h"
#include "ElectrodeGrip.h"
#include "SnapGuide.h"

class QMouseEvent;
class QTouchEvent;
class QScrollBar;

namespace brovantik {

class TMainWindow;
class TSheetView;
class IAnnouncer;

class TSheetDrag final : public QObject {
public:
    // Watches form.SheetWidget and speaks through announcer; a child of form.
    TSheetDrag(TMainWindow& form, IAnnouncer& announcer);

    bool Dragging() const { return Holding() && moved_; }
    // The electrode held since a press, moved or not.
    std::optional<TSide> Held() const { return held_; }
    // The point charge held since a press, moved or not.
    std::optional<int> HeldCharge() const { return heldCharge_; }
    // Called after the first movement of a drag and after its release.
    std::vector<std::function<void()>> Moving;
    std::vector<std::function<void()>> Released;
    // A point charge was taken hold of (pressed), with its index.
    std::vector<std::function<void(int)>> ChargeTaken;

    // Pixels around an electrode's box that still take hold of it.
    static constexpr int MouseMargin = 6;
    static constexpr int TouchMargin = 12;

    // The guide lines of the snapping that holds now; never in a picture.
    const TSnapGuide& Guide() const { return guide_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Press(QPoint pixel, int margin, Qt::KeyboardModifiers modifiers);
    bool Touched(QTouchEvent& touch);
    void MoveTo(QPoint pixel, Qt::KeyboardModifiers modifiers);
    void ShowGuide(const TSnappedPlace& snapped);
    std::vector<TBodyPlace> OtherBodies() const;
    void Release();
    void ShowCursorFor(const QMouseEvent& event);
    bool Takeable() const;
    bool Holding() const { return held_.has_value() || heldCharge_.has_value(); }
    void MoveChargeTo(QPoint pixel);
    QScrollBar* HorizontalSlider() const;
    QScrollBar* VerticalSlider() const;

    TMainWindow& form_;
    TSheetView& sheet_;
    IAnnouncer* announcer_ = nullptr;
    std::optional<TSide> held_;
    std::optional<int> heldCharge_;
    bool moved_ = false;
    QPoint pressPixel_;
    int pressX_ = 0;  // the electrode's coordinates at the press
    int pressY_ = 0;
    TSnapGuide guide_;
};

}  // namespace brovantik
