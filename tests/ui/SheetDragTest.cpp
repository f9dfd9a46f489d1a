// SPDX-License-Identifier: GPL-3.0-or-later
// Taking hold of an electrode on the sheet: it moves as its sliders would.
#include <vector>

#include <QCursor>
#include <QScrollBar>

#include "Announcer.h"
#include "FieldProbe.h"
#include "FormFixture.h"
#include "PhysicsOverlays.h"
#include "SheetDrag.h"
#include "SheetPointer.h"

namespace brovantik {
namespace {

class SheetDragTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        PressWeiter();
    }
    static void MakeSpheres(TForm1& f, bool left, bool right)
    {
        if (left) f.RadioButton12->click();
        if (right) f.RadioButton14->click();
    }
    QImage Shown() const { return SheetImage(form->Sheet()); }
    TAnnouncer* Announcer() const
    {
        return dynamic_cast<TAnnouncer*>(form->findChild<QWidget*>(QStringLiteral("Announcer")));
    }
};

// Dx columns to the right, Dy rows down, from a point inside the picture
// a little off its centre.
struct TDragCase {
    const char* Name;
    bool Left;
    bool Sphere;
    int Dx;
    int Dy;
};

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
        SetUp();
        TForm1 bySliders;
        bySliders.show();
        bySliders.Button9->click();
        MakeSpheres(*form, c.Left && c.Sphere, !c.Left && c.Sphere);
        MakeSpheres(bySliders, c.Left && c.Sphere, !c.Left && c.Sphere);

        const QPoint centre = CentreOf(form->Scene(), c.Left);
        const QPoint grip = centre + QPoint(2, -3);
        MouseDrag(*form, grip, {grip + QPoint(c.Dx / 2, c.Dy / 3), grip + QPoint(c.Dx, c.Dy)});

        // Both initial positions are the sliders' middles: 100 across, 0 up and down.
        QScrollBar* horizontal = c.Left ? form->ScrollBar1 : form->ScrollBar2;
        QScrollBar* vertical = c.Left ? form->ScrollBar3 : form->ScrollBar4;
        EXPECT_EQ(horizontal->value(), 100 + c.Dx);
        EXPECT_EQ(vertical->value(), c.Dy);
        // The pixel taken stays under the pointer.
        EXPECT_EQ(CentreOf(form->Scene(), c.Left), centre + QPoint(c.Dx, c.Dy));

        // The same moves made on the sliders, taken hold of as by a click.
        QScrollBar* otherH = c.Left ? bySliders.ScrollBar1 : bySliders.ScrollBar2;
        QScrollBar* otherV = c.Left ? bySliders.ScrollBar3 : bySliders.ScrollBar4;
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
        EXPECT_EQ(a.GeometryInvalid, b.GeometryInvalid);
        EXPECT_EQ(form->Button1->isEnabled(), bySliders.Button1->isEnabled());
        EXPECT_EQ(Shown(), SheetImage(bySliders.Sheet()));

        form->Button1->click();
        EXPECT_EQ(Shown(), HeadlessPicture(b)) << "the picture after Start";
    }
}

TEST_F(SheetDragTest, TheFirstMovementTakesHoldAndAPressAloneChangesNothing)
{
    form->Button1->click();
    const QImage traced = Shown();
    const uint64_t clears = form->Sheet().Clears();
    const QPoint grip = CentreOf(form->Scene(), false);
    MouseDrag(*form, grip, {});
    EXPECT_EQ(form->Sheet().Clears(), clears);
    EXPECT_EQ(Shown(), traced);
    EXPECT_FALSE(form->Paths().Empty());

    MouseDrag(*form, grip, {grip + QPoint(1, 0)});
    EXPECT_GT(form->Sheet().Clears(), clears) << "taking hold clears the picture";
    EXPECT_TRUE(form->Paths().Empty());
    EXPECT_EQ(form->ScrollBar2->value(), 101);
}

TEST_F(SheetDragTest, StaysWithinTheSlidersRanges)
{
    const QPoint grip = CentreOf(form->Scene(), false);
    MouseDrag(*form, grip, {grip + QPoint(900, -900)});
    EXPECT_EQ(form->ScrollBar2->value(), 200);
    EXPECT_EQ(form->ScrollBar4->value(), -137);
    EXPECT_EQ(form->Scene().RightX, 200);
    EXPECT_EQ(form->Scene().RightY, 137);

    MakeSpheres(*form, true, false);
    const QPoint left = CentreOf(form->Scene(), true);
    MouseDrag(*form, left, {left + QPoint(-900, 900)});
    EXPECT_EQ(form->ScrollBar1->value(), 0);
    EXPECT_EQ(form->ScrollBar3->value(), 300);
    EXPECT_EQ(form->Scene().LeftX, -200);
    EXPECT_EQ(form->Scene().LeftY, -300);
}

TEST_F(SheetDragTest, FastFlicksAndAReleaseOutsideTheWindowEndWhereThePointerIs)
{
    const QPoint grip = CentreOf(form->Scene(), false);
    QWidget* sheet = form->PaintBox1;
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip));
    QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(95, 0)));
    QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(-140, 130)));
    EXPECT_EQ(form->ScrollBar2->value(), 0);
    EXPECT_EQ(form->ScrollBar4->value(), 130);
    // Let go far below and left of the window: the last position, clamped.
    const QPoint outside(-4000, 5000);
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, outside);
    EXPECT_EQ(form->ScrollBar2->value(), 0);
    EXPECT_EQ(form->ScrollBar4->value(), 137);
    EXPECT_FALSE(RoomsOf(*form).Drag->Held().has_value());
    // A later move without the button moves nothing.
    Hover(*form, grip);
    EXPECT_EQ(form->ScrollBar2->value(), 0);
}

TEST_F(SheetDragTest, InvalidGeometryDuringADragDisablesStart)
{
    form->ScrollBar1->setValue(195);  // the left plate at x = -5
    const QPoint grip = CentreOf(form->Scene(), false);
    QWidget* sheet = form->PaintBox1;
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip));
    QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(-80, 0)));
    EXPECT_TRUE(form->Button1->isEnabled());
    // The right plate at x = 0, five pixels from the left one.
    QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(-100, 0)));
    EXPECT_EQ(form->Scene().RightX, 0);
    EXPECT_TRUE(form->Scene().GeometryInvalid);
    EXPECT_FALSE(form->Button1->isEnabled());
    QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(-50, 0)));
    EXPECT_TRUE(form->Button1->isEnabled());
    QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(-97, 0)));
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip + QPoint(-97, 0)));
    EXPECT_EQ(form->Scene().RightX, 3);
    EXPECT_TRUE(form->Scene().GeometryInvalid);
    EXPECT_FALSE(form->Button1->isEnabled());
}

TEST_F(SheetDragTest, DuringARunTheMovedElectrodeBendsTheRunningLine)
{
    std::vector<int> seenDuringRun;
    DuringRun(3, [&] {
        const QPoint grip = CentreOf(form->Scene(), false);
        MouseDrag(*form, grip, {grip + QPoint(-30, 40)});
        seenDuringRun = {form->Running() ? 1 : 0, form->Scene().RightX, form->Scene().RightY};
    });
    form->Button1->click();
    ASSERT_EQ(seenDuringRun.size(), 3u) << "the drag never happened";
    EXPECT_EQ(seenDuringRun, (std::vector<int>{1, 70, -40}));
    EXPECT_FALSE(form->Scene().AbortRun) << "a drag does not end the run";
    EXPECT_EQ(form->Scene().LineIndex, form->Scene().LineCount);
    EXPECT_FALSE(form->Paths().Empty()) << "the lines after the drag are on the cleared sheet";
}

TEST_F(SheetDragTest, DuringSlowMotionTheRunGoesOnAtItsPace)
{
    RoomsOf(*form).Physics->SetSlowMotionOn(true);
    RoomsOf(*form).Physics->SetSlowMotionSpeed(30000);
    bool dragged = false;
    DuringRun(1, [&] {
        const QPoint grip = CentreOf(form->Scene(), true);
        MouseDrag(*form, grip, {grip + QPoint(0, -25)});
        dragged = form->Running() && form->Scene().LeftY == 25;
    });
    form->Button1->click();
    EXPECT_TRUE(dragged);
    EXPECT_FALSE(form->Scene().AbortRun);
    EXPECT_EQ(form->Scene().LineIndex, form->Scene().LineCount);
}

TEST_F(SheetDragTest, WithTheProbeOnAPressOnAnElectrodeDragsAndElsewhereProbes)
{
    RoomsOf(*form).Physics->SetProbeOn(true);
    const QPoint grip = CentreOf(form->Scene(), false);
    MouseDrag(*form, grip, {grip + QPoint(20, 0)});
    EXPECT_EQ(form->ScrollBar2->value(), 120);
    // Away from both electrodes the pointer probes and drags nothing.
    MouseDrag(*form, QPoint(340, 200), {QPoint(360, 220)});
    EXPECT_EQ(form->ScrollBar2->value(), 120);
    EXPECT_EQ(form->ScrollBar1->value(), 100);
    EXPECT_EQ(RoomsOf(*form).Physics->Probe().Point(), QPoint(360, 220));
    // Ctrl+click on an electrode still pins the probe's point.
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, Qt::ControlModifier,
                      ViewPointOf(*form, CentreOf(form->Scene(), true)));
    EXPECT_TRUE(RoomsOf(*form).Physics->Probe().HasPin());
    EXPECT_EQ(form->ScrollBar1->value(), 100);
    // Switched off again, the sheet still shows the hand over an electrode.
    RoomsOf(*form).Physics->SetProbeOn(false);
    EXPECT_TRUE(form->PaintBox1->hasMouseTracking());
}

TEST_F(SheetDragTest, NothingIsDraggedWhileTheIntroIsUp)
{
    form->Button5->click();  // Info
    ASSERT_TRUE(form->Panel11->isVisible());
    const QPoint grip = CentreOf(form->Scene(), false);
    Hover(*form, grip);
    EXPECT_NE(form->PaintBox1->cursor().shape(), Qt::OpenHandCursor);
    MouseDrag(*form, grip, {grip + QPoint(40, 40)});
    EXPECT_EQ(form->ScrollBar2->value(), 100);
    EXPECT_EQ(form->ScrollBar4->value(), 0);
    EXPECT_FALSE(RoomsOf(*form).Drag->Held().has_value());
}

TEST_F(SheetDragTest, TheHandOpensOverAnElectrodeAndClosesWhileDragging)
{
    const QPoint grip = CentreOf(form->Scene(), false);
    Hover(*form, QPoint(340, 340));
    EXPECT_NE(form->PaintBox1->cursor().shape(), Qt::OpenHandCursor);
    // A few pixels beside the plate's box still take it.
    Hover(*form, QPoint(444 + TSheetDrag::MouseMargin, 300));
    EXPECT_EQ(form->PaintBox1->cursor().shape(), Qt::OpenHandCursor);
    Hover(*form, QPoint(444 + TSheetDrag::MouseMargin + 1, 300));
    EXPECT_NE(form->PaintBox1->cursor().shape(), Qt::OpenHandCursor);
    QTest::mousePress(form->PaintBox1, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip));
    EXPECT_EQ(form->PaintBox1->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(form->PaintBox1, ViewPointOf(*form, grip + QPoint(5, 5)));
    EXPECT_EQ(form->PaintBox1->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip + QPoint(5, 5)));
    EXPECT_EQ(form->PaintBox1->cursor().shape(), Qt::OpenHandCursor);
}

TEST_F(SheetDragTest, AScreenReaderHearsTheNewPositionOnceAtTheRelease)
{
    TAnnouncer* announcer = Announcer();
    ASSERT_NE(announcer, nullptr);
    const int before = announcer->Count();
    const QPoint grip = CentreOf(form->Scene(), false);
    QWidget* sheet = form->PaintBox1;
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip));
    for (int i = 1; i <= 30; ++i) QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(i, -i)));
    EXPECT_EQ(announcer->Count(), before) << "nothing is spoken while dragging";
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip + QPoint(30, -30)));
    EXPECT_EQ(announcer->Count(), before + 1);
    EXPECT_EQ(announcer->LastText(), QStringLiteral("Elektrode rechts: x = 130, y = 30"));
    // Afterwards a slider moved from elsewhere is announced again.
    form->Button7->click();
    EXPECT_EQ(announcer->Count(), before + 2);
}

TEST_F(SheetDragTest, AFingerDragsAsTheMouseDoes)
{
    TForm1 byMouse;
    byMouse.show();
    byMouse.Button9->click();
    const QPoint grip = CentreOf(form->Scene(), true) + QPoint(-1, 50);
    const std::vector<QPoint> path{grip + QPoint(10, -10), grip + QPoint(35, -42)};
    TouchDrag(*form, grip, path);
    MouseDrag(byMouse, grip, path);
    EXPECT_EQ(form->ScrollBar1->value(), 135);
    EXPECT_EQ(form->ScrollBar3->value(), -42);
    EXPECT_EQ(form->ScrollBar1->value(), byMouse.ScrollBar1->value());
    EXPECT_EQ(form->ScrollBar3->value(), byMouse.ScrollBar3->value());
    EXPECT_EQ(Shown(), SheetImage(byMouse.Sheet()));
    EXPECT_FALSE(RoomsOf(*form).Drag->Held().has_value());
    // A finger takes hold a little farther from a picture than the mouse.
    const QPoint beside(236 + 35 - TSheetDrag::TouchMargin, 300);
    TouchDrag(*form, beside, {beside + QPoint(-5, 0)});
    EXPECT_EQ(form->ScrollBar1->value(), 130);
}

}  // namespace
}  // namespace brovantik
