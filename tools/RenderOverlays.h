// SPDX-License-Identifier: GPL-3.0-or-later
// The overlays brovantik-render draws on request: equipotential lines and
// direction arrows over the finished picture and Beschriftung, in the PNG as painted pixels
// and in the SVG as vector shapes. The sheet's raster is never touched.
#pragma once

#include <QImage>

#include "Scene.h"
#include "Sheet.h"
#include "SvgScene.h"
#include "TracedPaths.h"

namespace brovantik {

struct TRenderOverlays {
    bool Equipotentials = false;
    bool Arrows = false;
    // Beschriftung: drawn last, over everything (needs a QGuiApplication
    // for the letters).
    bool Labels = false;
    bool Any() const { return Equipotentials || Arrows || Labels; }
};

// The sheet's picture with the overlays painted over it; without any, the
// sheet's own pixels.
QImage PictureWithOverlays(const TSheet& sheet, const TScene& scene, const TTracedPaths& paths,
                           const TRenderOverlays& overlays);

// The same overlays as SVG shapes.
TSvgOverlays SvgOverlaysOf(const TSheet& sheet, const TScene& scene, const TTracedPaths& paths,
                           const TRenderOverlays& overlays);

}  // namespace brovantik
