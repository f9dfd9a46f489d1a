// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpDown.h"

#include <algorithm>

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <QToolButton>

namespace brovantik {

namespace {

// A solid black triangle; the style's own arrows are too faint at 14 pixels.
QIcon ArrowIcon(bool left, int size)
{
    // The pixmap starts transparent, so only the black triangle shows on the button.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // At 8 pixels the triangle is drawn on whole pixels with no smoothing: the left arrow's tip is
    // at (2,4) and its base runs down x=6 from y=0 to y=8.
    if (size == 8) {
        const QPolygon triangle = left ? QPolygon({QPoint(2, 4), QPoint(6, 0), QPoint(6, 8)})
                                       : QPolygon({QPoint(6, 4), QPoint(2, 0), QPoint(2, 8)});
        painter.drawPolygon(triangle);
    } else {
        // The same triangle, larger and smooth.
        painter.setRenderHint(QPainter::Antialiasing);
        // s scales the 8-pixel triangle, so size 16 gives s=2 and the left tip lands at (4,8) with
        // the base at x=12.
        const double s = size / 8.0;
        const QPolygonF triangle = left ? QPolygonF({QPointF(2 * s, 4 * s), QPointF(6 * s, 0), QPointF(6 * s, 8 * s)})
                                        : QPolygonF({QPointF(6 * s, 4 * s), QPointF(2 * s, 0), QPointF(2 * s, 8 * s)});
        painter.drawPolygon(triangle);
    }
    return QIcon(pixmap);
}

}  // namespace

THorizontalUpDown::THorizontalUpDown(int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), position_(position), down_(new QToolButton(this)),
      up_(new QToolButton(this))
{
    SetArrowSize(8);
    for (QToolButton* b : {down_, up_}) {
        // Holding a button repeats its clicked signal, and each repeat is a separate Step.
        b->setAutoRepeat(true);
        // The buttons take no focus, so the whole control is the single focus stop that receives
        // the arrow keys.
        b->setFocusPolicy(Qt::NoFocus);
    }
    setFocusPolicy(Qt::StrongFocus);
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
}

void THorizontalUpDown::SetArrowSize(int pixels)
{
    down_->setIcon(ArrowIcon(true, pixels));
    up_->setIcon(ArrowIcon(false, pixels));
    for (QToolButton* b : {down_, up_}) b->setIconSize(QSize(pixels, pixels));
}

void THorizontalUpDown::SetPosition(int position)
{
    // Stepping past either end leaves the position at that end, yet Step still runs OnClick.
    position_ = std::clamp(position, minimum_, maximum_);
}

void THorizontalUpDown::Step(int delta)
{
    // OnClick sees the already clamped position, and the accessibility event reports that same
    // value before AfterClick runs.
    SetPosition(position_ + delta);
    if (OnClick) OnClick();
    QAccessibleValueChangeEvent changed(this, position_);
    QAccessible::updateAccessibility(&changed);
    if (AfterClick) AfterClick();
}

void THorizontalUpDown::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: Step(-1); break;
    case Qt::Key_Right:
    case Qt::Key_Up: Step(+1); break;
    // Other keys go to QWidget's default handling and are not accepted here.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void THorizontalUpDown::resizeEvent(QResizeEvent*)
{
    // With an odd width the up button gets the extra pixel, so a width of 31 gives 15 and 16.
    const int half = width() / 2;
    down_->setGeometry(0, 0, half, height());
    up_->setGeometry(half, 0, width() - half, height());
}

}  // namespace brovantik
