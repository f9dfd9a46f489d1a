// SPDX-License-Identifier: GPL-3.0-or-later
// A visible focus for every control of the window, whatever its style
// draws: a frame around the focused control, light outside and black
// inside, so that it stands out against the dark panels and against the
// light buttons alike. It is a widget of its own above the control and
// never touches the sheet or its picture; with no control focused nothing
// is shown.
#pragma once

#include <functional>

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace brovantik {

class TFocusRing final : public QWidget {
public:
    // zoom gives the window's zoom; the frame grows with it.
    explicit TFocusRing(QWidget* window, std::function<double()> zoom = {});
    // Follows the focused control again, after it moved or changed size.
    void Refresh();

    // The frame, in layout pixels: Outer wide in OuterColour, then Inner
    // wide in InnerColour, outside the control's edge; both times the zoom.
    static constexpr int Outer = 2;
    static constexpr int Inner = 1;
    static inline const QColor OuterColour{255, 220, 0};
    static inline const QColor InnerColour{0, 0, 0};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FollowFocus(QWidget* now);
    int OuterWidth() const;
    int InnerWidth() const;
    QPointer<QWidget> window_;
    std::function<double()> zoom_;
};

}  // namespace brovantik
