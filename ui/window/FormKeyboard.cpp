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
#include "Unit1.h"
#include "UpDown.h"

namespace brovantik {

QList<QWidget*> TForm1::TabOrder() const
{
    // The sheet's sliders in reading order, then the electrode panel and the
    // run panel, each top to bottom and left to right.
    return {ScrollBar3, ScrollBar4, ScrollBar1, ScrollBar2, Button8, Button7, OptionsButton, Button6,
            RadioButton11, RadioButton12, RadioButton13, RadioButton14,
            RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6,
            ScrollBar5, Edit1, ScrollBar6, Edit2,
            RadioButton7, RadioButton8, RadioButton9, RadioButton10,
            UpDown1, Edit3, RadioButton15, RadioButton16,
            RadioButton17, RadioButton18, RadioButton19,
            Button1, Button3, Button4, Button5, Button2, Button9};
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

bool TForm1::focusNextPrevChild(bool next)
{
    // The intro panel covers everything but "Weiter".
    if (Panel11->isVisible()) {
        Button9->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    QList<QWidget*> order = TabOrder();
    // While the field probe is on, the sheet takes the focus and is a stop
    // of its own, where the bottom strip begins.
    if (PaintBox1->focusPolicy() != Qt::NoFocus) order.insert(order.indexOf(OptionsButton), PaintBox1);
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

void TForm1::SetUpKeyboard()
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
            const bool covered = Panel11->isVisible() && !Panel11->isAncestorOf(button);
            if (button->isEnabled() && button->isVisibleTo(this) && !covered) button->click();
        });
    };
    shortcut(QKeySequence(Qt::Key_F5), Button1);
    shortcut(QKeySequence(Qt::Key_Escape), Button3);
    // Entf removes a selected point charge; otherwise it is "Löschen".
    auto* del = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    del->setContext(Qt::WindowShortcut);
    connect(del, &QShortcut::activated, this, [this] {
        if (Hooks.DeleteKey && !Panel11->isVisible() && Hooks.DeleteKey()) return;
        const bool covered = Panel11->isVisible();
        if (Button4->isEnabled() && Button4->isVisibleTo(this) && !covered) Button4->click();
    });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_C), Button6);
    shortcut(QKeySequence(Qt::Key_F1), Button5);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), Button2);
}

}  // namespace brovantik
