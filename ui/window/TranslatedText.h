// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the rooms' menu entries, menus and controls, set in the
// interface's language now and again at every switch: the object keeps its
// source text and context, and the window sets every kept text anew when
// the language changes. Pass the source marked with QT_TRANSLATE_NOOP so
// lupdate finds it.
#pragma once

class QObject;

namespace brovantik {

enum TTextRole { ttText, ttTitle, ttStatusTip, ttToolTip, ttAccessibleName, ttAccessibleDescription };

void SetTranslated(QObject* target, TTextRole role, const char* context, const char* source);

// Every text kept under root (root included), in the current language.
void RetranslateKeptTexts(QObject* root);

}  // namespace brovantik
