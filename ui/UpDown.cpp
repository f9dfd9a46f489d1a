/*
 * Two auto-repeating arrow buttons, left for down and right for up, move a clamped position by one
 * per click and then run OnClick, if set, even when the clamp left the position unchanged.
 */
#include "UpDown.h"

#include <algorithm>

#include <QToolButton>

namespace brovantik {

THorizontalUpDown::THorizontalUpDown(int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), position_(position), down_(new QToolButton(this)),
      up_(new QToolButton(this))
{
    down_->setArrowType(Qt::LeftArrow);
    up_->setArrowType(Qt::RightArrow);
    for (QToolButton* b : {down_, up_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::TabFocus);
    }
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
}

void THorizontalUpDown::SetPosition(int position)
{
    // std::clamp needs minimum_ <= maximum_; with 1 and 6, asking for 7 gives 6.
    position_ = std::clamp(position, minimum_, maximum_);
}

void THorizontalUpDown::Step(int delta)
{
    SetPosition(position_ + delta);
    if (OnClick) OnClick();
}

void THorizontalUpDown::resizeEvent(QResizeEvent*)
{
    // For an odd width the right button gets the spare pixel: width 41 gives 20 and 21.
    const int half = width() / 2;
    down_->setGeometry(0, 0, half, height());
    up_->setGeometry(half, 0, width() - half, height());
}

}  // namespace brovantik
