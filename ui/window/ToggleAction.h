// SPDX-License-Identifier: GPL-3.0-or-later
// A room's switch in the menus: a checkable action whose caption and
// description (as status and tool tip) follow the interface's language, and
// whose shortcut works while the window is active, menu open or not. Where
// it stands in the menus, and what toggling it does, is the room's.
#pragma once

class QAction;
class QKeySequence;
class QObject;

namespace brovantik {

// caption and description marked with QT_TRANSLATE_NOOP in context.
QAction* MakeToggleAction(QObject* owner, const char* context, const char* caption, const char* description,
                          const QKeySequence& keys);

}  // namespace brovantik
