// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToggleAction.h"

#include <QAction>
#include <QKeySequence>

#include "TranslatedText.h"

namespace brovantik {

QAction* MakeToggleAction(QObject* owner, const char* context, const char* caption, const char* description,
                          const QKeySequence& keys)
{
    auto* action = new QAction(owner);
    // Each text is kept with its context, so RetranslateKeptTexts sets it anew when the language
    // changes.
    SetTranslated(action, ttText, context, caption);
    action->setCheckable(true);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // The description serves twice, as the status tip and as the tool tip, each kept under its own
    // role.
    SetTranslated(action, ttStatusTip, context, description);
    SetTranslated(action, ttToolTip, context, description);
    return action;
}

}  // namespace brovantik
