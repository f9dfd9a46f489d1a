// SPDX-License-Identifier: GPL-3.0-or-later
// The window at rest: start-up, the rules that keep the controls in line
// with the scene, and the electrode pictures following the controls.
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "FormFixture.h"
#include "ScenePictures.h"
#include "SheetView.h"

namespace brovantik {
namespace {

TEST_F(FormTest, StartsWithIntroAndInitialScene)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("elektrische Brovantik "));
    EXPECT_TRUE(form->Panel11->isVisible());
    EXPECT_FALSE(form->Button1->isEnabled());
    EXPECT_EQ(form->Edit1->text(), "100");
    EXPECT_EQ(form->Edit2->text(), "100");
    EXPECT_EQ(form->Edit3->text(), "1");
    EXPECT_EQ(form->Scene().StartOption, soLeftInner);
    EXPECT_TRUE(form->RadioButton7->isChecked());
    EXPECT_FALSE(form->RadioButton9->isVisibleTo(form.get()));
    EXPECT_FALSE(form->RadioButton10->isVisibleTo(form.get()));
    EXPECT_EQ(form->Sheet().Pixel(240, 300), PositiveFill);
    EXPECT_EQ(form->Sheet().Pixel(440, 300), NegativeFill);
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(30, 0, 680, 680));
}

TEST_F(FormTest, WeiterHidesIntroAndEnablesStart)
{
    PressWeiter();
    EXPECT_FALSE(form->Panel11->isVisible());
    EXPECT_TRUE(form->Button1->isEnabled());
    EXPECT_TRUE(form->Button1->hasFocus() || QApplication::focusWidget() == form->Button1 ||
                form->focusWidget() == form->Button1);
}

// Visibility and captions of one side's start buttons and charge panel for
// every kind and polarity.
struct TSideCase {
    bool sphere;
    int polarity;  // 0 positive, 1 negative, 2 neutral
    bool innerShown;
    const char* innerCaption;
    bool outerShown;
    bool chargeShown;
};

class StartOptionTable : public FormTest, public ::testing::WithParamInterface<TSideCase> {};

TEST_P(StartOptionTable, LeftSide)
{
    const TSideCase c = GetParam();
    PressWeiter();
    if (c.sphere) form->RadioButton12->click();
    QRadioButton* polarity[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
    // Make the other side positive so that no side is left without a start.
    form->RadioButton4->click();
    polarity[c.polarity]->click();
    const QWidget* w = form.get();
    EXPECT_EQ(form->RadioButton7->isVisibleTo(w), c.innerShown);
    if (c.innerShown) {
        EXPECT_EQ(form->RadioButton7->text(), QString::fromUtf8(c.innerCaption));
    }
    EXPECT_EQ(form->RadioButton8->isVisibleTo(w), c.outerShown);
    EXPECT_EQ(form->Panel12->isVisibleTo(w), c.chargeShown);
}

TEST_P(StartOptionTable, RightSide)
{
    const TSideCase c = GetParam();
    PressWeiter();
    if (c.sphere) form->RadioButton14->click();
    QRadioButton* polarity[] = {form->RadioButton4, form->RadioButton5, form->RadioButton6};
    polarity[c.polarity]->click();
    const QWidget* w = form.get();
    EXPECT_EQ(form->RadioButton9->isVisibleTo(w), c.innerShown);
    if (c.innerShown) {
        EXPECT_EQ(form->RadioButton9->text(), QString::fromUtf8(c.innerCaption));
    }
    EXPECT_EQ(form->RadioButton10->isVisibleTo(w), c.outerShown);
    EXPECT_EQ(form->Panel14->isVisibleTo(w), c.chargeShown);
}

std::string SideCaseName(const ::testing::TestParamInfo<TSideCase>& info)
{
    const char* const polarities[] = {"positive", "negative", "neutral"};
    return std::string(info.param.sphere ? "sphere_" : "plate_") + polarities[info.param.polarity];
}

INSTANTIATE_TEST_SUITE_P(KindAndPolarity, StartOptionTable,
                         ::testing::Values(TSideCase{false, 0, true, "innen", true, true},
                                           TSideCase{false, 1, false, "", false, true},
                                           TSideCase{false, 2, false, "", false, false},
                                           TSideCase{true, 0, true, "", false, true},
                                           TSideCase{true, 1, false, "", false, true},
                                           TSideCase{true, 2, false, "", false, false}),
                         SideCaseName);

TEST_F(FormTest, BothNegativeDisablesStartThenRightPositiveStartsFromRight)
{
    PressWeiter();
    form->RadioButton2->click();
    EXPECT_FALSE(form->Button1->isEnabled());
    const QWidget* w = form.get();
    for (QRadioButton* b : {form->RadioButton7, form->RadioButton8, form->RadioButton9, form->RadioButton10})
        EXPECT_FALSE(b->isVisibleTo(w));
    form->RadioButton4->click();
    EXPECT_TRUE(form->RadioButton9->isVisibleTo(w));
    EXPECT_TRUE(form->RadioButton10->isVisibleTo(w));
    EXPECT_EQ(form->RadioButton9->text(), "innen");
    EXPECT_TRUE(form->RadioButton9->isChecked());
    EXPECT_EQ(form->Scene().StartOption, soRightInner);
    EXPECT_TRUE(form->Button1->isEnabled());
}

TEST_F(FormTest, OverlappingPlatesDisableStartUntilMovedApart)
{
    PressWeiter();
    form->ScrollBar1->setValue(195);  // LeftX = -5
    form->ScrollBar2->setValue(0);    // RightX = 0
    EXPECT_TRUE(form->Scene().GeometryInvalid);
    EXPECT_FALSE(form->Button1->isEnabled());
    form->ScrollBar2->setValue(100);
    EXPECT_FALSE(form->Scene().GeometryInvalid);
    EXPECT_TRUE(form->Button1->isEnabled());
}

TEST_F(FormTest, SphereBecomingPlateClampsItsHeight)
{
    PressWeiter();
    form->RadioButton12->click();
    form->ScrollBar3->setValue(-250);
    EXPECT_EQ(form->Scene().LeftY, 250);
    form->RadioButton11->click();
    EXPECT_EQ(form->ScrollBar3->value(), -137);
    EXPECT_EQ(form->Scene().LeftY, 137);
    EXPECT_EQ(form->Sheet().Picture(Shape1).Top, 139 - 137);
    EXPECT_TRUE(form->Sheet().Picture(Shape1).Visible);
    EXPECT_FALSE(form->Sheet().Picture(Shape4).Visible);
}

TEST_F(FormTest, PicturesFollowSlidersAndZeroButtons)
{
    PressWeiter();
    form->ScrollBar4->setValue(-50);
    EXPECT_EQ(form->Sheet().Picture(Shape2).Top, 139 - 50);
    form->Button7->click();
    EXPECT_EQ(form->ScrollBar4->value(), 0);
    EXPECT_EQ(form->Sheet().Picture(Shape2).Top, 139);
    form->ScrollBar1->setValue(50);  // LeftX = -150
    EXPECT_EQ(form->Sheet().Picture(Shape1).Left, -150 + 336);
    EXPECT_EQ(form->Sheet().Picture(Shape4).Left, -150 + 328);
}

TEST_F(FormTest, NeutralElectrodesTakeTheBackground)
{
    PressWeiter();
    form->RadioButton3->click();
    EXPECT_EQ(form->Sheet().Picture(Shape1).Fill, BackgroundColour(bgLight));
    form->RadioButton19->click();
    EXPECT_EQ(form->Scene().Background, bgDark);
    EXPECT_EQ(form->Sheet().Picture(Shape3).Fill, BackgroundColour(bgDark));
    EXPECT_EQ(form->Sheet().Picture(Shape1).Fill, BackgroundColour(bgDark));
    EXPECT_EQ(form->Sheet().Picture(Shape4).Fill, BackgroundColour(bgDark));
    EXPECT_EQ(form->Sheet().Picture(Shape2).Fill, NegativeFill);
    for (TPicture p : {Shape1, Shape2, Shape4, Shape5}) EXPECT_EQ(form->Sheet().Picture(p).Outline, White);
    form->RadioButton18->click();
    EXPECT_EQ(form->Sheet().Picture(Shape1).Fill, BackgroundColour(bgMedium));
    EXPECT_EQ(form->Sheet().Picture(Shape1).Outline, Black);
}

TEST_F(FormTest, DensityShowsShortestTextWithGermanDecimalComma)
{
    for (int i = 0; i < 5; ++i) QTest::mouseClick(form->UpDown1->DownButton(), Qt::LeftButton);
    EXPECT_EQ(form->UpDown1->Position(), 1);
    EXPECT_DOUBLE_EQ(form->Scene().Density, 0.25);
    // The window shows the user's decimal separator; the tests run under
    // LANG=de_DE.UTF-8, so it must be a comma whatever the program asks.
    EXPECT_EQ(form->Edit3->text(), "0,25");
    QTest::mouseClick(form->UpDown1->UpButton(), Qt::LeftButton);
    EXPECT_EQ(form->Edit3->text(), "0,5");
    for (int i = 0; i < 8; ++i) QTest::mouseClick(form->UpDown1->UpButton(), Qt::LeftButton);
    EXPECT_EQ(form->UpDown1->Position(), 6);
    EXPECT_EQ(form->Edit3->text(), "4");
}

TEST_F(FormTest, ChargeSlidersShowUnits)
{
    form->ScrollBar5->setValue(40);
    EXPECT_EQ(form->Scene().LeftUnits, 40);
    EXPECT_EQ(form->Edit1->text(), "40");
    form->ScrollBar6->setValue(25);
    EXPECT_EQ(form->Edit2->text(), "25");
}

TEST_F(FormTest, ArrowKeysMoveSlidersTheWayTheyPoint)
{
    PressWeiter();
    QTest::keyClick(form->ScrollBar1, Qt::Key_Right);
    EXPECT_EQ(form->ScrollBar1->value(), 101);
    QTest::keyClick(form->ScrollBar1, Qt::Key_Left);
    QTest::keyClick(form->ScrollBar1, Qt::Key_Left);
    EXPECT_EQ(form->ScrollBar1->value(), 99);
    QTest::keyClick(form->ScrollBar3, Qt::Key_Up);
    EXPECT_EQ(form->ScrollBar3->value(), -1);
    EXPECT_EQ(form->Scene().LeftY, 1);  // up on the screen is up in the model
}

// The wheel moves a slider the usual way and, like a click, gives it the
// focus first, so a position slider clears the picture.
TEST_F(FormTest, WheelFocusesSliderAndMovesItDownOrRight)
{
    PressWeiter();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TSheet& sheet = const_cast<TSheet&>(form->Sheet());
    sheet.PaintPixel(300, 300, 0x808080);
    const QPointF at(50, 5);
    QWheelEvent wheel(at, form->ScrollBar2->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->ScrollBar2, &wheel);
    EXPECT_GT(form->ScrollBar2->value(), 100);
    EXPECT_EQ(form->Scene().RightX, form->ScrollBar2->value());
    EXPECT_EQ(form->Sheet().Pixel(300, 300), White);
}

TEST_F(FormTest, FocusOnPositionSliderClearsTracedPicture)
{
    PressWeiter();
    TSheet& sheet = const_cast<TSheet&>(form->Sheet());
    sheet.PaintPixel(300, 300, 0x808080);
    form->ScrollBar2->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form->Sheet().Pixel(300, 300), White);
}

TEST_F(FormTest, CheckedRadioClickedAgainRunsNoHandler)
{
    PressWeiter();
    TSheet& sheet = const_cast<TSheet&>(form->Sheet());
    sheet.PaintPixel(300, 300, 0x808080);
    form->RadioButton11->click();  // already checked: no repaint
    EXPECT_EQ(form->Sheet().Pixel(300, 300), 0x808080u);
    form->RadioButton12->click();  // becomes checked: the kind handler clears
    EXPECT_EQ(form->Sheet().Pixel(300, 300), White);
}

// Qt's own texts, such as the shortcut names the menus show, are German.
TEST_F(FormTest, QtsOwnTextsAreGerman)
{
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText), QStringLiteral("Strg+S"));
}

}  // namespace
}  // namespace brovantik
