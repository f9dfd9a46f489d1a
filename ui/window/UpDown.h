// SPDX-License-Identifier: GPL-3.0-or-later
// A horizontal up-down control: two arrow buttons side by side, left
// decreasing and right increasing a position within a range, without
// wrapping around at the ends. It is one focus stop: the arrow keys step it
// as a click on the arrow buttons does.
#pragma once

#include <functional>

#include <QWidget>

class QToolButton;

namespace brovantik {

class THorizontalUpDown final : public QWidget {
public:
    THorizontalUpDown(int minimum, int maximum, int position, QWidget* parent);
    int Position() const { return position_; }
    void SetPosition(int position);
    // Runs after every click on either button, also at the ends of the range.
    std::function<void()> OnClick;
    // Runs after OnClick; the screen reader follows the new position.
    std::function<void()> AfterClick;
    QToolButton* DownButton() const { return down_; }
    QToolButton* UpButton() const { return up_; }
    // The arrows' size in pixels (8 in the layout).
    void SetArrowSize(int pixels);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Step(int delta);
    int minimum_;
    int maximum_;
    int position_;
    QToolButton* down_;
    QToolButton* up_;
};

}  // namespace brovantik
