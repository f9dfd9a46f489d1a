// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard operation: the tab order walk and the shortcuts, which act
// exactly like a click on their button, at rest and during a run.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "FormFixture.h"
#include "NamedCase.h"
#include "SheetImage.h"
#include "SheetView.h"

namespace brovantik {
namespace {

class KeyboardTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
};

// A radio group is one tab stop, at its checked button; the walk goes both ways.
TEST_F(KeyboardTest, TabReachesEveryControlOncePerCycle)
{
    PressWeiter();
    QList<QWidget*> reachable;
    for (QWidget* w : form->TabOrder()) {
        auto* radio = qobject_cast<QRadioButton*>(w);
        if (w->isVisibleTo(form.get()) && w->isEnabled() && (!radio || radio->isChecked())) reachable.append(w);
    }
    reachable.front()->setFocus(Qt::TabFocusReason);

    QList<QWidget*> visited{QApplication::focusWidget()};
    for (qsizetype i = 1; i < reachable.size(); ++i) {
        Press(Qt::Key_Tab);
        visited.append(QApplication::focusWidget());
    }
    auto names = [](const QList<QWidget*>& ws) {
        QStringList n;
        for (QWidget* w : ws) n << (w ? w->accessibleName() : QStringLiteral("-"));
        return n.join(QStringLiteral(" | ")).toStdString();
    };
    EXPECT_EQ(visited, reachable) << names(visited) << "\n" << names(reachable);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), reachable.front()) << "the cycle closes";
    Press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), reachable.back());
}

TEST_F(KeyboardTest, ArrowKeysMoveWithinARadioGroup)
{
    PressWeiter();
    form->LeftPlateRadio->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Down);
    EXPECT_TRUE(form->LeftSphereRadio->isChecked());
    EXPECT_EQ(form->Scene().LeftKind, ekSphere);
    form->LightBackgroundRadio->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Right);
    EXPECT_EQ(form->Scene().Background, bgMedium);
    // Hidden start buttons are passed over.
    form->LeftPlateRadio->click();
    form->LeftInnerRadio->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i) {
        Press(Qt::Key_Down);
        EXPECT_TRUE(QApplication::focusWidget()->isVisible());
        EXPECT_TRUE(form->Scene().StartOption == soLeftInner || form->Scene().StartOption == soLeftOuter);
    }
}

TEST_F(KeyboardTest, ArrowKeysStayInTheShadingGroup)
{
    PressWeiter();
    form->GrayScaleOffRadio->click();
    form->GrayScaleOffRadio->setFocus(Qt::TabFocusReason);
    for (int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down})
        Press(key);
    EXPECT_EQ(form->Scene().Background, bgLight);
    EXPECT_TRUE(form->LightBackgroundRadio->isChecked());
    EXPECT_TRUE(QApplication::focusWidget() == form->GrayScaleOnRadio ||
                QApplication::focusWidget() == form->GrayScaleOffRadio);
}

// While the intro covers the window, only "Weiter" can be reached: at start
// and after Info.
TEST_F(KeyboardTest, IntroPanelKeepsTheFocusOnWeiter)
{
    form->ContinueButton->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ContinueButton);
    Press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), form->ContinueButton);
    Press(Qt::Key_Down);
    EXPECT_FALSE(form->StartButton->isEnabled());
    PressWeiter();
    form->InfoButton->click();
    EXPECT_EQ(QApplication::focusWidget(), form->ContinueButton);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ContinueButton);
}

TEST_F(KeyboardTest, ShortcutsAtRestActLikeTheirButtons)
{
    // Covered by the intro, only "Weiter" can be reached.
    Press(Qt::Key_F5);
    EXPECT_EQ(form->Scene().LineIndex, 0);
    PressWeiter();
    QTest::mouseClick(form->DensityUpDown->DownButton(), Qt::LeftButton);
    QTest::mouseClick(form->DensityUpDown->DownButton(), Qt::LeftButton);

    Press(Qt::Key_F5);
    EXPECT_EQ(form->Scene().LineIndex, form->Scene().LineCount);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) == SheetImage(form->Sheet()));
    Press(Qt::Key_Delete);
    TSheet clean;
    EXPECT_EQ(std::memcmp(form->Sheet().Bits(), clean.Bits(), SheetSize * SheetSize * 4), 0);
    Press(Qt::Key_F1);
    EXPECT_TRUE(form->IntroPanel->isVisible());
    PressWeiter();
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

// A key pressed during a run, at density 0.5 (two clicks down), after
// AfterLines lines: the run ends in line EndLine, aborted or not.
struct TKeyDuringRunCase : testkit::TNamedCase {
    Qt::Key Key;
    int AfterLines;
    int32_t EndLine;
    bool Aborted;
};

class KeyDuringRunTest : public KeyboardTest, public ::testing::WithParamInterface<TKeyDuringRunCase> {};

TEST_P(KeyDuringRunTest, EndsTheRunAsItsButtonDoes)
{
    const TKeyDuringRunCase& c = GetParam();
    PressWeiter();
    QTest::mouseClick(form->DensityUpDown->DownButton(), Qt::LeftButton);
    QTest::mouseClick(form->DensityUpDown->DownButton(), Qt::LeftButton);
    DuringRun(c.AfterLines, [this, &c] { Press(c.Key); });
    form->StartButton->click();
    EXPECT_EQ(form->Scene().LineIndex, c.EndLine);
    EXPECT_EQ(form->Scene().AbortRun, c.Aborted);
}

// Escape aborts as Abbrechen does; Entf clears and ends after the line.
INSTANTIATE_TEST_SUITE_P(Keys, KeyDuringRunTest,
                         ::testing::Values(TKeyDuringRunCase{"escape_aborts", Qt::Key_Escape, 1, 2, true},
                                           TKeyDuringRunCase{"delete_clears", Qt::Key_Delete, 2, 3, false}),
                         [](const ::testing::TestParamInfo<TKeyDuringRunCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(KeyboardTest, ControlQDuringRunEndsRunThenCloses)
{
    PressWeiter();
    DuringRun(1, [this] { Press(Qt::Key_Q, Qt::ControlModifier); });
    form->StartButton->click();
    EXPECT_EQ(form->Scene().LineIndex, 2);
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace brovantik

namespace brovantik {
namespace {

bool SheetShowsMark(const TMainWindow& form) { return form.Sheet().Pixel(300, 300) == 0x808080u; }

void Mark(TMainWindow& form) { const_cast<TSheet&>(form.Sheet()).PaintPixel(300, 300, 0x808080); }

// Walking past a position slider with the keyboard keeps the picture; the
// first key that moves the slider clears it just as taking hold of it with
// the mouse does at once.
TEST_F(KeyboardTest, KeyboardTakesHoldOfAPositionSliderAtItsFirstMove)
{
    PressWeiter();
    struct Case {
        QScrollBar* bar;
        int standing;    // a position at the end the idle key points to
        int idleKey;     // a key that cannot move it from there
        int movingKey;   // a key that moves it
    };
    const Case cases[] = {{form->LeftXSlider, 0, Qt::Key_Left, Qt::Key_Right},
                          {form->RightXSlider, 200, Qt::Key_Right, Qt::Key_Left},
                          {form->LeftYSlider, -137, Qt::Key_Up, Qt::Key_Down},
                          {form->RightYSlider, 137, Qt::Key_Down, Qt::Key_Up}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar->accessibleName().toStdString());
        c.bar->setValue(c.standing);
        form->StartButton->setFocus(Qt::TabFocusReason);
        Mark(*form);
        c.bar->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(SheetShowsMark(*form)) << "arriving by Tab";
        Press(c.idleKey);
        EXPECT_EQ(c.bar->value(), c.standing);
        EXPECT_TRUE(SheetShowsMark(*form)) << "a key that does not move it";
        Press(c.movingKey);
        EXPECT_NE(c.bar->value(), c.standing);
        EXPECT_FALSE(SheetShowsMark(*form)) << "the first move";
        // Once held, further moves do not clear again.
        Mark(*form);
        Press(c.movingKey);
        EXPECT_TRUE(SheetShowsMark(*form));

        // A focus handed on by the program waits for a move as well; a click
        // on the slider then takes hold at once.
        form->StartButton->setFocus(Qt::TabFocusReason);
        c.bar->setFocus();
        EXPECT_TRUE(SheetShowsMark(*form)) << "a focus the program hands on";
        QTest::mouseClick(c.bar, Qt::LeftButton, Qt::NoModifier, QPoint(c.bar->width() / 2, c.bar->height() / 2));
        EXPECT_FALSE(SheetShowsMark(*form)) << "a click on the slider";
    }
    // A click on a slider without the focus takes hold at once, as before.
    form->StartButton->setFocus(Qt::TabFocusReason);
    Mark(*form);
    QTest::mouseClick(form->RightXSlider, Qt::LeftButton, Qt::NoModifier, QPoint(112, 6));
    EXPECT_FALSE(SheetShowsMark(*form));
}

TEST_F(KeyboardTest, TabAroundTheWholeWindowKeepsThePicture)
{
    PressWeiter();
    Mark(*form);
    form->StartButton->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 2 * int(form->TabOrder().size()); ++i) Press(i % 3 == 2 ? Qt::Key_Backtab : Qt::Key_Tab);
    EXPECT_TRUE(SheetShowsMark(*form));
}

// Enter and Return press the focused button as Space does; Return in an
// edit box presses nothing.
TEST_F(KeyboardTest, EnterAndReturnPressTheFocusedButton)
{
    ASSERT_EQ(QApplication::focusWidget(), form->ContinueButton);
    Press(Qt::Key_Return);
    EXPECT_FALSE(form->IntroPanel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->StartButton);

    form->LeftUnitsEdit->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->Scene().LineIndex, 0);
    EXPECT_FALSE(form->IntroPanel->isVisible());

    form->DensityUpDown->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_EQ(form->Scene().Density, 0.25);
    form->StartButton->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->Scene().LineIndex, form->Scene().LineCount);
    EXPECT_GT(form->Scene().LineCount, 0);

    form->InfoButton->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Space);
    EXPECT_TRUE(form->IntroPanel->isVisible()) << "Space keeps working";
    Press(Qt::Key_Enter);
    EXPECT_FALSE(form->IntroPanel->isVisible());
    // A modified Return is not a press.
    form->InfoButton->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(form->IntroPanel->isVisible());
}

TEST_F(KeyboardTest, DensityIsOneStopSteppedByTheArrows)
{
    PressWeiter();
    EXPECT_FALSE(form->TabOrder().contains(form->DensityUpDown->DownButton()));
    form->DensityUpDown->setFocus(Qt::TabFocusReason);
    for (int key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) Press(key);
    EXPECT_EQ(form->Scene().Density, 4.0) << "no wrapping at the top";
    for (int key : {Qt::Key_Left, Qt::Key_Down}) Press(key);
    EXPECT_EQ(form->Scene().Density, 2.0);
    EXPECT_EQ(QApplication::focusWidget(), form->DensityUpDown);
}

// WCAG relative luminance and contrast ratio.
double Luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The focused control shows a frame at least two pixels wide all around it
// whose colour stands at least 3:1 against what was there before; the
// sheet does not change.
void ExpectVisibleFocus(TMainWindow& form, QWidget* control)
{
    SCOPED_TRACE(control->accessibleName().toStdString());
    QWidget* parent = control->parentWidget();
    const int margin = 4;
    const QRect around = control->geometry().adjusted(-margin, -margin, margin, margin);
    if (QApplication::focusWidget()) QApplication::focusWidget()->clearFocus();
    const QImage sheet = form.SheetWidget->grab().toImage();
    const QImage before = parent->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
    control->setFocus(Qt::TabFocusReason);
    const QImage after = parent->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(before.size(), after.size());
    EXPECT_TRUE(form.SheetWidget->grab().toImage() == sheet);

    // Device pixels whose centre lies 1 to 3 window pixels outside the
    // control's edge.
    const double ratio = double(before.width()) / around.width();
    int weak = 0, checked = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const double cx = (x + 0.5) / ratio - margin, cy = (y + 0.5) / ratio - margin;
            const double outside = std::max({-cx, -cy, cx - control->width(), cy - control->height()});
            if (outside <= 1.0 || outside > 3.0) continue;
            ++checked;
            weak += Contrast(before.pixel(x, y), after.pixel(x, y)) < 3.0;
        }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(weak, 0) << "of " << checked << " pixels around the control";
}

// Every focus stop, and "Weiter" on the intro, on every background; with
// no control focused nothing of the frame is left.
void ExpectVisibleFocusOnEveryStop(TMainWindow& form)
{
    ExpectVisibleFocus(form, form.ContinueButton);
    form.ContinueButton->click();
    for (QRadioButton* background : {form.LightBackgroundRadio, form.MediumBackgroundRadio, form.DarkBackgroundRadio}) {
        SCOPED_TRACE(background->accessibleName().toStdString());
        background->click();
        int stops = 0;
        for (QWidget* w : form.TabOrder()) {
            auto* radio = qobject_cast<QRadioButton*>(w);
            if (!w->isVisibleTo(&form) || !w->isEnabled() || (radio && !radio->isChecked())) continue;
            ExpectVisibleFocus(form, w);
            ++stops;
        }
        EXPECT_GE(stops, 26);
    }
    form.StartButton->setFocus(Qt::TabFocusReason);
    form.StartButton->clearFocus();
    const QImage unfocused = form.grab().toImage();
    form.LeftYSlider->setFocus(Qt::TabFocusReason);
    form.LeftYSlider->clearFocus();
    EXPECT_TRUE(form.grab().toImage() == unfocused);
}

TEST_F(KeyboardTest, FocusIsVisibleOnEveryControlAndBackground)
{
    ExpectVisibleFocusOnEveryStop(*form);
}

TEST_F(KeyboardTest, FocusIsVisibleOnAHighDensityScreen)
{
    if (form->devicePixelRatio() != 2.0) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    ExpectVisibleFocusOnEveryStop(*form);
}

}  // namespace
}  // namespace brovantik
