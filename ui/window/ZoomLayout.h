// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout table at any zoom. Each control remembers the place
// and font the table gives it (in layout pixels, relative to its parent);
// ApplyLayoutZoom puts every remembered control at those coordinates times
// the zoom. Edges are rounded in window coordinates, so controls that touch
// in the table still touch at every zoom, and at zoom 1 every control is
// exactly where the table puts it.
#pragma once

#include <QRect>

class QWidget;

namespace brovantik {

// Places w at rect (layout pixels, relative to its parent) and remembers it.
void SetLayoutGeometry(QWidget* w, const QRect& rect);
// Gives w the window's face at pixels (layout pixels) and remembers it; a
// caption that must fit its box is drawn with tighter letters when needed.
void SetLayoutFont(QWidget* w, int pixels, bool bold, bool fitCaption = false);
// A frame's bevel and an edit box's border, one layout pixel wide.
void SetLayoutBorder(QWidget* w);

// The rectangle (relative to the parent) of a remembered control at zoom.
QRect ZoomedGeometry(const QWidget* w, double zoom);
// A length of the layout at zoom, never less than one pixel.
int ZoomedWidth(int layoutPixels, double zoom);

// Every remembered control under root (root included) at zoom, the layout's
// top left corner at origin in root.
void ApplyLayoutZoom(QWidget* root, double zoom, QPoint origin = QPoint());
// The captions that must fit their boxes fitted again, after their texts
// changed (a new language): labels with tighter letters, radio buttons
// with narrower glyphs, each only where its caption would be cut off.
void RefitCaptions(QWidget* root, double zoom);

}  // namespace brovantik
