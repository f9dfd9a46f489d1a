// SPDX-License-Identifier: GPL-3.0-or-later
// Something drawn over the sheet without being part of it: equipotential
// lines, direction arrows, a probe. Overlays never touch the sheet's raster,
// so they can never stop a line or change a collision; the sheet view shows
// them, and the clipboard picture includes them while they are shown.
#pragma once

class QPainter;

namespace brovantik {

class ISheetOverlay {
public:
    virtual ~ISheetOverlay() = default;
    virtual bool Shown() const = 0;
    // Paints in sheet pixel coordinates, (0, 0) … (680, 680).
    virtual void Paint(QPainter& painter) const = 0;
    // False for what is only a stand-in on the screen (the live preview):
    // the clipboard's picture leaves it out even while it is shown.
    virtual bool InPictures() const { return true; }
};

}  // namespace brovantik
