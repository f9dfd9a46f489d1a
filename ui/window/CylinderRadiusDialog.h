// SPDX-License-Identifier: GPL-3.0-or-later
// "Zylinderradien": the radius of each side's cylinder in the conductor
// model. It stays open beside the window; every change of a box is the
// window's SetCylinderRadius at once, and the boxes follow the scene
// when something else (undo, a file) sets it.
#pragma once

#include <QDialog>

class QLabel;
class QSpinBox;

namespace brovantik {

class TMainWindow;

class TCylinderRadiusDialog final : public QDialog {
public:
    explicit TCylinderRadiusDialog(TMainWindow& form);

    QSpinBox* LeftRadiusBox() const { return left_; }
    QSpinBox* RightRadiusBox() const { return right_; }
    // The boxes show the scene's radii, each enabled while its side is a
    // cylinder.
    void FollowScene();

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();

    TMainWindow& form_;
    QLabel *leftLabel_ = nullptr, *rightLabel_ = nullptr, *hint_ = nullptr;
    QSpinBox *left_ = nullptr, *right_ = nullptr;
    bool following_ = false;
};

}  // namespace brovantik
