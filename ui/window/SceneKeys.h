// SPDX-License-Identifier: GPL-3.0-or-later
// Strg+Z, Strg+Umschalt+Z and Strg+Y undo and redo what was done to the
// scene, also while a number box has the focus: a box takes them for its
// own typing only while it holds typing that has not been taken yet.
#pragma once

class QLineEdit;
class QWidget;

namespace brovantik {

// focused: the widget that has the focus when the box is used (the box
// itself, or a spin box around its line); text: the line that is typed in.
void LeaveSceneKeysToWindow(QWidget& focused, const QLineEdit& text);

}  // namespace brovantik
