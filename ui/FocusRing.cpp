/*
 * A frame widget that follows the keyboard focus among the watched controls. On every focus change
 * in the application it either hides or moves into the focused control's parent, sits two pixels
 * around the control and raises itself above it. It ignores the mouse and never takes focus
 * itself, so it cannot disturb the control it marks.
 */
#include "FocusRing.h"

#include <QApplication>
#include <QPainter>

namespace brovantik {

TFocusRing::TFocusRing(QWidget* window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FollowFocus(now); });
}

void TFocusRing::Watch(QWidget* control)
{
    watched_.append(control);
}

void TFocusRing::FollowFocus(QWidget* now)
{
    // Focus leaving the application (now null) or moving to an unwatched widget hides the ring.
    if (!now || !watched_.contains(now)) {
        hide();
        return;
    }
    // The ring is reparented because geometry() is in the parent's coordinates. This also keeps
    // the ring in the same stacking context, where raise() puts it above the control.
    setParent(now->parentWidget());
    setGeometry(now->geometry().adjusted(-2, -2, 2, 2));
    show();
    raise();
}

void TFocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 220, 0), 2));
    // The 2-pixel pen is centred on a rectangle inset by 1, so the stroke fills exactly the
    // 2-pixel margin around the control.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

}  // namespace brovantik
