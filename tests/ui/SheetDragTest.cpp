// SPDX-License-Identifier: GPL-3.0-or-later
// Taking hold of an electrode on the sheet: it moves as its sliders would.
#include <functional>
#include <optional>
#include <vector>

#include <QCursor>
#include <QScrollBar>

#include "Announcer.h"
#include "FieldProbe.h"
#include "FormFixture.h"
#include "PhysicsOverlays.h"
#include "SheetDrag.h"
#include "SheetPointer.h"
#include "SliderCoordinates.h"

namespace brovantik {
namespace {

// Tests dragging an electrode across the sheet with the mouse or a finger, and checks that the
// drag gives the same sliders, scene, Start state and picture as moving those sliders would. Each
// looping test calls SetUp() again per case, so every case starts from a fresh form with the intro
// dismissed. Some cases build a second window and compare it against the dragged one. The cases
// cover clamping to slider ranges, snapping to straight places (with Umschalt to drag freely),
// drags during runs and slow motion, the probe, the intro, cursor shapes, screen reader
// announcements and touch reach. Positions are given as sheet pixels and passed through
// ViewPointOf before events go to the sheet widget.
class SheetDragTest : public IntroDismissedTest {
protected:
    // Clicks a sphere radio only for the sides asked for; a false leaves that electrode's kind as
    // it is.
    static void MakeSpheres(TMainWindow& f, bool left, bool right)
    {
        if (left) f.LeftSphereRadio->click();
        if (right) f.RightSphereRadio->click();
    }
    // The sheet's raster as an image, so it can be compared with SheetImage of another window,
    // HeadlessPicture or a freshly drawn sheet.
    QImage Shown() const { return SheetImage(form->Sheet()); }
    // Taken from the form's rooms; the announcement test asserts it is not null before using it.
    TAnnouncer* Announcer() const
    {
        return RoomsOf(*form).Announcer;
    }
};

// Dx columns to the right, Dy rows down, from a point inside the picture
// a little off its centre.
struct TDragCase {
    const char* Name;
    // True drags the left electrode, false the right one.
    bool Left;
    bool Sphere;
    // Positive to the right; the horizontal slider is expected to end at 100 + Dx, e.g. -30 gives
    // 70.
    int Dx;
    // Positive downward in sheet rows; the vertical slider is expected to end at Dy, so "right
    // plate down" (50) ends at slider 50.
    int Dy;
};

// Each electrode and each kind is moved sideways, vertically and diagonally, with signs in both
// directions.
const TDragCase DragCases[] = {
    {"left plate sideways", true, false, -30, 0},     {"left plate up", true, false, 0, -40},
    {"left plate both", true, false, 25, 35},         {"right plate sideways", false, false, 30, 0},
    {"right plate down", false, false, 0, 50},        {"right plate both", false, false, -20, -60},
    {"left sphere sideways", true, true, -40, 0},     {"left sphere up", true, true, 0, -120},
    {"left sphere both", true, true, 30, 90},         {"right sphere sideways", false, true, 50, 0},
    {"right sphere down", false, true, 0, 150},       {"right sphere both", false, true, -45, -70},
};

TEST_F(SheetDragTest, MovesTheElectrodeAndItsSlidersAsTheSlidersWould)
{
    for (const TDragCase& c : DragCases) {
        SCOPED_TRACE(c.Name);
        // Fresh form per case, so one case's drag does not carry over to the next.
        SetUp();
        // Reference window, shown and past the intro like the fixture's form, that receives the
        // same moves through its sliders only.
        TMainWindow bySliders;
        bySliders.show();
        bySliders.ContinueButton->click();
        // Only the electrode being dragged becomes a sphere, and it does so in both windows.
        MakeSpheres(*form, c.Left && c.Sphere, !c.Left && c.Sphere);
        MakeSpheres(bySliders, c.Left && c.Sphere, !c.Left && c.Sphere);

        const QPoint centre = CentreOf(form->Scene(), c.Left);
        // Taken slightly off the centre, so the check below shows the held pixel keeps its offset
        // under the pointer.
        const QPoint grip = centre + QPoint(2, -3);
        // Arrives in two steps (half of Dx, a third of Dy, then the full move); only where the
        // pointer ends counts.
        MouseDrag(*form, grip, {grip + QPoint(c.Dx / 2, c.Dy / 3), grip + QPoint(c.Dx, c.Dy)});

        // Both initial positions are the sliders' middles: 100 across, 0 up and down.
        QScrollBar* horizontal = c.Left ? form->LeftXSlider : form->RightXSlider;
        QScrollBar* vertical = c.Left ? form->LeftYSlider : form->RightYSlider;
        EXPECT_EQ(horizontal->value(), 100 + c.Dx);
        EXPECT_EQ(vertical->value(), c.Dy);
        // The pixel taken stays under the pointer.
        EXPECT_EQ(CentreOf(form->Scene(), c.Left), centre + QPoint(c.Dx, c.Dy));

        // The same moves made on the sliders, taken hold of as by a click.
        QScrollBar* otherH = c.Left ? bySliders.LeftXSlider : bySliders.RightXSlider;
        QScrollBar* otherV = c.Left ? bySliders.LeftYSlider : bySliders.RightYSlider;
        // The focus is given as by a mouse click before each value is set, so the sliders are
        // moved as if taken hold of.
        otherH->setFocus(Qt::MouseFocusReason);
        otherH->setValue(100 + c.Dx);
        otherV->setFocus(Qt::MouseFocusReason);
        otherV->setValue(c.Dy);
        const TScene& a = form->Scene();
        const TScene& b = bySliders.Scene();
        EXPECT_EQ(a.LeftX, b.LeftX);
        EXPECT_EQ(a.LeftY, b.LeftY);
        EXPECT_EQ(a.RightX, b.RightX);
        EXPECT_EQ(a.RightY, b.RightY);
        // Both ways must agree on validity too, not only on coordinates.
        EXPECT_EQ(a.GeometryInvalid, b.GeometryInvalid);
        EXPECT_EQ(form->StartButton->isEnabled(), bySliders.StartButton->isEnabled());
        EXPECT_EQ(Shown(), SheetImage(bySliders.Sheet()));

        form->StartButton->click();
        // The traced picture from the dragged window must equal a headless trace of the
        // slider-moved scene.
        EXPECT_EQ(Shown(), HeadlessPicture(b)) << "the picture after Start";
    }
}

TEST_F(SheetDragTest, TheFirstMovementTakesHoldAndAPressAloneChangesNothing)
{
    form->StartButton->click();
    const QImage traced = Shown();
    const uint64_t clears = form->Sheet().Clears();
    const QPoint grip = CentreOf(form->Scene(), false);
    // An empty path: press and release on the spot with no movement.
    MouseDrag(*form, grip, {});
    EXPECT_EQ(form->Sheet().Clears(), clears);
    EXPECT_EQ(Shown(), traced);
    EXPECT_FALSE(form->Paths().Empty());

    // Beyond the reach of the mirror place x = 100, which would hold it.
    MouseDrag(*form, grip, {grip + QPoint(5, 0)});
    // The sheet's clear counter grows once the drag takes hold.
    EXPECT_GT(form->Sheet().Clears(), clears) << "taking hold clears the picture";
    EXPECT_TRUE(form->Paths().Empty());
    // The right plate's slider reads its scene x directly: 100 + 5.
    EXPECT_EQ(form->RightXSlider->value(), 105);
}

TEST_F(SheetDragTest, StaysWithinTheSlidersRanges)
{
    const QPoint grip = CentreOf(form->Scene(), false);
    // Far beyond both limits: each slider stops at its end of the range.
    MouseDrag(*form, grip, {grip + QPoint(900, -900)});
    EXPECT_EQ(form->RightXSlider->value(), 200);
    // The vertical slider runs opposite to scene y, so -137 on the slider is y = 137.
    EXPECT_EQ(form->RightYSlider->value(), -137);
    EXPECT_EQ(form->Scene().RightX, 200);
    EXPECT_EQ(form->Scene().RightY, 137);

    // A sphere is used on the left; its vertical reach (300) is larger than the plate's 137.
    MakeSpheres(*form, true, false);
    const QPoint left = CentreOf(form->Scene(), true);
    MouseDrag(*form, left, {left + QPoint(-900, 900)});
    EXPECT_EQ(form->LeftXSlider->value(), 0);
    EXPECT_EQ(form->LeftYSlider->value(), 300);
    // The left horizontal slider is offset by 200 from scene x: slider 0 is x = -200.
    EXPECT_EQ(form->Scene().LeftX, -200);
    EXPECT_EQ(form->Scene().LeftY, -300);
}

TEST_F(SheetDragTest, FastFlicksAndAReleaseOutsideTheWindowEndWhereThePointerIs)
{
    const QPoint grip = CentreOf(form->Scene(), false);
    QWidget* sheet = form->SheetWidget;
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip));
    // Two large jumps with no steps between: +95, then to -140 across and 130 down.
    QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(95, 0)));
    QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(-140, 130)));
    // 100 - 140 = -40, clamped to the slider's minimum of 0.
    EXPECT_EQ(form->RightXSlider->value(), 0);
    EXPECT_EQ(form->RightYSlider->value(), 130);
    // Let go far below and left of the window: the last position, clamped.
    const QPoint outside(-4000, 5000);
    // Given in widget coordinates directly, far outside the sheet.
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, outside);
    EXPECT_EQ(form->RightXSlider->value(), 0);
    // The row far below clamps the vertical slider to its maximum of 137.
    EXPECT_EQ(form->RightYSlider->value(), 137);
    // After the release nothing is held any more.
    EXPECT_FALSE(RoomsOf(*form).Drag->Held().has_value());
    // A later move without the button moves nothing.
    Hover(*form, grip);
    EXPECT_EQ(form->RightXSlider->value(), 0);
}

TEST_F(SheetDragTest, InvalidGeometryDuringADragDisablesStart)
{
    form->LeftXSlider->setValue(195);  // the left plate at x = -5
    const QPoint grip = CentreOf(form->Scene(), false);
    QWidget* sheet = form->SheetWidget;
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip));
    // Right plate at x = 20: still far enough from the left one at -5.
    QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(-80, 0)));
    EXPECT_TRUE(form->StartButton->isEnabled());
    // The right plate at x = 0, five pixels from the left one.
    QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(-100, 0)));
    EXPECT_EQ(form->Scene().RightX, 0);
    EXPECT_TRUE(form->Scene().GeometryInvalid);
    // Invalid geometry disables Start straight away, in the middle of the drag.
    EXPECT_FALSE(form->StartButton->isEnabled());
    QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(-50, 0)));
    // At x = 50 the plates are apart again, and Start comes back.
    EXPECT_TRUE(form->StartButton->isEnabled());
    // x = 1 lies beyond the reach of the mirror place x = 5.
    QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(-99, 0)));
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip + QPoint(-99, 0)));
    // No snap to the mirror place 5 from x = 1, which is four away; the plate stays too close and
    // Start stays off.
    EXPECT_EQ(form->Scene().RightX, 1);
    EXPECT_TRUE(form->Scene().GeometryInvalid);
    EXPECT_FALSE(form->StartButton->isEnabled());
}

TEST_F(SheetDragTest, DuringARunTheMovedElectrodeBendsTheRunningLine)
{
    std::vector<int> seenDuringRun;
    // The drag is made from within the run's event handling, at its third line.
    DuringRun(3, [&] {
        const QPoint grip = CentreOf(form->Scene(), false);
        MouseDrag(*form, grip, {grip + QPoint(-30, 40)});
        // Records whether the run was still going and where the right plate went: 30 left to x =
        // 70, 40 rows down to y = -40.
        seenDuringRun = {form->Running() ? 1 : 0, form->Scene().RightX, form->Scene().RightY};
    });
    form->StartButton->click();
    ASSERT_EQ(seenDuringRun.size(), 3u) << "the drag never happened";
    EXPECT_EQ(seenDuringRun, (std::vector<int>{1, 70, -40}));
    EXPECT_FALSE(form->Scene().AbortRun) << "a drag does not end the run";
    EXPECT_EQ(form->Scene().LineIndex, form->Scene().LineCount);
    // The drag cleared the sheet, but the lines traced after it still leave paths.
    EXPECT_FALSE(form->Paths().Empty()) << "the lines after the drag are on the cleared sheet";
}

TEST_F(SheetDragTest, DuringSlowMotionTheRunGoesOnAtItsPace)
{
    RoomsOf(*form).Physics->SetSlowMotionOn(true);
    // Slow motion is on, so the drag happens while a line is still being traced at that pace.
    RoomsOf(*form).Physics->SetSlowMotionSpeed(30000);
    bool dragged = false;
    DuringRun(1, [&] {
        const QPoint grip = CentreOf(form->Scene(), true);
        MouseDrag(*form, grip, {grip + QPoint(0, -25)});
        // 25 rows up from the middle is y = 25; this counts only if the run was still going.
        dragged = form->Running() && form->Scene().LeftY == 25;
    });
    form->StartButton->click();
    EXPECT_TRUE(dragged);
    EXPECT_FALSE(form->Scene().AbortRun);
    EXPECT_EQ(form->Scene().LineIndex, form->Scene().LineCount);
}

TEST_F(SheetDragTest, WithTheProbeOnAPressOnAnElectrodeDragsAndElsewhereProbes)
{
    RoomsOf(*form).Physics->SetProbeOn(true);
    const QPoint grip = CentreOf(form->Scene(), false);
    // With the probe on, a press on the electrode still drags it: 100 + 20.
    MouseDrag(*form, grip, {grip + QPoint(20, 0)});
    EXPECT_EQ(form->RightXSlider->value(), 120);
    // Away from both electrodes the pointer probes and drags nothing.
    MouseDrag(*form, QPoint(340, 200), {QPoint(360, 220)});
    EXPECT_EQ(form->RightXSlider->value(), 120);
    EXPECT_EQ(form->LeftXSlider->value(), 100);
    EXPECT_EQ(RoomsOf(*form).Physics->Probe().Point(), QPoint(360, 220));
    // Ctrl+click on an electrode still pins the probe's point.
    QTest::mouseClick(form->SheetWidget, Qt::LeftButton, Qt::ControlModifier,
                      ViewPointOf(*form, CentreOf(form->Scene(), true)));
    EXPECT_TRUE(RoomsOf(*form).Physics->Probe().HasPin());
    EXPECT_EQ(form->LeftXSlider->value(), 100);
    // Switched off again, the sheet still shows the hand over an electrode.
    RoomsOf(*form).Physics->SetProbeOn(false);
    // Mouse tracking stays on so the hover cursor keeps working without the probe.
    EXPECT_TRUE(form->SheetWidget->hasMouseTracking());
}

TEST_F(SheetDragTest, NothingIsDraggedWhileTheIntroIsUp)
{
    // The intro panel is up again, and the sheet must ignore the pointer.
    form->InfoButton->click();  // Info
    ASSERT_TRUE(form->IntroPanel->isVisible());
    const QPoint grip = CentreOf(form->Scene(), false);
    Hover(*form, grip);
    EXPECT_NE(form->SheetWidget->cursor().shape(), Qt::OpenHandCursor);
    MouseDrag(*form, grip, {grip + QPoint(40, 40)});
    EXPECT_EQ(form->RightXSlider->value(), 100);
    EXPECT_EQ(form->RightYSlider->value(), 0);
    // The press did not take hold of anything.
    EXPECT_FALSE(RoomsOf(*form).Drag->Held().has_value());
}

TEST_F(SheetDragTest, TheHandOpensOverAnElectrodeAndClosesWhileDragging)
{
    const QPoint grip = CentreOf(form->Scene(), false);
    // Open sheet away from both electrodes.
    Hover(*form, QPoint(340, 340));
    EXPECT_NE(form->SheetWidget->cursor().shape(), Qt::OpenHandCursor);
    // A few pixels beside the plate's box still take it.
    Hover(*form, QPoint(444 + TSheetDrag::MouseMargin, 300));
    // The right plate's box ends at column 444; exactly MouseMargin beyond it still counts, one
    // more pixel does not.
    EXPECT_EQ(form->SheetWidget->cursor().shape(), Qt::OpenHandCursor);
    Hover(*form, QPoint(444 + TSheetDrag::MouseMargin + 1, 300));
    EXPECT_NE(form->SheetWidget->cursor().shape(), Qt::OpenHandCursor);
    QTest::mousePress(form->SheetWidget, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip));
    EXPECT_EQ(form->SheetWidget->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(form->SheetWidget, ViewPointOf(*form, grip + QPoint(5, 5)));
    EXPECT_EQ(form->SheetWidget->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(form->SheetWidget, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip + QPoint(5, 5)));
    // After the release the pointer is still over the plate, so the hand opens again.
    EXPECT_EQ(form->SheetWidget->cursor().shape(), Qt::OpenHandCursor);
}

TEST_F(SheetDragTest, AScreenReaderHearsTheNewPositionOnceAtTheRelease)
{
    TAnnouncer* announcer = Announcer();
    ASSERT_NE(announcer, nullptr);
    const int before = announcer->Count();
    const QPoint grip = CentreOf(form->Scene(), false);
    QWidget* sheet = form->SheetWidget;
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip));
    // Thirty small steps, each would otherwise be a position change worth speaking.
    for (int i = 1; i <= 30; ++i) QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(i, -i)));
    EXPECT_EQ(announcer->Count(), before) << "nothing is spoken while dragging";
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip + QPoint(30, -30)));
    EXPECT_EQ(announcer->Count(), before + 1);
    // The position spoken is the final one: 30 right of 100, and 30 up from 0.
    EXPECT_EQ(announcer->LastText(), QStringLiteral("Elektrode rechts: x = 130, y = 30"));
    // Afterwards a slider moved from elsewhere is announced again.
    form->RightZeroButton->click();
    // A slider moved from a button counts as a separate announcement.
    EXPECT_EQ(announcer->Count(), before + 2);
}

TEST_F(SheetDragTest, AFingerDragsAsTheMouseDoes)
{
    TMainWindow byMouse;
    byMouse.show();
    byMouse.ContinueButton->click();
    // Fifty rows below the left electrode's centre, still inside its box.
    const QPoint grip = CentreOf(form->Scene(), true) + QPoint(-1, 50);
    const std::vector<QPoint> path{grip + QPoint(10, -10), grip + QPoint(35, -42)};
    // The same path is done by finger on the form and by mouse on the other window.
    TouchDrag(*form, grip, path);
    MouseDrag(byMouse, grip, path);
    // 100 + 35 across; 42 rows up gives slider -42.
    EXPECT_EQ(form->LeftXSlider->value(), 135);
    EXPECT_EQ(form->LeftYSlider->value(), -42);
    EXPECT_EQ(form->LeftXSlider->value(), byMouse.LeftXSlider->value());
    EXPECT_EQ(form->LeftYSlider->value(), byMouse.LeftYSlider->value());
    EXPECT_EQ(Shown(), SheetImage(byMouse.Sheet()));
    // Lifting the finger releases the hold just as a mouse release does.
    EXPECT_FALSE(RoomsOf(*form).Drag->Held().has_value());
    // A finger takes hold a little farther from a picture than the mouse:
    // ten pixels to the left of the plate's box (now from column 271), not
    // fourteen; the mouse not at ten.
    const QPoint ten(271 - 10, 300), fourteen(271 - 14, 300);
    // Ten pixels left of the box, outside the mouse's reach: nothing moves.
    MouseDrag(*form, ten, {ten + QPoint(-5, 0)});
    EXPECT_EQ(form->LeftXSlider->value(), 135) << "the mouse took hold ten pixels beside";
    TouchDrag(*form, fourteen, {fourteen + QPoint(-5, 0)});
    EXPECT_EQ(form->LeftXSlider->value(), 135) << "a finger took hold fourteen pixels beside";
    // Inside the finger's reach: taken hold of and moved 5 left, 135 to 130.
    TouchDrag(*form, ten, {ten + QPoint(-5, 0)});
    EXPECT_EQ(form->LeftXSlider->value(), 130) << "a finger did not take hold ten pixels beside";
}

// A drag with the mouse, Umschalt held or not; before the release, the
// guide lines shown are handed to during.
void DragWith(TMainWindow& form, Qt::KeyboardModifiers modifiers, QPoint from, QPoint to,
              const std::function<void()>& during)
{
    QWidget* sheet = form.SheetWidget;
    // Every event carries the same modifiers, so Umschalt is held from press to release; sendEvent
    // delivers each one right away.
    auto send = [&](QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF at(ViewPointOf(form, pixel));
        QMouseEvent event(type, at, sheet->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(sheet, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // A midpoint move first, so the drag takes hold before it reaches its end point.
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    // Called while the button is still down, when the guide is showing.
    during();
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

struct TSnapCase {
    const char* Name;
    bool LeftSphere;
    int OtherX, OtherY;    // the left electrode, placed by its sliders
    int Dx, Dy;            // the right one dragged from (100, 0) by Dx, Dy (y upwards)
    bool Shift;
    int X, Y;              // where it ends
    int GuideRow;          // sheet row of the height guide, -1: none
    bool GuideColumns;     // the mirror guide
};

// Snap reach is three: 3 above or below 0 snaps and 4 stays, and the mirror place of -80 is 80, so
// 83 snaps while 76 stays. The guide row is 340 - y (0 is row 340, 50 is 290, 70 is 270). Umschalt
// keeps 2 and 82 where the pointer left them.
const TSnapCase SnapCases[] = {
    {"near 0 snaps to 0", false, -100, 0, 7, 0, false, 107, 0, 340, false},
    {"3 above 0 snaps to 0", false, -100, 0, 9, 3, false, 109, 0, 340, false},
    {"4 above 0 stays", false, -100, 0, 9, 4, false, 109, 4, -1, false},
    {"3 below 0 snaps to 0", false, -100, 0, 9, -3, false, 109, 0, 340, false},
    {"near the other's height", false, -100, 50, 10, 52, false, 110, 50, 290, false},
    {"below the other's height", false, -100, 50, 10, 48, false, 110, 50, 290, false},
    {"mirror x", false, -80, 20, -18, -10, false, 80, -10, -1, true},
    {"4 beside the mirror x stays", false, -80, 20, -24, -10, false, 76, -10, -1, false},
    {"3 beside the mirror x snaps", false, -80, 20, -17, -10, false, 80, -10, -1, true},
    {"mirror x and the sphere's height", true, -60, 70, -38, 68, false, 60, 70, 270, true},
    {"Umschalt drags freely", false, -100, 0, 7, 2, true, 107, 2, -1, false},
    {"Umschalt, mirror x freely", false, -80, 20, -18, 21, true, 82, 21, -1, false},
};

TEST_F(SheetDragTest, DragsSnapToStraightPlacesAndUmschaltDragsFreely)
{
    for (const TSnapCase& c : SnapCases) {
        SCOPED_TRACE(c.Name);
        // Fresh form per case, then the left electrode is placed by its sliders.
        SetUp();
        if (c.LeftSphere) form->LeftSphereRadio->click();
        // Converts the case's scene coordinate into that slider's value.
        form->LeftXSlider->setValue(SliderForCoordinate(psLeftX, c.OtherX));
        form->LeftYSlider->setValue(SliderForCoordinate(psLeftY, c.OtherY));
        const QPoint grip = CentreOf(form->Scene(), false) + QPoint(1, -2);
        std::optional<TSnapGuide::TLines> guide;
        QImage view;
        // The vertical offset is negated because sheet rows grow downward while scene y grows
        // upward.
        DragWith(*form, c.Shift ? Qt::ShiftModifier : Qt::NoModifier, grip, grip + QPoint(c.Dx, -c.Dy), [&] {
            // The guide is captured before the release, as are the guide lines on the screen.
            guide = RoomsOf(*form).Drag->Guide().Lines();
            view = form->SheetWidget->grab().toImage();
        });
        const TScene& s = form->Scene();
        EXPECT_EQ(s.RightX, c.X);
        EXPECT_EQ(s.RightY, c.Y);
        EXPECT_EQ(s.LeftX, c.OtherX);
        EXPECT_EQ(s.LeftY, c.OtherY);
        ASSERT_TRUE(guide);
        EXPECT_EQ(guide->Row.value_or(-1), c.GuideRow);
        EXPECT_EQ(guide->Columns.has_value(), c.GuideColumns);
        if (c.GuideColumns) {
            // Scene x 0 is sheet column 340, so both columns are the two x values plus 340.
            EXPECT_EQ(*guide->Columns, std::make_pair(c.X + 340, c.OtherX + 340));
        }
        if (c.GuideRow >= 0) {
            // The line shows on the screen, left of both electrodes.
            const QRgb seen = view.pixel(static_cast<int>(20 * form->SheetWidget->ScaleX()), c.GuideRow);
            EXPECT_NE(QColor(seen), QColor(255, 255, 255)) << "no guide line on the screen";
        }
        // Gone at the release, and never in the sheet: the raster is the
        // scene's own drawing, and so is the clipboard's picture.
        EXPECT_FALSE(RoomsOf(*form).Drag->Guide().Shown());
        TSheet drawn;
        // The scene drawn on its own into a new sheet, to show the guide never reached the raster.
        DrawScene(s, drawn);
        EXPECT_EQ(Shown(), SheetImage(drawn));
        // With the guide gone the overlays add nothing to the sheet's image either.
        EXPECT_EQ(form->SheetWidget->WithOverlays(SheetImage(form->Sheet())), SheetImage(drawn));
    }
}

}  // namespace
}  // namespace brovantik
