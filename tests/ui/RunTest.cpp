// SPDX-License-Identifier: GPL-3.0-or-later
// Runs started from the window, and the controls that act on a run in
// progress from within its event handling.
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>

#include "FormFixture.h"
#include "ScenePictures.h"
#include "SheetImage.h"
#include "StartRules.h"

namespace brovantik {
namespace {

bool HasTracedPixels(const TSheet& sheet)
{
    TSheet clean;
    return std::memcmp(sheet.Bits(), clean.Bits(), SheetSize * SheetSize * 4) != 0;
}

// Density 0.25 instead of 1: 10 lines instead of 40, for quicker runs.
void LowDensity(TMainWindow& form)
{
    for (int i = 0; i < 2; ++i) QTest::mouseClick(form.DensityUpDown->DownButton(), Qt::LeftButton);
}

TEST_F(FormTest, RunOfInitialSceneMatchesHeadlessPicture)
{
    PressWeiter();
    form->StartButton->click();
    EXPECT_EQ(form->LastRunResult(), rrCompleted);
    EXPECT_EQ(form->Scene().LineIndex, 40);
    EXPECT_TRUE(SheetImage(form->Sheet()) == HeadlessPicture(TScene{}));
}

// With the coming lines traced ahead on other cores the window paints the
// same picture, and Clear still ends the run after the line it was pressed
// in (lines may now pass faster than the window handles events).
TEST_F(FormTest, RunOnAllCoresMatchesHeadlessPictureAndClearStillEndsItAfterTheLine)
{
    PressWeiter();
    form->SetTraceThreads(4);
    form->StartButton->click();
    EXPECT_EQ(form->LastRunResult(), rrCompleted);
    EXPECT_EQ(form->Scene().LineIndex, 40);
    EXPECT_TRUE(SheetImage(form->Sheet()) == HeadlessPicture(TScene{}));

    int32_t clearedIn = 0;
    DuringRun(2, [this, &clearedIn] {
        clearedIn = form->Scene().LineIndex;
        form->ClearButton->click();
    });
    form->StartButton->click();
    ASSERT_GT(clearedIn, 2);
    EXPECT_EQ(form->Scene().LineIndex, clearedIn);
    EXPECT_LT(clearedIn, 40) << "the run ended before its last line";
    EXPECT_FALSE(form->Running());
}

TEST_F(FormTest, ClearDuringRunEndsItAfterCurrentLine)
{
    PressWeiter();
    LowDensity(*form);
    DuringRun(2, [this] { form->ClearButton->click(); });
    form->StartButton->click();
    EXPECT_EQ(form->Scene().LineCount, 10);
    EXPECT_EQ(form->Scene().LineIndex, 3);
    EXPECT_FALSE(form->Running());
}

// The window keeps the paths of the lines the sheet shows: all of a run's
// lines, until the sheet is cleared; a cleared sheet during a run keeps
// only what is painted after it.
TEST_F(FormTest, PathsFollowWhatTheSheetShows)
{
    PressWeiter();
    LowDensity(*form);
    form->StartButton->click();
    ASSERT_EQ(form->Paths().Lines.size(), 10u);
    EXPECT_EQ(form->Paths().Lines.back().LineIndex, 10);
    form->MediumBackgroundRadio->click();  // a new background clears the sheet
    EXPECT_TRUE(form->Paths().Empty());

    DuringRun(2, [this] { form->ClearButton->click(); });
    form->StartButton->click();
    ASSERT_EQ(form->Paths().Lines.size(), 1u);
    EXPECT_EQ(form->Paths().Lines.front().LineIndex, 3);
    for (const TPathPoint& p : form->Paths().Lines.front().Points)
        EXPECT_EQ(form->Sheet().Pixel(p.Column, p.Row), p.Rgb);
}

TEST_F(FormTest, AbortDuringRunStartsNoFurtherLineAndNextStartRunsFully)
{
    PressWeiter();
    LowDensity(*form);
    DuringRun(1, [this] { form->AbortButton->click(); });
    form->StartButton->click();
    EXPECT_EQ(form->Scene().LineIndex, 2);
    form->StartButton->click();
    EXPECT_EQ(form->Scene().LineIndex, form->Scene().LineCount);
}

TEST_F(FormTest, InfoDuringRunThenWeiterRestoresPictureOfThatMoment)
{
    PressWeiter();
    LowDensity(*form);
    QImage atInfo;
    DuringRun(3, [this, &atInfo] {
        form->InfoButton->click();
        atInfo = SheetImage(form->Sheet());
    });
    form->StartButton->click();
    EXPECT_TRUE(form->IntroPanel->isVisible());
    EXPECT_LT(form->Scene().LineIndex, form->Scene().LineCount);
    form->ContinueButton->click();
    EXPECT_FALSE(form->IntroPanel->isVisible());
    EXPECT_TRUE(SheetImage(form->Sheet()) == atInfo);
    EXPECT_TRUE(form->StartButton->isEnabled());
}

// With Start disabled nothing is restored, and the traced picture must
// survive "Weiter" all the same.
TEST_F(FormTest, WeiterWithStartDisabledKeepsThePicture)
{
    PressWeiter();
    LowDensity(*form);
    form->StartButton->click();
    form->LeftPositiveRadio->click();
    form->LeftNegativeRadio->click();  // both negative: Start disabled
    ASSERT_FALSE(form->StartButton->isEnabled());
    form->InfoButton->click();
    const QImage before = SheetImage(form->Sheet());
    ASSERT_TRUE(HasTracedPixels(form->Sheet()));
    form->ContinueButton->click();
    EXPECT_TRUE(SheetImage(form->Sheet()) == before);
}

// A polarity, a kind or a charge changed inside a run applies the Start
// rule there and then: once the run is over, Start is on exactly when the
// scene allows it, with the reason while it is off.
struct TDuringRunCase {
    const char* Name;
    std::function<void(TMainWindow&)> Before;
    std::function<void(TMainWindow&)> During;
    bool StartAfter;
    const char* Reason;
};

TEST_F(FormTest, ChangesDuringARunDecideStartAfterIt)
{
    const TDuringRunCase cases[] = {
        {"left plate negative", [](TMainWindow&) {}, [](TMainWindow& f) { f.LeftNegativeRadio->click(); }, false,
         "Keine Elektrode ist positiv."},
        {"left neutral, right positive", [](TMainWindow&) {},
         [](TMainWindow& f) {
             f.LeftNeutralRadio->click();
             f.RightPositiveRadio->click();
         },
         true, ""},
        // Plates 15 apart; a sphere there touches the plate.
        {"left plate becomes a sphere",
         [](TMainWindow& f) {
             f.LeftXSlider->setValue(195);
             f.RightXSlider->setValue(10);
         },
         [](TMainWindow& f) { f.LeftSphereRadio->click(); }, false, "Die Elektroden überlappen."},
        {"left charge", [](TMainWindow&) {}, [](TMainWindow& f) { f.LeftChargeSlider->setValue(30); }, true, ""},
    };
    for (const TDuringRunCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        PressWeiter();
        LowDensity(*form);
        c.Before(*form);
        ASSERT_TRUE(form->StartButton->isEnabled());
        bool changedDuringRun = false;
        DuringRun(1, [&] {
            changedDuringRun = form->Running();
            c.During(*form);
        });
        form->StartButton->click();
        ASSERT_TRUE(changedDuringRun) << "the change never came during the run";
        EXPECT_FALSE(form->Running());
        EXPECT_EQ(form->StartButton->isEnabled(), c.StartAfter);
        EXPECT_EQ(form->StartButton->isEnabled(), StartAllowed(form->Scene()));
        EXPECT_EQ(form->StartButton->toolTip(), QString::fromUtf8(c.Reason));
    }
    // The charge of the last case counts from the next run on.
    EXPECT_EQ(form->LeftUnitsEdit->text(), QStringLiteral("30"));
    form->StartButton->click();
    EXPECT_EQ(form->Scene().LeftUnits, 30);
}

TEST_F(FormTest, StartDuringRunIsIgnored)
{
    PressWeiter();
    LowDensity(*form);
    int runsStarted = 0;
    form->Hooks.RunStarting.push_back([&runsStarted] { ++runsStarted; });
    bool pressedDuringRun = false;
    int lineWhenPressed = -1;
    int lineAfterPress = -1;
    DuringRun(1, [&] {
        pressedDuringRun = form->Running();
        lineWhenPressed = form->Scene().LineIndex;
        form->StartButton->click();
        lineAfterPress = form->Scene().LineIndex;
    });
    form->StartButton->click();
    ASSERT_TRUE(pressedDuringRun) << "Start was never pressed during the run";
    EXPECT_GE(lineWhenPressed, 2);
    EXPECT_LT(lineWhenPressed, 10);
    EXPECT_EQ(lineAfterPress, lineWhenPressed) << "the press traced lines of its own";
    EXPECT_EQ(runsStarted, 1);
    EXPECT_EQ(form->LastRunResult(), rrCompleted);
    EXPECT_EQ(form->Scene().LineIndex, 10);
}

TEST_F(FormTest, ClosingDuringRunEndsRunThenClosesWindow)
{
    PressWeiter();
    DuringRun(1, [this] {
        form->close();
        EXPECT_TRUE(form->isVisible());  // the run still uses the window
    });
    form->StartButton->click();
    EXPECT_EQ(form->Scene().LineIndex, 2);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FormTest, EndDuringRunEndsRunThenClosesWindow)
{
    PressWeiter();
    DuringRun(1, [this] { form->EndButton->click(); });
    form->StartButton->click();
    EXPECT_EQ(form->Scene().LineIndex, 2);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FormTest, ClipboardHoldsTheWholeSheet)
{
    PressWeiter();
    LowDensity(*form);
    form->StartButton->click();
    form->ClipboardButton->click();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(SheetSize, SheetSize));
    EXPECT_TRUE(copied.convertToFormat(QImage::Format_RGB32) == SheetImage(form->Sheet()));
    EXPECT_TRUE(HasTracedPixels(form->Sheet()));
}

TEST_F(FormTest, BackgroundSwitchDuringRunRecoloursFromThatStep)
{
    PressWeiter();
    LowDensity(*form);
    form->GrayScaleOffRadio->click();  // shading off: black lines on light backgrounds
    DuringRun(1, [this] { form->DarkBackgroundRadio->click(); });
    form->StartButton->click();
    // The switch cleared the sheet; what was traced since is white on dark.
    const TSheet& sheet = form->Sheet();
    int white = 0, black = 0;
    for (int r = 2; r < 678; ++r)
        for (int c = 246; c < 434; ++c) {
            white += sheet.Pixel(c, r) == White;
            black += sheet.Pixel(c, r) == Black;
        }
    EXPECT_GT(white, 100);
    EXPECT_EQ(black, 0);
}

TEST_F(FormTest, FaultEndsRunWithMessageAndNextStartWorks)
{
    PressWeiter();
    // After line 1, the right plate moves onto x = 0 and the left to x = -4:
    // the next line starts exactly on a charge of the right plate.
    DuringRun(1, [this] {
        form->RightXSlider->setValue(0);
        form->LeftXSlider->setValue(196);
    });
    QString message;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    closer.start();
    form->StartButton->click();
    closer.stop();
    EXPECT_EQ(form->LastRunResult(), rrInvalidOp);
    EXPECT_EQ(message, QString::fromUtf8("Ungültige Gleitkommaoperation"));
    EXPECT_FALSE(form->Running());

    form->LeftXSlider->setValue(100);
    form->RightXSlider->setValue(100);
    LowDensity(*form);
    form->StartButton->click();
    EXPECT_EQ(form->LastRunResult(), rrCompleted);
    EXPECT_EQ(form->Scene().LineIndex, form->Scene().LineCount);
}

}  // namespace
}  // namespace brovantik
