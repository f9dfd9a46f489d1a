// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomStyle.h"

#include <cmath>

#include <QApplication>
#include <QStyleFactory>

namespace brovantik {

// The proxy is built on a fresh instance of the application's current style, looked up by its
// name. QProxyStyle takes ownership of that base style.
TZoomStyle::TZoomStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int TZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_ButtonMargin:
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuPanelWidth:
    case PM_SmallIconSize:
        // Rounds half up. For example, 13 at zoom 1.5 gives floor(19.5 + 0.5) = 20, and at zoom 1
        // each size comes back unchanged.
        return static_cast<int>(std::floor(own * zoom_ + 0.5));
    default: return own;
    }
}

}  // namespace brovantik
