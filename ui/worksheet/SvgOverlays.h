// SPDX-License-Identifier: GPL-3.0-or-later
// The overlays the window shows, as the plain shapes a vector picture
// holds: contour lines as polylines, arrowheads as triangles, in the
// colours the screen shows them in; the strong lines as the width of the
// field-line strokes; the charges' labels as text.
#pragma once

#include "SvgScene.h"

namespace brovantik {

class TMainWindow;
class TPhysicsOverlays;

// Only the overlays that are shown; labels: the charges' labels as well.
TSvgOverlays SvgOverlaysOf(const TMainWindow& form, const TPhysicsOverlays& physics, bool labels = false);

}  // namespace brovantik
