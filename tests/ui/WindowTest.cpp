// SPDX-License-Identifier: GPL-3.0-or-later
// The window at rest: start-up, the rules that keep the controls in line
// with the scene, and the electrode pictures following the controls.
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "Announcer.h"
#include "FormFixture.h"
#include "ScenePictures.h"
#include "SheetView.h"

namespace brovantik {
namespace {

// A hook added with a handle is taken out by it, and only it: the hooks
// added before and after it stay, in their order.
TEST_F(FormTest, AHookHandleTakesOutExactlyItsHook)
{
    // Each hook appends its own letter, so the string records which hooks ran and in what order.
    std::string called;
    // Added with push_back, this hook gets no handle and can never be removed by one; it and the
    // last hook bracket the two handled hooks, so a removal is seen to spare both neighbours.
    form->Hooks.SceneChanged.push_back([&] { called += 'a'; });
    const auto b = form->Hooks.SceneChanged.Add([&] { called += 'b'; });
    const auto c = form->Hooks.SceneChanged.Add([&] { called += 'c'; });
    form->Hooks.SceneChanged.push_back([&] { called += 'd'; });
    // Makes one real scene change and returns the letters of the hooks that ran, each letter once,
    // in the order the hooks first ran.
    const auto Called = [&] {
        called.clear();
        // Flips the right polarity between negative and neutral, so every call asks for a value
        // different from the current one. The right side starts negative, so the first call sets
        // neutral, the second negative again, and so on.
        form->SetPolarity(sdRight, form->Scene().RightPolarity == cpNegative ? cpNeutral : cpNegative);
        std::string own;
        // Drops repeats, so a hook fired more than once by one change still counts as a single
        // letter; only which hooks ran, and their order, is checked.
        for (char h : called)
            if (own.find(h) == std::string::npos) own += h;
        return own;
    };
    // Hooks run in the order they were added, whether they came by push_back or by Add.
    EXPECT_EQ(Called(), "abcd");
    form->Hooks.SceneChanged.Remove(b);
    EXPECT_EQ(Called(), "acd");
    // Removing the same handle a second time must take out nothing more: the remaining three hooks
    // all still run.
    form->Hooks.SceneChanged.Remove(b);
    EXPECT_EQ(Called(), "acd");
    // c's handle is the only one left to use; a and d stay because they were never given handles.
    form->Hooks.SceneChanged.Remove(c);
    EXPECT_EQ(Called(), "ad");
}

// Each window's rooms are its own, also once another window is gone.
TEST_F(FormTest, EveryWindowHasItsOwnRooms)
{
    // Remembers this window's rooms by address, to compare with the second window's and later with
    // itself.
    TRooms* first = &RoomsOf(*form);
    {
        // Lives only in this block, so its rooms are torn down at the closing brace while the
        // fixture's window lives on.
        const TMainWindow other;
        EXPECT_NE(&RoomsOf(other), first);
        EXPECT_NE(RoomsOf(other).Announcer, first->Announcer);
        // The announcer is a child of its own window, so Qt's parent ownership deletes it with
        // that window and with no other.
        EXPECT_EQ(RoomsOf(other).Announcer->parent(), &other);
    }
    // After the other window is gone, this window still finds the same rooms, with its announcer
    // still parented to it.
    EXPECT_EQ(&RoomsOf(*form), first);
    EXPECT_EQ(first->Announcer->parent(), form.get());
}

// The window straight after construction, before the intro is dismissed.
TEST_F(FormTest, StartsWithIntroAndInitialScene)
{
    // The expected title ends in a space, exactly as the literal spells it.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("elektrische Brovantik "));
    EXPECT_TRUE(form->IntroPanel->isVisible());
    // Start stays disabled while the intro panel covers the window.
    EXPECT_FALSE(form->StartButton->isEnabled());
    // Both charge edits begin at 100 units and the density edit at 1.
    EXPECT_EQ(form->LeftUnitsEdit->text(), "100");
    EXPECT_EQ(form->RightUnitsEdit->text(), "100");
    EXPECT_EQ(form->DensityEdit->text(), "1");
    // The initial start option is the left inner one; with the right side negative, the right
    // start buttons are hidden.
    EXPECT_EQ(form->Scene().StartOption, soLeftInner);
    EXPECT_TRUE(form->LeftInnerRadio->isChecked());
    EXPECT_FALSE(form->RightInnerRadio->isVisibleTo(form.get()));
    EXPECT_FALSE(form->RightOuterRadio->isVisibleTo(form.get()));
    // Samples the sheet left and right of centre: the left electrode is drawn in the positive
    // fill, the right in the negative fill.
    EXPECT_EQ(form->Sheet().Pixel(240, 300), PositiveFill);
    EXPECT_EQ(form->Sheet().Pixel(440, 300), NegativeFill);
    // The sheet widget is 680 by 680, the size of the saved pictures, placed 30 pixels from the
    // window's left edge.
    EXPECT_EQ(form->SheetWidget->geometry(), QRect(30, 0, 680, 680));
}

// PressWeiter dismisses the intro; from then on Start is live and takes the focus.
TEST_F(FormTest, WeiterHidesIntroAndEnablesStart)
{
    PressWeiter();
    EXPECT_FALSE(form->IntroPanel->isVisible());
    EXPECT_TRUE(form->StartButton->isEnabled());
    // hasFocus holds only while the window is active, so the focus widget recorded by the
    // application or by the window is accepted as well.
    EXPECT_TRUE(form->StartButton->hasFocus() || QApplication::focusWidget() == form->StartButton ||
                form->focusWidget() == form->StartButton);
}

// Visibility and captions of one side's start buttons and charge panel for
// every kind and polarity.
struct TSideCase {
    // True clicks the side's sphere button first; false leaves the side with its initial plate.
    bool sphere;
    int polarity;  // 0 positive, 1 negative, 2 neutral
    // Expected visibility of the side's inner start button; its caption is compared only when the
    // button is shown.
    bool innerShown;
    // Empty for a positive sphere, whose inner button is shown without a caption.
    const char* innerCaption;
    bool outerShown;
    bool chargeShown;
};

// Runs both side tests below once for each TSideCase of the instantiation further down.
class StartOptionTable : public FormTest, public ::testing::WithParamInterface<TSideCase> {};

TEST_P(StartOptionTable, LeftSide)
{
    const TSideCase c = GetParam();
    PressWeiter();
    // Kind is chosen before polarity, so the start buttons are judged for the final kind and
    // polarity together.
    if (c.sphere) form->LeftSphereRadio->click();
    // Ordered as the polarity field counts: positive, negative, neutral.
    QRadioButton* polarity[] = {form->LeftPositiveRadio, form->LeftNegativeRadio, form->LeftNeutralRadio};
    // Make the other side positive so that no side is left without a start.
    form->RightPositiveRadio->click();
    // Clicked last, so the visibility checks below see this polarity after every other change.
    polarity[c.polarity]->click();
    const QWidget* w = form.get();
    // isVisibleTo asks about visibility relative to the window, so the answer holds whether or not
    // the window is on screen.
    EXPECT_EQ(form->LeftInnerRadio->isVisibleTo(w), c.innerShown);
    if (c.innerShown) {
        EXPECT_EQ(form->LeftInnerRadio->text(), QString::fromUtf8(c.innerCaption));
    }
    EXPECT_EQ(form->LeftOuterRadio->isVisibleTo(w), c.outerShown);
    EXPECT_EQ(form->LeftChargePanel->isVisibleTo(w), c.chargeShown);
}

// Mirrors the left side above on the right's own controls: each side names
// its own failure.
TEST_P(StartOptionTable, RightSide)
{
    // No help from the left side is needed: it starts positive, so some start stays available
    // whatever the right side becomes.
    const TSideCase c = GetParam();
    PressWeiter();
    if (c.sphere) form->RightSphereRadio->click();
    QRadioButton* polarity[] = {form->RightPositiveRadio, form->RightNegativeRadio, form->RightNeutralRadio};
    polarity[c.polarity]->click();
    const QWidget* w = form.get();
    EXPECT_EQ(form->RightInnerRadio->isVisibleTo(w), c.innerShown);
    if (c.innerShown) {
        EXPECT_EQ(form->RightInnerRadio->text(), QString::fromUtf8(c.innerCaption));
    }
    EXPECT_EQ(form->RightOuterRadio->isVisibleTo(w), c.outerShown);
    EXPECT_EQ(form->RightChargePanel->isVisibleTo(w), c.chargeShown);
}

// Names each instance after kind and polarity, such as sphere_negative, so a failure names its
// case.
std::string SideCaseName(const ::testing::TestParamInfo<TSideCase>& info)
{
    const char* const polarities[] = {"positive", "negative", "neutral"};
    return std::string(info.param.sphere ? "sphere_" : "plate_") + polarities[info.param.polarity];
}

// Six cases: a positive plate shows both start buttons, the inner one captioned innen, and its
// charge panel; a positive sphere shows only an uncaptioned inner button and the panel; a negative
// side keeps only its charge panel; a neutral side shows none of them.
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
    // The right side starts negative, so a negative left side leaves no positive electrode, no
    // start button and nothing to start from.
    form->LeftNegativeRadio->click();
    EXPECT_FALSE(form->StartButton->isEnabled());
    const QWidget* w = form.get();
    for (QRadioButton* b : {form->LeftInnerRadio, form->LeftOuterRadio, form->RightInnerRadio, form->RightOuterRadio})
        EXPECT_FALSE(b->isVisibleTo(w));
    // Once the right side is positive, its start buttons appear, the inner one is checked and
    // becomes the scene's start option.
    form->RightPositiveRadio->click();
    EXPECT_TRUE(form->RightInnerRadio->isVisibleTo(w));
    EXPECT_TRUE(form->RightOuterRadio->isVisibleTo(w));
    EXPECT_EQ(form->RightInnerRadio->text(), "innen");
    EXPECT_TRUE(form->RightInnerRadio->isChecked());
    EXPECT_EQ(form->Scene().StartOption, soRightInner);
    EXPECT_TRUE(form->StartButton->isEnabled());
}

TEST_F(FormTest, OverlappingPlatesDisableStartUntilMovedApart)
{
    PressWeiter();
    // The left X slider reads the position plus 200, so 195 is LeftX -5, just right of the right
    // electrode at 0: the plates cross and the geometry is invalid.
    form->LeftXSlider->setValue(195);  // LeftX = -5
    form->RightXSlider->setValue(0);    // RightX = 0
    EXPECT_TRUE(form->Scene().GeometryInvalid);
    EXPECT_FALSE(form->StartButton->isEnabled());
    // RightX 100 puts the right plate clear of the left one at -5 again.
    form->RightXSlider->setValue(100);
    EXPECT_FALSE(form->Scene().GeometryInvalid);
    EXPECT_TRUE(form->StartButton->isEnabled());
}

TEST_F(FormTest, SphereBecomingPlateClampsItsHeight)
{
    PressWeiter();
    form->LeftSphereRadio->click();
    // Y sliders are inverted: slider value -250 is LeftY 250, a height a sphere accepts.
    form->LeftYSlider->setValue(-250);
    EXPECT_EQ(form->Scene().LeftY, 250);
    // A plate allows less height, so switching kinds clamps the slider to -137 and the model to
    // 137.
    form->LeftPlateRadio->click();
    EXPECT_EQ(form->LeftYSlider->value(), -137);
    EXPECT_EQ(form->Scene().LeftY, 137);
    // Pictures hang from 139 minus Y: 139 - 137 = 2.
    EXPECT_EQ(form->Sheet().Picture(LeftPlatePicture).Top, 139 - 137);
    EXPECT_TRUE(form->Sheet().Picture(LeftPlatePicture).Visible);
    EXPECT_FALSE(form->Sheet().Picture(LeftSpherePicture).Visible);
}

TEST_F(FormTest, PicturesFollowSlidersAndZeroButtons)
{
    PressWeiter();
    // Slider -50 is RightY 50, so the plate's top becomes 139 - 50 = 89.
    form->RightYSlider->setValue(-50);
    EXPECT_EQ(form->Sheet().Picture(RightPlatePicture).Top, 139 - 50);
    // The zero button sets the Y slider to 0 and the picture back to its top of 139.
    form->RightZeroButton->click();
    EXPECT_EQ(form->RightYSlider->value(), 0);
    EXPECT_EQ(form->Sheet().Picture(RightPlatePicture).Top, 139);
    // With LeftX -150, the plate picture sits at -150 + 336 = 186 and the sphere picture at -150 +
    // 328 = 178; both follow the slider whichever kind is shown.
    form->LeftXSlider->setValue(50);  // LeftX = -150
    EXPECT_EQ(form->Sheet().Picture(LeftPlatePicture).Left, -150 + 336);
    EXPECT_EQ(form->Sheet().Picture(LeftSpherePicture).Left, -150 + 328);
}

TEST_F(FormTest, NeutralElectrodesTakeTheBackground)
{
    PressWeiter();
    // A neutral electrode takes the background colour as its fill.
    form->LeftNeutralRadio->click();
    EXPECT_EQ(form->Sheet().Picture(LeftPlatePicture).Fill, BackgroundColour(bgLight));
    // The background change repaints the frame and both neutral left pictures, plate and sphere,
    // in the new colour, while the negative right plate keeps its fill.
    form->DarkBackgroundRadio->click();
    EXPECT_EQ(form->Scene().Background, bgDark);
    EXPECT_EQ(form->Sheet().Picture(FramePicture).Fill, BackgroundColour(bgDark));
    EXPECT_EQ(form->Sheet().Picture(LeftPlatePicture).Fill, BackgroundColour(bgDark));
    EXPECT_EQ(form->Sheet().Picture(LeftSpherePicture).Fill, BackgroundColour(bgDark));
    EXPECT_EQ(form->Sheet().Picture(RightPlatePicture).Fill, NegativeFill);
    // On the dark background every electrode outline turns white.
    for (TPicture p : {LeftPlatePicture, RightPlatePicture, LeftSpherePicture, RightSpherePicture}) EXPECT_EQ(form->Sheet().Picture(p).Outline, White);
    // On the medium background the outline is black.
    form->MediumBackgroundRadio->click();
    EXPECT_EQ(form->Sheet().Picture(LeftPlatePicture).Fill, BackgroundColour(bgMedium));
    EXPECT_EQ(form->Sheet().Picture(LeftPlatePicture).Outline, Black);
}

TEST_F(FormTest, DensityShowsShortestTextWithGermanDecimalComma)
{
    // Five clicks on the down button end at position 1, density 0.25.
    for (int i = 0; i < 5; ++i) QTest::mouseClick(form->DensityUpDown->DownButton(), Qt::LeftButton);
    EXPECT_EQ(form->DensityUpDown->Position(), 1);
    EXPECT_DOUBLE_EQ(form->Scene().Density, 0.25);
    // The window shows the user's decimal separator; the tests run under
    // LANG=de_DE.UTF-8, so it must be a comma whatever the program asks.
    EXPECT_EQ(form->DensityEdit->text(), "0,25");
    // One step up gives 0.5, written without a trailing zero.
    QTest::mouseClick(form->DensityUpDown->UpButton(), Qt::LeftButton);
    EXPECT_EQ(form->DensityEdit->text(), "0,5");
    // Eight clicks from position 2 would pass 6, so the up button stops at its top position, 6,
    // shown as 4 with no decimal part.
    for (int i = 0; i < 8; ++i) QTest::mouseClick(form->DensityUpDown->UpButton(), Qt::LeftButton);
    EXPECT_EQ(form->DensityUpDown->Position(), 6);
    EXPECT_EQ(form->DensityEdit->text(), "4");
}

TEST_F(FormTest, ChargeSlidersShowUnits)
{
    // Runs with the intro still showing; the charge sliders set the scene's units and the edits
    // directly.
    form->LeftChargeSlider->setValue(40);
    EXPECT_EQ(form->Scene().LeftUnits, 40);
    EXPECT_EQ(form->LeftUnitsEdit->text(), "40");
    form->RightChargeSlider->setValue(25);
    EXPECT_EQ(form->RightUnitsEdit->text(), "25");
}

TEST_F(FormTest, ArrowKeysMoveSlidersTheWayTheyPoint)
{
    PressWeiter();
    // The left X slider starts at 100; Right adds one step, and Left twice takes one off below the
    // start.
    QTest::keyClick(form->LeftXSlider, Qt::Key_Right);
    EXPECT_EQ(form->LeftXSlider->value(), 101);
    QTest::keyClick(form->LeftXSlider, Qt::Key_Left);
    QTest::keyClick(form->LeftXSlider, Qt::Key_Left);
    EXPECT_EQ(form->LeftXSlider->value(), 99);
    // Qt's Up key lowers a vertical scroll bar's value, so the inverted Y slider goes to -1 and
    // LeftY becomes 1.
    QTest::keyClick(form->LeftYSlider, Qt::Key_Up);
    EXPECT_EQ(form->LeftYSlider->value(), -1);
    EXPECT_EQ(form->Scene().LeftY, 1);  // up on the screen is up in the model
}

// The wheel moves a slider the usual way and, like a click, gives it the
// focus first, so a position slider clears the picture.
TEST_F(FormTest, WheelFocusesSliderAndMovesItDownOrRight)
{
    PressWeiter();
    // Qt gives the focus only to widgets of the active window, so the window is activated first.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The sheet is exposed only as const; the grey pixel is painted so that a cleared picture
    // shows as white there.
    TSheet& sheet = const_cast<TSheet&>(form->Sheet());
    sheet.PaintPixel(300, 300, 0x808080);
    const QPointF at(50, 5);
    // A vertical delta of -120 is one wheel notch toward the user, which raises the horizontal
    // slider's value.
    QWheelEvent wheel(at, form->RightXSlider->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->RightXSlider, &wheel);
    EXPECT_GT(form->RightXSlider->value(), 100);
    // Only the direction is asserted, since the step per notch follows the platform's wheel
    // settings; the scene must agree with whatever value results.
    EXPECT_EQ(form->Scene().RightX, form->RightXSlider->value());
    EXPECT_EQ(form->Sheet().Pixel(300, 300), White);
}

TEST_F(FormTest, FocusOnPositionSliderClearsTracedPicture)
{
    PressWeiter();
    TSheet& sheet = const_cast<TSheet&>(form->Sheet());
    sheet.PaintPixel(300, 300, 0x808080);
    // MouseFocusReason is the focus a click gives; receiving it alone clears the traced picture.
    form->RightXSlider->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form->Sheet().Pixel(300, 300), White);
}

// Qt does not uncheck a checked radio button when it is clicked again, so no toggle reaches the
// handlers.
TEST_F(FormTest, CheckedRadioClickedAgainRunsNoHandler)
{
    PressWeiter();
    TSheet& sheet = const_cast<TSheet&>(form->Sheet());
    sheet.PaintPixel(300, 300, 0x808080);
    form->LeftPlateRadio->click();  // already checked: no repaint
    EXPECT_EQ(form->Sheet().Pixel(300, 300), 0x808080u);
    form->LeftSphereRadio->click();  // becomes checked: the kind handler clears
    EXPECT_EQ(form->Sheet().Pixel(300, 300), White);
}

// Qt's own texts, such as the shortcut names the menus show, are German.
TEST_F(FormTest, QtsOwnTextsAreGerman)
{
    // NativeText spells the modifier with Qt's loaded translation, so Ctrl appears as Strg.
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText), QStringLiteral("Strg+S"));
}

}  // namespace
}  // namespace brovantik
