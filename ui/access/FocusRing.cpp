// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusRing.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QPainter>

namespace brovantik {

namespace {

// Rounds half up and gives at least one pixel: 2 at zoom 1.25 gives 3, and 1 at zoom 0.4 gives 1
// rather than 0.
int Zoomed(int pixels, double zoom)
{
    return std::max(1, static_cast<int>(std::floor(pixels * zoom + 0.5)));
}

}  // namespace

TFocusRing::TFocusRing(QWidget* window, std::function<double()> zoom)
    : QWidget(window), window_(window), zoom_(std::move(zoom))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FollowFocus(now); });
}

int TFocusRing::OuterWidth() const
{
    // Without a zoom function the widths stay at their layout values.
    return zoom_ ? Zoomed(Outer, zoom_()) : Outer;
}

int TFocusRing::InnerWidth() const
{
    return zoom_ ? Zoomed(Inner, zoom_()) : Inner;
}

void TFocusRing::Refresh()
{
    FollowFocus(QApplication::focusWidget());
    update();
}

void TFocusRing::FollowFocus(QWidget* now)
{
    // Only a tab-focusable control inside this window that has a parent counts; the window itself
    // and other windows' widgets hide the frame.
    const bool control = now && window_ && now != window_ && now->window() == window_ &&
                         (now->focusPolicy() & Qt::TabFocus) && now->parentWidget();
    if (!control) {
        hide();
        return;
    }
    // Sharing the control's parent puts the frame in the same coordinates; raise keeps it above
    // the control and its siblings.
    setParent(now->parentWidget());
    const int width = OuterWidth() + InnerWidth();
    // Grown on every side by both bands: 2 and 1 at zoom 1 give 3 pixels all round.
    setGeometry(now->geometry().adjusted(-width, -width, width, width));
    show();
    raise();
}

void TFocusRing::paintEvent(QPaintEvent*)
{
    // Bands of whole pixels, so that no edge is blended into the panel.
    auto band = [this](QPainter& painter, int inset, int width, const QColor& colour) {
        const QRect r = rect().adjusted(inset, inset, -inset, -inset);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
        // QRect's bottom and right are inclusive, hence the +1 that keeps each band exactly width
        // pixels.
        painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
        painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
        painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
    };
    QPainter painter(this);
    band(painter, 0, OuterWidth(), OuterColour);
    // The inner band starts where the outer band ends.
    band(painter, OuterWidth(), InnerWidth(), InnerColour);
}

}  // namespace brovantik
