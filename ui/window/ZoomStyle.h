// SPDX-License-Identifier: GPL-3.0-or-later
// The style of a zoomed window: the application's own style with the sizes
// of its indicators, scroll-bar parts, margins and menu icons times the
// zoom, so that radio buttons, sliders and buttons grow with their boxes
// and stay large enough for a finger on a whiteboard. At zoom 1 every size
// is the application style's own.
#pragma once

#include <QProxyStyle>

namespace brovantik {

class TZoomStyle final : public QProxyStyle {
public:
    TZoomStyle();
    void SetZoom(double zoom) { zoom_ = zoom; }
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    double zoom_ = 1.0;
};

}  // namespace brovantik
