// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window at a zoom: every control at the layout table's place
// times the zoom, the sheet at the screen's density, the pointer mapped back
// to the same sheet pixels, the pictures on the clipboard unchanged; the
// projector's keys, menu entries, fitting to the window and full screen.
#include <cmath>
#include <cstring>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTest>

#include "FieldProbe.h"
#include "FormFixture.h"
#include "PhysicsOverlays.h"
#include "Projector.h"
#include "SheetImage.h"
#include "SheetView.h"

namespace brovantik {
namespace {

class ZoomTest : public FormTest {
protected:
    // A screen on which every step fits, unless a test gives another.
    void SetUp() override
    {
        FormTest::SetUp();
        RoomsOf(*form).Projector->SetAvailableArea([] { return QSize(4000, 3000); });
    }

    struct TRow {
        const char* Name;
        QWidget* Control;
        int Parent;
        QRect Rect;
    };

    std::vector<TRow> Table() const
    {
        TMainWindow& f = *form;
        // The layout table: the control, the row of its parent (-1: the
        // window) and its place relative to that parent, in layout pixels.
        return {{"LeftStrip", f.LeftStrip, -1, {1, 0, 29, 722}},
                {"LeftYSlider", f.LeftYSlider, 0, {8, 24, 12, 641}},
                {"LeftZeroButton", f.LeftZeroButton, 0, {5, 680, 20, 25}},
                {"RightStrip", f.RightStrip, -1, {710, 0, 29, 722}},
                {"RightYSlider", f.RightYSlider, 3, {8, 24, 12, 641}},
                {"BottomStrip", f.BottomStrip, -1, {29, 680, 682, 42}},                  // 5
                {"LeftXSlider", f.LeftXSlider, 5, {112, 15, 225, 12}},
                {"RightXSlider", f.RightXSlider, 5, {344, 15, 225, 12}},
                {"ClipboardButton", f.ClipboardButton, -1, {617, 691, 75, 21}},
                {"ElectrodePanel", f.ElectrodePanel, -1, {738, 0, 282, 337}},
                {"LeftKindPanel", f.LeftKindPanel, 9, {24, 16, 105, 100}},                   // 10
                {"LeftKindLabel", f.LeftKindLabel, 10, {24, 8, 37, 16}},
                {"LeftPlateRadio", f.LeftPlateRadio, 10, {16, 40, 65, 17}},
                {"RightKindPanel", f.RightKindPanel, 9, {153, 16, 105, 100}},
                {"RightSphereRadio", f.RightSphereRadio, 13, {16, 64, 57, 17}},
                {"LeftPolarityPanel", f.LeftPolarityPanel, 9, {24, 115, 105, 100}},                  // 15
                {"LeftNeutralRadio", f.LeftNeutralRadio, 15, {16, 64, 65, 17}},
                {"LeftChargePanel", f.LeftChargePanel, 9, {24, 214, 105, 104}},
                {"LeftChargeSlider", f.LeftChargeSlider, 17, {8, 40, 89, 10}},
                {"LeftUnitsEdit", f.LeftUnitsEdit, 17, {35, 60, 35, 19}},
                {"LeftUnitsLabel", f.LeftUnitsLabel, 17, {10, 84, 84, 13}},                  // 20
                {"RunPanel", f.RunPanel, -1, {738, 336, 282, 386}},
                {"StartPanel", f.StartPanel, 21, {24, 18, 234, 119}},
                {"StartLabel", f.StartLabel, 22, {48, 8, 132, 16}},
                {"LeftOuterRadio", f.LeftOuterRadio, 22, {32, 88, 65, 17}},
                {"DisplayPanel", f.DisplayPanel, 21, {24, 134, 234, 115}},                 // 25
                {"DensityUpDown", f.DensityUpDown, 25, {112, 19, 65, 14}},
                {"DensityEdit", f.DensityEdit, 25, {184, 16, 33, 19}},
                {"BackgroundPanel", f.BackgroundPanel, 25, {8, 80, 217, 28}},
                {"DarkBackgroundRadio", f.DarkBackgroundRadio, 28, {184, 4, 28, 17}},
                {"StartButton", f.StartButton, 21, {24, 264, 234, 25}},                // 30
                {"AbortButton", f.AbortButton, 21, {24, 304, 113, 25}},
                {"EndButton", f.EndButton, 21, {145, 344, 113, 25}},
                {"IntroPanel", f.IntroPanel, -1, {0, 0, 1020, 722}},
                {"IntroPicture", f.IntroPicture, 33, {11, 72, 997, 542}},
                {"ContinueButton", f.ContinueButton, 33, {448, 648, 137, 28}},               // 35
                {"CreditLabel", f.CreditLabel, 33, {860, 693, 145, 16}},
                {"SheetWidget", f.SheetWidget, -1, {30, 0, 680, 680}},
                {"OptionsButton", f.OptionsButton, 5, {8, 10, 96, 22}}};
    }

    // The table's rectangle in window coordinates at zoom, every edge the
    // layout coordinate times the zoom, rounded half up.
    static int Times(int v, double zoom) { return static_cast<int>(std::floor(v * zoom + 0.5)); }
    QRect InWindow(const std::vector<TRow>& rows, std::size_t i, double zoom) const
    {
        QPoint origin;
        for (int p = rows[i].Parent; p >= 0; p = rows[static_cast<std::size_t>(p)].Parent)
            origin += rows[static_cast<std::size_t>(p)].Rect.topLeft();
        const QRect r = rows[i].Rect.translated(origin);
        return QRect(QPoint(Times(r.left(), zoom), Times(r.top(), zoom)),
                     QPoint(Times(r.left() + r.width(), zoom) - 1, Times(r.top() + r.height(), zoom) - 1));
    }
    // The same relative to the parent, as the control's geometry is given.
    QRect Expected(const std::vector<TRow>& rows, std::size_t i, double zoom) const
    {
        const QRect inWindow = InWindow(rows, i, zoom);
        if (rows[i].Parent < 0) return inWindow;
        return inWindow.translated(-InWindow(rows, static_cast<std::size_t>(rows[i].Parent), zoom).topLeft());
    }

    void ActivateWindow()
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    TProjector& Projector() { return *RoomsOf(*form).Projector; }
};

const double Steps[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

TEST_F(ZoomTest, EveryControlIsTheLayoutTableTimesTheZoomAtEveryStep)
{
    const auto rows = Table();
    for (double zoom : Steps) {
        form->SetZoom(zoom);
        EXPECT_EQ(form->Zoom(), zoom);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].Control->geometry(), Expected(rows, i, zoom)) << rows[i].Name << " at " << zoom;
        // Fonts grow with the layout: buttons 13, "Clipboard" and the
        // "Ladungseinheiten" labels 11, the window's own 11.
        EXPECT_EQ(form->StartButton->font().pixelSize(), Times(13, zoom)) << zoom;
        EXPECT_EQ(form->ClipboardButton->font().pixelSize(), Times(11, zoom)) << zoom;
        EXPECT_EQ(form->LeftUnitsLabel->font().pixelSize(), Times(11, zoom)) << zoom;
        EXPECT_EQ(form->LeftPositiveRadio->font().pixelSize(), Times(13, zoom)) << zoom;
        EXPECT_EQ(form->LeftUnitsEdit->font().pixelSize(), Times(11, zoom)) << zoom;
        // The bevels too, never thinner than one pixel.
        EXPECT_EQ(form->ElectrodePanel->lineWidth(), std::max(1, Times(1, zoom))) << zoom;
        // The sheet is 680 sheet pixels across at every zoom.
        EXPECT_EQ(form->SheetWidget->ScaleX(), form->SheetWidget->width() / 680.0);
    }
}

TEST_F(ZoomTest, BackAtOneHundredPercentTheWindowIsPixelForPixelAsBefore)
{
    PressWeiter();
    form->StartButton->click();
    QCoreApplication::processEvents();
    const QImage before = form->grab().toImage();
    const auto rows = Table();
    form->SetZoom(3.0);
    form->SetZoom(1.25);
    form->SetZoom(1.0);
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].Control->geometry(), rows[i].Rect) << rows[i].Name;
    EXPECT_TRUE(form->grab().toImage() == before);
}

// At a whole zoom every sheet pixel is a block of whole device pixels in
// its own colour.
TEST_F(ZoomTest, WholeZoomsShowEverySheetPixelAsASolidBlock)
{
    PressWeiter();
    form->StartButton->click();
    const QImage sheet = SheetImage(form->Sheet());
    for (int zoom : {2, 3}) {
        form->SetZoom(zoom);
        const QImage shown = form->SheetWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(680 * zoom, 680 * zoom));
        int mismatches = 0;
        for (int y = 0; y < 680; ++y)
            for (int x = 0; x < 680; ++x)
                for (int d = 0; d < zoom; ++d)
                    mismatches += shown.pixel(zoom * x + d, zoom * y) != sheet.pixel(x, y) ||
                                  shown.pixel(zoom * x, zoom * y + d) != sheet.pixel(x, y);
        EXPECT_EQ(mismatches, 0) << zoom;
    }
}

// At 125 %, 150 % and 175 % parallel one-pixel lines all look equally thick:
// each carries zoom view pixels of ink across, none one and its neighbour two.
TEST_F(ZoomTest, BetweenWholeZoomsParallelLinesAreEquallyThick)
{
    PressWeiter();
    TSheet& sheet = const_cast<TSheet&>(form->Sheet());
    for (int line = 0; line < 20; ++line)
        for (int row = 200; row < 260; ++row) sheet.PaintPixel(100 + 5 * line, row, 0x000000);
    form->ShowSheetChanges();
    for (double zoom : {1.25, 1.5, 1.75}) {
        form->SetZoom(zoom);
        const QImage shown = form->SheetWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int y = static_cast<int>(230 * zoom);
        for (int line = 0; line < 20; ++line) {
            const int centre = static_cast<int>((100 + 5 * line + 0.5) * zoom);
            double ink = 0;
            for (int x = centre - 3; x <= centre + 3; ++x) ink += (255 - qRed(shown.pixel(x, y))) / 255.0;
            EXPECT_NEAR(ink, zoom, 0.15) << "line " << line << " at " << zoom;
        }
    }
}

// The pointer maps back to the sheet pixel under it at every zoom: every
// view point from a pixel's left edge to just before its right edge.
TEST_F(ZoomTest, PointerPositionsMapToTheSheetPixelUnderThem)
{
    for (double zoom : Steps) {
        form->SetZoom(zoom);
        for (const QPoint pixel : {QPoint(0, 0), QPoint(1, 2), QPoint(340, 340), QPoint(239, 541), QPoint(679, 679)}) {
            const QPointF first(pixel.x() * zoom, pixel.y() * zoom);
            const QPointF last((pixel.x() + 1) * zoom - 0.01, (pixel.y() + 1) * zoom - 0.01);
            EXPECT_EQ(form->SheetWidget->SheetPixelAt(first), pixel) << zoom;
            EXPECT_EQ(form->SheetWidget->SheetPixelAt(last), pixel) << zoom;
            EXPECT_EQ(form->SheetWidget->SheetPixelAt(form->SheetWidget->ViewPointOf(pixel)), pixel) << zoom;
        }
    }
}

// The probe under the mouse at 175 % reads the values of the same sheet
// pixel as at 100 %; Strg+click pins it, the sheet menu pins where it opened.
TEST_F(ZoomTest, ProbeAndMenuAt175PercentHitTheSameSheetPixelsAsAt100)
{
    PressWeiter();
    TPhysicsOverlays& physics = *RoomsOf(*form).Physics;
    physics.SetProbeOn(true);
    auto moveTo = [this](QPoint view) {
        QMouseEvent move(QEvent::MouseMove, QPointF(view), form->SheetWidget->mapToGlobal(QPointF(view)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->SheetWidget, &move);
    };
    moveTo(QPoint(200, 300));
    ASSERT_EQ(physics.Probe().Point(), QPoint(200, 300));
    const QString atOneHundred = physics.Probe().Readout();

    form->SetZoom(1.75);
    moveTo(QPoint(350, 525));  // 200 x 1.75, 300 x 1.75
    EXPECT_EQ(physics.Probe().Point(), QPoint(200, 300));
    EXPECT_EQ(physics.Probe().Readout(), atOneHundred);
    moveTo(QPoint(351, 526));  // still inside the same sheet pixel
    EXPECT_EQ(physics.Probe().Point(), QPoint(200, 300));

    QTest::mouseClick(form->SheetWidget, Qt::LeftButton, Qt::ControlModifier, QPoint(175, 140));
    EXPECT_EQ(physics.Probe().PinnedPoint(), QPoint(100, 80));

    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(210, 140), form->SheetWidget->mapToGlobal(QPoint(210, 140)));
    QApplication::sendEvent(form->SheetWidget, &menu);
    physics.SheetMenu()->actions().at(5)->trigger();
    EXPECT_EQ(physics.Probe().PinnedPoint(), QPoint(120, 80));
    physics.SheetMenu()->hide();
}

// The zoom switched during a run: the new size at once, the run goes on,
// and its picture, on the sheet and on the clipboard, is the headless one.
TEST_F(ZoomTest, ZoomDuringARunKeepsThePictureAndTheClipboardStays680)
{
    PressWeiter();
    QSize sizeDuringRun;
    DuringRun(3, [&] {
        form->SetZoom(2.0);
        sizeDuringRun = form->SheetWidget->size();
    });
    form->StartButton->click();
    EXPECT_EQ(sizeDuringRun, QSize(1360, 1360));
    EXPECT_EQ(form->LastRunResult(), rrCompleted);
    const QImage expected = HeadlessPicture(TScene{});
    EXPECT_TRUE(SheetImage(form->Sheet()) == expected);
    for (double zoom : Steps) {
        form->SetZoom(zoom);
        form->ClipboardButton->click();
        const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(copied.size(), QSize(680, 680)) << zoom;
        EXPECT_TRUE(copied == expected) << zoom;
    }
}

// Strg+Plus (also Strg+= and the keypad's +), Strg+Minus and Strg+0 walk
// the steps, as in browsers; the Zoom menu shows the step.
TEST_F(ZoomTest, KeysStepTheZoomAndTheMenuShowsIt)
{
    PressWeiter();
    ActivateWindow();
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(form->Zoom(), 1.25);
    QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(form->Zoom(), 1.5);
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(form->Zoom(), 1.75);
    for (int i = 0; i < 6; ++i) QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(form->Zoom(), 3.0);
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form->Zoom(), 2.5);
    QAction* checked = nullptr;
    for (QAction* a : Projector().ZoomMenu()->actions())
        if (a->isChecked()) checked = a;
    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(checked->text(), QStringLiteral("250 %"));
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(form->Zoom(), 1.0);
    for (int i = 0; i < 3; ++i) QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form->Zoom(), 1.0);
}

// "An Bildschirm anpassen" follows the window: the whole layout fits and
// fills it; off, a resize moves nothing.
TEST_F(ZoomTest, FitToWindowFollowsResizesAndFillsTheWindow)
{
    PressWeiter();
    form->resize(1500, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Zoom(), 1.0);
    EXPECT_EQ(form->RunPanel->geometry(), QRect(738, 336, 282, 386));

    Projector().SetFitToWindow(true);
    for (const QSize window : {QSize(1500, 900), QSize(1920, 1050), QSize(3840, 2100), QSize(1200, 1600)}) {
        form->resize(window);
        QCoreApplication::processEvents();
        ASSERT_EQ(form->size(), window);
        const double zoom = std::min(window.width() / 1020.0, window.height() / 722.0);
        EXPECT_DOUBLE_EQ(form->Zoom(), zoom) << window.width();
        const QRect runPanel = form->RunPanel->geometry();
        const QRect bottomStrip = form->BottomStrip->geometry();
        EXPECT_LE(runPanel.right() + 1, window.width());
        EXPECT_LE(runPanel.bottom() + 1, window.height());
        EXPECT_LE(bottomStrip.bottom() + 1, window.height());
        // Either the height or the width is filled.
        EXPECT_TRUE(runPanel.bottom() + 1 >= 0.99 * window.height() || runPanel.right() + 1 >= 0.99 * window.width());
    }
    // A step chosen by hand ends fitting.
    Projector().ZoomTo(1.5);
    EXPECT_FALSE(Projector().FitToWindow());
    form->resize(1400, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Zoom(), 1.5);
}

TEST_F(ZoomTest, F11SwitchesFullScreenOnAndOff)
{
    PressWeiter();
    ActivateWindow();
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_TRUE(Projector().FullScreenAction()->isChecked());
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_FALSE(Projector().FullScreenAction()->isChecked());
}

// At 150 % and above the controls are large enough for a finger: the
// position sliders at least 18 device pixels wide, the radio buttons' dots
// and the sliders' arrows grown with the zoom.
TEST_F(ZoomTest, ControlsGrowForAFingerFrom150Percent)
{
    const int dot = form->LeftPositiveRadio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr,
                                                             form->LeftPositiveRadio);
    const int extent = form->LeftXSlider->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, form->LeftXSlider);
    for (double zoom : {1.5, 2.0, 3.0}) {
        form->SetZoom(zoom);
        const double ratio = form->devicePixelRatioF();
        for (QScrollBar* bar : {form->LeftXSlider, form->RightXSlider})
            EXPECT_GE(bar->height() * ratio, 18) << zoom;
        for (QScrollBar* bar : {form->LeftYSlider, form->RightYSlider})
            EXPECT_GE(bar->width() * ratio, 18) << zoom;
        EXPECT_EQ(form->LeftPositiveRadio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr,
                                                           form->LeftPositiveRadio),
                  Times(dot, zoom));
        EXPECT_EQ(form->LeftXSlider->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, form->LeftXSlider),
                  Times(extent, zoom));
        EXPECT_GE(form->AbortButton->height() * ratio, 37) << zoom;
    }
}

}  // namespace
}  // namespace brovantik
