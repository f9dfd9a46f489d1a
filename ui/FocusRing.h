// A visible focus for controls whose style draws none (the scroll bars and
// the density arrows): a light frame around the focused control.
#pragma once

#include <QPointer>
#include <QWidget>

namespace brovantik {

class TFocusRing final : public QWidget {
public:
    explicit TFocusRing(QWidget* window);
    // The controls the ring is drawn around when they have the focus.
    void Watch(QWidget* control);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FollowFocus(QWidget* now);
    QList<QPointer<QWidget>> watched_;
};

}  // namespace brovantik
