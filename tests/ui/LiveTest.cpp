// SPDX-License-Identifier: GPL-3.0-or-later
// Live-Feldlinien: a preview over the sheet while the scene changes, then
// the exact run by itself.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include "FormFixture.h"
#include "LiveFieldLines.h"
#include "PhysicsOverlays.h"
#include "SheetDrag.h"
#include "SheetPointer.h"
#include "TestClock.h"

namespace brovantik {
namespace {

// The pause after the last key or slider step before the exact run.
constexpr auto Rest = std::chrono::milliseconds(200);

// Pixels of an image that are not transparent.
int OpaquePixels(const QImage& image)
{
    int count = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            if (qAlpha(image.pixel(column, row)) != 0) ++count;
    return count;
}

class LiveTest : public IntroDismissedTest {
protected:
    TLiveFieldLines& Live() { return *RoomsOf(*form).Live; }
    QImage Shown() const { return SheetImage(form->Sheet()); }
    // The change comes to rest; then until the exact run the live mode
    // started has ended.
    bool WaitForExactRun()
    {
        runs_ = 0;
        form->Hooks.RunEnded.push_back([this](TRunResult) { ++runs_; });
        clock_.Advance(Rest);
        return QTest::qWaitFor([this] { return runs_ > 0 && !form->Running(); }, 120000);
    }
    // Long past every rest, and what it would have started has run.
    void PassRests()
    {
        clock_.Advance(5 * Rest);
        QCoreApplication::processEvents();
    }
    // The renderer's picture of the window's scene.
    QImage RendererPicture()
    {
        const TScene& s = form->Scene();
        const QString out = dir_.filePath(QStringLiteral("exact.png"));
        QProcess renderer;
        renderer.start(QStringLiteral(BROVANTIK_RENDER),
                       {QStringLiteral("--left"), s.LeftKind == ekPlate ? QStringLiteral("plate") : QStringLiteral("sphere"),
                        QStringLiteral("--right"), s.RightKind == ekPlate ? QStringLiteral("plate") : QStringLiteral("sphere"),
                        QStringLiteral("--lx"), QString::number(s.LeftX), QStringLiteral("--rx"), QString::number(s.RightX),
                        QStringLiteral("--ly"), QString::number(s.LeftY), QStringLiteral("--ry"), QString::number(s.RightY),
                        QStringLiteral("--out"), out});
        EXPECT_TRUE(renderer.waitForFinished(120000));
        EXPECT_EQ(renderer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
        return QImage(out).convertToFormat(QImage::Format_RGB32);
    }

    // Time moves on only by the test's hand (and a microsecond a reading).
    TTestClock clock_;
    int runs_ = 0;
    QTemporaryDir dir_;
};

TEST_F(LiveTest, OffAtStartInBothMenusWithStrgI)
{
    EXPECT_FALSE(Live().On());
    QAction* action = Live().Action();
    EXPECT_EQ(action->text(), QStringLiteral("Live-Feldlinien"));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    const QList<QAction*> options = form->OptionsMenu->actions();
    const QList<QAction*> sheet = RoomsOf(*form).Physics->SheetMenu()->actions();
    ASSERT_TRUE(options.contains(action));
    ASSERT_TRUE(sheet.contains(action));
    EXPECT_EQ(options.indexOf(action), options.indexOf(RoomsOf(*form).Physics->SlowMotionAction()) + 1);
    EXPECT_EQ(sheet.indexOf(action), sheet.size() - 1);
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(Live().On());
    QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(Live().On());
}

TEST_F(LiveTest, AReleasedDragEndsInTheRenderersExactPicture)
{
    Live().SetOn(true);
    ASSERT_TRUE(WaitForExactRun());  // the initial scene, traced once it is on
    EXPECT_FALSE(Live().Overlay().Shown());

    bool previewDuringRun = false;
    int previewPixelsDuringRun = 0;
    form->Hooks.RunStarting.push_back([&] {
        previewDuringRun = Live().Overlay().Shown();
        previewPixelsDuringRun = OpaquePixels(Live().Overlay().Image());
    });
    const QPoint grip = CentreOf(form->Scene(), false);
    QWidget* sheet = form->SheetWidget;
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip));
    for (int i = 1; i <= 40; ++i) QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(-i, i / 2)));
    Live().WaitForPreview();
    EXPECT_TRUE(Live().Overlay().Shown());
    EXPECT_FALSE(form->Running()) << "no exact run while the pointer holds on";
    EXPECT_TRUE(form->Paths().Empty()) << "the preview never enters the sheet";
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip + QPoint(-40, 20)));
    ASSERT_TRUE(WaitForExactRun());
    EXPECT_TRUE(previewDuringRun) << "the preview stays while the exact run draws";
    EXPECT_GT(previewPixelsDuringRun, 1000);
    EXPECT_FALSE(Live().Overlay().Shown());
    EXPECT_EQ(form->Scene().RightX, 60);
    EXPECT_EQ(form->Scene().RightY, -20);
    EXPECT_EQ(Shown(), RendererPicture()) << "the exact picture of the new position";
}

TEST_F(LiveTest, EveryChangeShowsAPreviewAtOnceOverTheSheet)
{
    Live().SetOn(true);
    ASSERT_TRUE(WaitForExactRun());
    const uint64_t before = Live().PreviewsShown();
    RoomsOf(*form).Live->SetRestMilliseconds(60000);  // the exact run waits
    form->RightSphereRadio->click();            // the right electrode a sphere
    Live().WaitForPreview();
    EXPECT_GT(Live().PreviewsShown(), before);
    EXPECT_TRUE(Live().Overlay().Shown());
    EXPECT_GT(OpaquePixels(Live().Overlay().Image()), 1000);
    // The sheet shows the electrodes only; the lines are the preview's.
    TScene bare = form->Scene();
    TSheet fresh;
    DrawScene(bare, fresh);
    EXPECT_EQ(Shown(), SheetImage(fresh));
    // The clipboard takes the sheet, never the preview.
    form->ClipboardButton->click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), SheetImage(fresh));
    // The left charge: another preview, with fewer lines.
    const int lines = OpaquePixels(Live().Overlay().Image());
    form->LeftChargeSlider->setValue(25);
    Live().WaitForPreview();
    EXPECT_LT(OpaquePixels(Live().Overlay().Image()), lines) << "fewer charge units, fewer lines";
}

TEST_F(LiveTest, AChangeDuringTheExactRunEndsItAndThePreviewFollows)
{
    Live().SetOn(true);
    bool changed = false;
    DuringRun(2, [&] {
        form->RightXSlider->setFocus(Qt::MouseFocusReason);
        form->RightXSlider->setValue(150);
        changed = true;
    });
    clock_.Advance(Rest);  // the exact run of the scene as it is
    // The ended run, then the new one, after which the preview goes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed && !form->Running(); }, 120000)) << "the changed run never ended";
    EXPECT_TRUE(Live().Overlay().Shown()) << "the preview follows the change";
    ASSERT_TRUE(WaitForExactRun());
    EXPECT_FALSE(Live().Overlay().Shown());
    EXPECT_EQ(form->Scene().RightX, 150);
    EXPECT_FALSE(form->Scene().AbortRun);
    EXPECT_EQ(Shown(), HeadlessPicture(form->Scene())) << "only the new scene's lines";
}

// The exact run starts when the last slider step is 200 ms old, not before.
TEST_F(LiveTest, TheExactRunStartsWhenTheLastStepIsARestOld)
{
    Live().SetOn(true);
    ASSERT_TRUE(WaitForExactRun());
    const uint64_t rests = Live().Rests();
    int starts = 0;
    form->Hooks.RunStarting.push_back([&] { ++starts; });
    form->RightChargeSlider->setValue(60);
    clock_.Advance(Rest - std::chrono::milliseconds(50));
    form->RightChargeSlider->setValue(70);  // the pause begins again
    clock_.Advance(Rest - std::chrono::milliseconds(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(Live().Rests(), rests);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(Live().Overlay().Shown());
    clock_.Advance(std::chrono::milliseconds(1));
    EXPECT_EQ(Live().Rests(), rests + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return starts == 1 && !form->Running(); }, 120000)) << "no exact run after the rest";
    EXPECT_FALSE(Live().Overlay().Shown());
    EXPECT_EQ(Shown(), HeadlessPicture(form->Scene()));
}

TEST_F(LiveTest, InvalidGeometryShowsNoPreviewLinesAndStartsNothing)
{
    Live().SetOn(true);
    ASSERT_TRUE(WaitForExactRun());
    form->LeftXSlider->setValue(195);  // the left plate at x = -5
    ASSERT_TRUE(WaitForExactRun());
    const QPoint grip = CentreOf(form->Scene(), false);
    QWidget* sheet = form->SheetWidget;
    // To x = 1, beyond the reach of the mirror place x = 5, which is allowed.
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip));
    QTest::mouseMove(sheet, ViewPointOf(*form, grip + QPoint(-99, 0)));
    Live().WaitForPreview();
    EXPECT_FALSE(form->StartButton->isEnabled());
    EXPECT_EQ(OpaquePixels(Live().Overlay().Image()), 0);
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(*form, grip + QPoint(-99, 0)));
    runs_ = 0;
    const uint64_t rests = Live().Rests();
    PassRests();
    EXPECT_EQ(Live().Rests(), rests) << "the release was the rest; nothing waits to come to rest after it";
    EXPECT_EQ(runs_, 0);
    EXPECT_FALSE(form->Running());
    EXPECT_TRUE(form->Paths().Empty());
}

TEST_F(LiveTest, AbbrechenEndsTheLivePictureUntilTheNextChange)
{
    Live().SetOn(true);
    DuringRun(2, [&] { form->AbortButton->click(); });
    ASSERT_TRUE(WaitForExactRun());
    PassRests();
    EXPECT_FALSE(form->Running());
    EXPECT_FALSE(Live().Overlay().Shown());
    EXPECT_LT(form->Scene().LineIndex, form->Scene().LineCount);

    // The next change brings the live picture back: a preview, then the
    // exact run of the new scene to its end.
    const uint64_t previews = Live().PreviewsShown();
    form->RightXSlider->setValue(110);
    ASSERT_TRUE(WaitForExactRun());
    EXPECT_GT(Live().PreviewsShown(), previews);
    EXPECT_EQ(form->Scene().RightX, 110);
    EXPECT_EQ(form->Scene().LineIndex, form->Scene().LineCount);
    EXPECT_EQ(form->LastRunResult(), rrCompleted);
}

TEST_F(LiveTest, OffNothingFollowsAChange)
{
    ASSERT_FALSE(Live().On());
    int runs = 0;
    form->Hooks.RunStarting.push_back([&] { ++runs; });
    const QPoint grip = CentreOf(form->Scene(), false);
    MouseDrag(*form, grip, {grip + QPoint(-10, 0)});
    form->RightChargeSlider->setValue(50);
    PassRests();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(Live().Overlay().Shown());
    EXPECT_EQ(Live().PreviewsShown(), 0u);
    EXPECT_EQ(form->RightXSlider->value(), 90) << "the drag itself works without Live";
}

}  // namespace
}  // namespace brovantik
