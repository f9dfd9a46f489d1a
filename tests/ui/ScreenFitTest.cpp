// SPDX-License-Identifier: GPL-3.0-or-later
// No control ever off the screen: a zoom step is offered only where the
// whole window fits the screen's available area, Strg+Plus stops at the
// largest such step, and a screen change falls back to it. Fitted to the
// window and in full screen the layout stands in the middle, on the
// window's own colour.
#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "FormFixture.h"
#include "Projector.h"
#include "SheetView.h"
#include "ZoomSteps.h"

namespace brovantik {
namespace {

QAction* StepAction(TProjector& projector, double step)
{
    for (QAction* a : projector.ZoomMenu()->actions())
        if (a->isCheckable() && a->data().toDouble() == step) return a;
    return nullptr;
}

// Every shown control of the window lies inside area (window coordinates
// of a window at the area's top left corner).
void ExpectEveryControlInside(const TMainWindow& form, const QRect& area, const char* where)
{
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&form) || w->isWindow() || w->size().isEmpty()) continue;
        const QRect inWindow(w->mapTo(&form, QPoint(0, 0)), w->size());
        EXPECT_TRUE(area.contains(inWindow)) << where << ": " << qPrintable(w->objectName()) << " "
                                             << qPrintable(w->metaObject()->className()) << " at " << inWindow.x()
                                             << "," << inWindow.y() << " " << inWindow.width() << "x"
                                             << inWindow.height();
    }
}

struct TScreenCase {
    QSize Screen;
    double Largest;  // the largest step whose window fits it
};

const TScreenCase Screens[] = {
    {{1280, 800}, 1.0}, {{1366, 768}, 1.0}, {{1920, 1080}, 1.25}, {{2560, 1440}, 1.75}, {{3840, 2160}, 2.5},
};

class ScreenFitTest : public FormTest {
protected:
    TProjector& Projector() { return *RoomsOf(*form).Projector; }
    void OnScreen(QSize area)
    {
        screen_ = area;
        Projector().SetAvailableArea([this] { return screen_; });
        // Opened maximised there.
        form->resize(area);
        QCoreApplication::processEvents();
    }
    QSize screen_;
};

TEST_F(ScreenFitTest, EveryControlIsOnTheScreenAtEveryOfferedStepAndTheOthersAreGreyed)
{
    PressWeiter();
    for (const TScreenCase& c : Screens) {
        const std::string name = std::to_string(c.Screen.width()) + "x" + std::to_string(c.Screen.height());
        SCOPED_TRACE(name);
        Projector().ZoomTo(1.0);
        OnScreen(c.Screen);
        emit Projector().ZoomMenu()->aboutToShow();
        double largest = 0;
        for (double step : ZoomSteps) {
            QAction* action = StepAction(Projector(), step);
            ASSERT_NE(action, nullptr);
            const QSize window = TMainWindow::LayoutSizeAt(step);
            const bool fits = window.width() <= c.Screen.width() && window.height() <= c.Screen.height();
            EXPECT_EQ(action->isEnabled(), fits || step == 1.0) << step;
            if (!action->isEnabled()) continue;
            largest = step;
            action->trigger();
            EXPECT_EQ(form->Zoom(), step);
            ExpectEveryControlInside(*form, QRect(QPoint(0, 0), c.Screen), (name + " " + std::to_string(step)).c_str());
        }
        EXPECT_EQ(largest, c.Largest);

        // Strg+Plus stops at the largest step that fits; a step asked for
        // by name goes no further either.
        Projector().ZoomTo(1.0);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        for (int i = 0; i < 8; ++i) QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(form->Zoom(), c.Largest);
        Projector().ZoomTo(3.0);
        EXPECT_EQ(form->Zoom(), c.Largest);
        ExpectEveryControlInside(*form, QRect(QPoint(0, 0), c.Screen), name.c_str());
    }
}

// The resolution changed while zoomed: the zoom falls back to the largest
// step that fits the new screen.
TEST_F(ScreenFitTest, AScreenChangeFallsBackToTheLargestStepThatFits)
{
    PressWeiter();
    OnScreen({3840, 2160});
    Projector().ZoomTo(2.5);
    ASSERT_EQ(form->Zoom(), 2.5);
    screen_ = QSize(1920, 1080);
    // As the screen reports its new size.
    emit form->screen()->availableGeometryChanged(QRect(QPoint(0, 0), screen_));
    EXPECT_EQ(form->Zoom(), 1.25);
    EXPECT_FALSE(StepAction(Projector(), 1.5)->isEnabled());
    EXPECT_TRUE(StepAction(Projector(), 1.25)->isEnabled());
    form->resize(screen_);
    ExpectEveryControlInside(*form, QRect(QPoint(0, 0), screen_), "after the change");
    // A larger screen offers more again, and moves nothing by itself.
    screen_ = QSize(3840, 2160);
    emit form->screen()->availableGeometryChanged(QRect(QPoint(0, 0), screen_));
    EXPECT_EQ(form->Zoom(), 1.25);
    EXPECT_TRUE(StepAction(Projector(), 2.5)->isEnabled());
}

// Fitted to the window, the layout fills one direction and is centred in
// the other; at 100 % in a normal window it stays in the corner.
TEST_F(ScreenFitTest, FittedTheLayoutIsCentredAndAtOneHundredPercentNothingMoves)
{
    PressWeiter();
    OnScreen({4000, 3000});
    form->resize(1800, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->RunPanel->geometry(), QRect(738, 336, 282, 386)) << "nothing moves at 100 %";
    EXPECT_EQ(form->SheetWidget->geometry().topLeft(), QPoint(30, 0));

    Projector().SetFitToWindow(true);
    for (const QSize window : {QSize(1920, 1050), QSize(1500, 1400), QSize(3840, 2100)}) {
        form->resize(window);
        QCoreApplication::processEvents();
        const int left = form->LeftStrip->geometry().left() - 1;  // the strip stands at x = 1
        const int right = window.width() - (form->ElectrodePanel->geometry().right() + 1);
        const int top = form->ElectrodePanel->geometry().top();
        const int bottom = window.height() - (form->RunPanel->geometry().bottom() + 1);
        EXPECT_LE(std::abs(left - right), 1) << window.width() << ": " << left << " / " << right;
        EXPECT_LE(std::abs(top - bottom), 1) << window.height() << ": " << top << " / " << bottom;
        EXPECT_TRUE(std::min(left, right) <= 1 || std::min(top, bottom) <= 1) << "one direction is filled";
    }
    Projector().SetFitToWindow(false);
    Projector().ZoomTo(1.0);
    EXPECT_EQ(form->RunPanel->geometry(), QRect(738, 336, 282, 386));
}

}  // namespace

// On two real screens of the platform (3840 x 2160, and 1920 x 1080 to its
// right), as ui_two_screens starts the tests; elsewhere they do not run.
class TwoScreensTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        for (QScreen* s : QGuiApplication::screens()) {
            if (s->geometry().size() == QSize(3840, 2160)) uhd = s;
            if (s->geometry().size() == QSize(1920, 1080)) fullHd = s;
        }
        ASSERT_TRUE(uhd && fullHd) << "needs the two screens of tests/ui/screens/two-screens.json";
        PressWeiter();
    }
    void MoveTo(QScreen* screen)
    {
        form->showNormal();
        form->move(screen->geometry().topLeft() + QPoint(10, 10));
        QCoreApplication::processEvents();
        ASSERT_EQ(form->screen(), screen);
    }
    QScreen* uhd = nullptr;
    QScreen* fullHd = nullptr;
};

TEST_F(TwoScreensTest, OnTwoScreensTheWindowMovedToASmallerScreenFallsBack)
{
    MoveTo(uhd);
    RoomsOf(*form).Projector->ZoomTo(2.5);
    ASSERT_EQ(form->Zoom(), 2.5);
    MoveTo(fullHd);
    EXPECT_EQ(form->Zoom(), 1.25);
    EXPECT_FALSE(StepAction(*RoomsOf(*form).Projector, 1.5)->isEnabled());
    form->showMaximized();
    form->resize(fullHd->availableGeometry().size());
    QCoreApplication::processEvents();
    ExpectEveryControlInside(*form, QRect(QPoint(0, 0), fullHd->availableGeometry().size()), "full HD");
}

TEST_F(TwoScreensTest, OnTwoScreensFullScreenCentresTheLayoutOnTheWindowColour)
{
    for (QScreen* screen : {fullHd, uhd}) {
        SCOPED_TRACE(screen->geometry().width());
        MoveTo(screen);
        RoomsOf(*form).Projector->SetFullScreen(true);
        QCoreApplication::processEvents();
        ASSERT_EQ(form->size(), screen->geometry().size());
        const int left = form->LeftStrip->geometry().left() - 1;
        const int right = form->width() - (form->ElectrodePanel->geometry().right() + 1);
        EXPECT_GT(left, 100);
        EXPECT_LE(std::abs(left - right), 1) << left << " / " << right;
        const int top = form->ElectrodePanel->geometry().top();
        const int bottom = form->height() - (form->RunPanel->geometry().bottom() + 1);
        EXPECT_LE(std::abs(top - bottom), 1) << top << " / " << bottom;
        // The margins show the window's own colour.
        const QImage shot = form->grab().toImage();
        EXPECT_EQ(QColor(shot.pixel(left / 2, form->height() / 2)), QColor(75, 75, 75));
        EXPECT_EQ(QColor(shot.pixel(form->width() - right / 2, form->height() / 2)), QColor(75, 75, 75));
        RoomsOf(*form).Projector->SetFullScreen(false);
        QCoreApplication::processEvents();
        EXPECT_EQ(form->RunPanel->geometry(), QRect(738, 336, 282, 386)) << "back in a window, back in the corner";
    }
}

}  // namespace brovantik
