// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace brovantik {

namespace {

class TSceneKeysOverBox final : public QObject {
public:
    TSceneKeysOverBox(QObject* parent, const QLineEdit& text) : QObject(parent), text_(&text) {}

protected:
    // Only ShortcutOverride is looked at: in it, Qt asks whether the focused widget wants a key
    // for itself before a shortcut may take it; every other event passes on untouched.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Undo and Redo as the platform binds them, and Ctrl+Y and Ctrl+Shift+Z named outright, so
        // all three keys are caught whatever the platform's own bindings are.
        const bool sceneKey = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                              key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
                              key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
        // Left unaccepted, the key goes to the window's shortcut.
        return sceneKey && text_ && !text_->isModified();
    }

private:
    // QPointer turns null when the line is destroyed first; the filter then lets every key through
    // to the box.
    QPointer<const QLineEdit> text_;
};

}  // namespace

void LeaveSceneKeysToWindow(QWidget& focused, const QLineEdit& text)
{
    // The filter is parented to the focused widget, so it goes when that widget goes.
    focused.installEventFilter(new TSceneKeysOverBox(&focused, text));
}

}  // namespace brovantik
