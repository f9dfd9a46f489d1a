// Keyboard operation: the tab order walk and the shortcuts, which act
// exactly like a click on their button, at rest and during a run.
#include <set>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "FormFixture.h"
#include "SheetImage.h"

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
    form->RadioButton11->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Down);
    EXPECT_TRUE(form->RadioButton12->isChecked());
    EXPECT_EQ(form->Scene().LeftKind, ekSphere);
    form->RadioButton17->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Right);
    EXPECT_EQ(form->Scene().Background, bgMedium);
    // Hidden start buttons are passed over.
    form->RadioButton11->click();
    form->RadioButton7->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i) {
        Press(Qt::Key_Down);
        EXPECT_TRUE(QApplication::focusWidget()->isVisible());
        EXPECT_TRUE(form->Scene().StartOption == soLeftInner || form->Scene().StartOption == soLeftOuter);
    }
}

TEST_F(KeyboardTest, ArrowKeysStayInTheShadingGroup)
{
    PressWeiter();
    form->RadioButton16->click();
    form->RadioButton16->setFocus(Qt::TabFocusReason);
    for (int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down})
        Press(key);
    EXPECT_EQ(form->Scene().Background, bgLight);
    EXPECT_TRUE(form->RadioButton17->isChecked());
    EXPECT_TRUE(QApplication::focusWidget() == form->RadioButton15 ||
                QApplication::focusWidget() == form->RadioButton16);
}

// While the intro covers the window, only "Weiter" can be reached: at start
// and after Info.
TEST_F(KeyboardTest, IntroPanelKeepsTheFocusOnWeiter)
{
    form->Button9->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Button9);
    Press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), form->Button9);
    Press(Qt::Key_Down);
    EXPECT_FALSE(form->Button1->isEnabled());
    PressWeiter();
    form->Button5->click();
    EXPECT_EQ(QApplication::focusWidget(), form->Button9);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Button9);
}

TEST_F(KeyboardTest, ShortcutsAtRestActLikeTheirButtons)
{
    // Covered by the intro, only "Weiter" can be reached.
    Press(Qt::Key_F5);
    EXPECT_EQ(form->Scene().LineIndex, 0);
    PressWeiter();
    QTest::mouseClick(form->UpDown1->DownButton(), Qt::LeftButton);
    QTest::mouseClick(form->UpDown1->DownButton(), Qt::LeftButton);

    Press(Qt::Key_F5);
    EXPECT_EQ(form->Scene().LineIndex, form->Scene().LineCount);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) == SheetImage(form->Sheet()));
    Press(Qt::Key_Delete);
    TSheet clean;
    EXPECT_EQ(std::memcmp(form->Sheet().Bits(), clean.Bits(), SheetSize * SheetSize * 4), 0);
    Press(Qt::Key_F1);
    EXPECT_TRUE(form->Panel11->isVisible());
    PressWeiter();
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(KeyboardTest, EscapeDuringRunAbortsLikeTheButton)
{
    PressWeiter();
    QTest::mouseClick(form->UpDown1->DownButton(), Qt::LeftButton);
    QTest::mouseClick(form->UpDown1->DownButton(), Qt::LeftButton);
    DuringRun(1, [this] { Press(Qt::Key_Escape); });
    form->Button1->click();
    EXPECT_EQ(form->Scene().LineIndex, 2);
    EXPECT_TRUE(form->Scene().AbortRun);
}

TEST_F(KeyboardTest, DeleteDuringRunClearsAndEndsAfterTheLine)
{
    PressWeiter();
    QTest::mouseClick(form->UpDown1->DownButton(), Qt::LeftButton);
    QTest::mouseClick(form->UpDown1->DownButton(), Qt::LeftButton);
    DuringRun(2, [this] { Press(Qt::Key_Delete); });
    form->Button1->click();
    EXPECT_EQ(form->Scene().LineIndex, 3);
    EXPECT_FALSE(form->Scene().AbortRun);
}

TEST_F(KeyboardTest, ControlQDuringRunEndsRunThenCloses)
{
    PressWeiter();
    DuringRun(1, [this] { Press(Qt::Key_Q, Qt::ControlModifier); });
    form->Button1->click();
    EXPECT_EQ(form->Scene().LineIndex, 2);
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace brovantik
