// SPDX-License-Identifier: GPL-3.0-or-later
// The rooms' switches in Optionen: each checkable, with its shortcut
// working while the window is active, and its description as status and
// tool tip, in the interface's language before and after a switch.
#include <QAction>
#include <QKeySequence>

#include <gtest/gtest.h>

#include "FormFixture.h"
#include "InterfaceLanguage.h"

namespace brovantik {
namespace {

// Each switch is looked up by its German caption, then by its English one; Keys is the shortcut it
// must keep in both languages.
struct TSwitchCase {
    const char* German;
    const char* English;
    QKeyCombination Keys;
};

// The table's order pairs the two loops below: the German tip collected for row i is compared with
// the English tip of the same row i.
const TSwitchCase Switches[] = {
    {"Äquipotentiallinien", "Equipotential lines", Qt::CTRL | Qt::Key_E},
    {"Richtungspfeile", "Direction arrows", Qt::CTRL | Qt::Key_R},
    {"Feldsonde", "Field probe", Qt::CTRL | Qt::Key_F},
    {"Zeitlupe", "Slow motion", Qt::CTRL | Qt::Key_L},
    {"Kräftige Linien", "Bold lines", Qt::CTRL | Qt::Key_K},
    {"Live-Feldlinien", "Live field lines", Qt::CTRL | Qt::Key_I},
};

// The one action of the window with this caption.
QAction* ActionNamed(TMainWindow& form, const QString& caption)
{
    // Every QAction child of the window is checked by caption. A second match is reported as a
    // failure, and the last match is still returned. When nothing matches, nullptr is returned,
    // which both callers assert against.
    QAction* found = nullptr;
    for (QAction* action : form.findChildren<QAction*>()) {
        if (action->text() != caption) continue;
        EXPECT_EQ(found, nullptr) << "two actions named " << caption.toStdString();
        found = action;
    }
    return found;
}

class ToggleActionTest : public FormTest {
protected:
    // Resets the language after each test, so the switch to English made below cannot leak into
    // later tests that look up German captions.
    void TearDown() override { SetInterfaceLanguage(ilGerman); }
};

TEST_F(ToggleActionTest, EverySwitchIsCheckableWithItsShortcutAndItsDescriptionAsBothTips)
{
    std::vector<QString> germanTips;
    for (const TSwitchCase& c : Switches) {
        SCOPED_TRACE(c.German);
        QAction* action = ActionNamed(*form, QString::fromUtf8(c.German));
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isCheckable());
        EXPECT_FALSE(action->isChecked());
        EXPECT_EQ(action->shortcut(), QKeySequence(c.Keys));
        EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
        EXPECT_FALSE(action->statusTip().isEmpty());
        EXPECT_NE(action->statusTip(), action->text());
        EXPECT_EQ(action->toolTip(), action->statusTip());
        germanTips.push_back(action->statusTip());
    }

    // From here on, captions are looked up by their English names; processEvents runs pending
    // events before any caption is read.
    form->EnglishAction->trigger();
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < std::size(Switches); ++i) {
        const TSwitchCase& c = Switches[i];
        SCOPED_TRACE(c.English);
        QAction* action = ActionNamed(*form, QString::fromUtf8(c.English));
        ASSERT_NE(action, nullptr);
        // The tip must differ from the German tip of the same row, so a description that was kept
        // untranslated fails.
        EXPECT_NE(action->statusTip(), germanTips[i]);
        EXPECT_FALSE(action->statusTip().isEmpty());
        EXPECT_EQ(action->toolTip(), action->statusTip());
        EXPECT_EQ(action->shortcut(), QKeySequence(c.Keys));
    }
}

}  // namespace
}  // namespace brovantik
