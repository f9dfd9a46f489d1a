// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard operation: a tab order through the window in reading order,
// a visible focus on every control, Enter and Return on a focused button,
// and shortcuts that act exactly like a click on their button, also during
// a run.
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>

#include "SheetView.h"
#include "MainWindow.h"
#include "UpDown.h"

namespace brovantik {

QList<QWidget*> TMainWindow::TabOrder() const
{
    // The sheet's sliders in reading order, then the electrode panel and the
    // run panel, each top to bottom and left to right.
    return {LeftYSlider, RightYSlider, LeftXSlider, RightXSlider, LeftZeroButton, RightZeroButton, OptionsButton, ClipboardButton,
            LeftPlateRadio, LeftSphereRadio, RightPlateRadio, RightSphereRadio,
            LeftPositiveRadio, LeftNegativeRadio, LeftNeutralRadio, RightPositiveRadio, RightNegativeRadio, RightNeutralRadio,
            LeftChargeSlider, LeftUnitsEdit, RightChargeSlider, RightUnitsEdit,
            LeftInnerRadio, LeftOuterRadio, RightInnerRadio, RightOuterRadio,
            DensityUpDown, DensityEdit, GrayScaleOnRadio, GrayScaleOffRadio,
            LightBackgroundRadio, MediumBackgroundRadio, DarkBackgroundRadio,
            StartButton, AbortButton, ClearButton, InfoButton, EndButton, ContinueButton};
}

namespace {

// A group of radio buttons is one tab stop, at its checked button (or its
// first shown one while the checked one is hidden); the arrow keys move
// within the group, as on every desktop.
bool IsTabStop(QWidget* w, const QWidget* window)
{
    if (!w->isVisibleTo(window) || !w->isEnabled()) return false;
    auto* radio = qobject_cast<QRadioButton*>(w);
    if (!radio) return true;
    if (radio->isChecked()) return true;
    const auto group = radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (QRadioButton* other : group)
        if (other->isChecked() && other->isVisibleTo(window)) return false;
    for (QRadioButton* other : group)
        if (other->isVisibleTo(window)) return other == radio;
    return false;
}

// Enter and Return press the focused push button, as Space does, on every
// desktop. Only the button with the focus sees the key, so an edit box
// keeps its Return, and held keys press once.
class TEnterPressesButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* button = static_cast<QPushButton*>(watched);
        if (!key->isAutoRepeat() && button->isEnabled() && button->hasFocus()) button->click();
        return true;
    }
};

}  // namespace

bool TMainWindow::focusNextPrevChild(bool next)
{
    // The intro panel covers everything but "Weiter".
    if (IntroPanel->isVisible()) {
        ContinueButton->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    QList<QWidget*> order = TabOrder();
    // While the field probe is on, the sheet takes the focus and is a stop
    // of its own, where the bottom strip begins.
    if (SheetWidget->focusPolicy() != Qt::NoFocus) order.insert(order.indexOf(OptionsButton), SheetWidget);
    const qsizetype count = order.size();
    qsizetype at = order.indexOf(focusWidget());
    if (at < 0) at = next ? count - 1 : 0;
    for (qsizetype step = 1; step <= count; ++step) {
        QWidget* candidate = order[((at + (next ? step : -step)) % count + count) % count];
        if (IsTabStop(candidate, this)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void TMainWindow::SetUpKeyboard()
{
    for (QWidget* w : TabOrder()) {
        if (w->focusPolicy() == Qt::NoFocus || w->focusPolicy() == Qt::ClickFocus)
            w->setFocusPolicy(Qt::StrongFocus);
    }

    auto* enter = new TEnterPressesButton(this);
    for (QPushButton* button : findChildren<QPushButton*>()) button->installEventFilter(enter);

    auto shortcut = [this](const QKeySequence& keys, QPushButton* button) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, button] {
            // Only what a click could reach: not a disabled button, nor one
            // the intro panel covers.
            const bool covered = IntroPanel->isVisible() && !IntroPanel->isAncestorOf(button);
            if (button->isEnabled() && button->isVisibleTo(this) && !covered) button->click();
        });
    };
    shortcut(QKeySequence(Qt::Key_F5), StartButton);
    shortcut(QKeySequence(Qt::Key_Escape), AbortButton);
    // Entf removes a selected point charge; otherwise it is "Löschen".
    auto* del = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    del->setContext(Qt::WindowShortcut);
    connect(del, &QShortcut::activated, this, [this] {
        if (Hooks.DeleteKey && !IntroPanel->isVisible() && Hooks.DeleteKey()) return;
        const bool covered = IntroPanel->isVisible();
        if (ClearButton->isEnabled() && ClearButton->isVisibleTo(this) && !covered) ClearButton->click();
    });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_C), ClipboardButton);
    shortcut(QKeySequence(Qt::Key_F1), InfoButton);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), EndButton);
}

}  // namespace brovantik
