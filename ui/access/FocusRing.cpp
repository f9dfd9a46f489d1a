// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusRing.h"

#include <QApplication>
#include <QPainter>

namespace brovantik {

TFocusRing::TFocusRing(QWidget* window) : QWidget(window), window_(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FollowFocus(now); });
}

void TFocusRing::FollowFocus(QWidget* now)
{
    const bool control = now && window_ && now != window_ && now->window() == window_ &&
                         (now->focusPolicy() & Qt::TabFocus) && now->parentWidget();
    if (!control) {
        hide();
        return;
    }
    setParent(now->parentWidget());
    const int width = Outer + Inner;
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
        painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
        painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
        painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
    };
    QPainter painter(this);
    band(painter, 0, Outer, OuterColour);
    band(painter, Outer, Inner, InnerColour);
}

}  // namespace brovantik
