// SPDX-License-Identifier: GPL-3.0-or-later
#include "CylinderRadiusDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ElectrodeKinds.h"
#include "MainWindow.h"

namespace brovantik {

namespace {

// Uses the "CylinderRadiusDialog" translation context, matching the QT_TRANSLATE_NOOP marks below.
QString Text(const char* text) { return QCoreApplication::translate("CylinderRadiusDialog", text); }

}  // namespace

// The labels, boxes and layouts are parented to the dialog, which frees them with itself.
TCylinderRadiusDialog::TCylinderRadiusDialog(TMainWindow& form) : QDialog(&form), form_(form)
{
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QFormLayout;
    leftLabel_ = new QLabel(this);
    rightLabel_ = new QLabel(this);
    left_ = new QSpinBox(this);
    right_ = new QSpinBox(this);
    for (QSpinBox* box : {left_, right_}) {
        // The boxes refuse values outside the limits that SetCylinderRadius also clamps to.
        box->setRange(CylinderRadiusMin, CylinderRadiusMax);
        // Typing a radius sets it once, not digit by digit.
        box->setKeyboardTracking(false);
    }
    // A label's shortcut then moves the focus into its box.
    leftLabel_->setBuddy(left_);
    rightLabel_->setBuddy(right_);
    boxes->addRow(leftLabel_, left_);
    boxes->addRow(rightLabel_, right_);
    layout->addLayout(boxes);
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    layout->addWidget(hint_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close only hides the dialog. The form keeps it, so reopening it shows the same boxes.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // While FollowScene is writing the boxes, following_ stops these echoes from calling
    // SetCylinderRadius back.
    connect(left_, &QSpinBox::valueChanged, this, [this](int radius) {
        if (!following_) form_.SetCylinderRadius(sdLeft, radius);
    });
    connect(right_, &QSpinBox::valueChanged, this, [this](int radius) {
        if (!following_) form_.SetCylinderRadius(sdRight, radius);
    });
    SetTexts();
    FollowScene();
}

void TCylinderRadiusDialog::FollowScene()
{
    const TConductorInputs& c = form_.Scene().Conductors;
    // following_ is raised only around the two setValue calls, so later user changes go through.
    following_ = true;
    left_->setValue(c.LeftRadius);
    right_->setValue(c.RightRadius);
    following_ = false;
    // A box can be changed only in the conductor model and only while its side is a sphere.
    const bool conductors = c.Model == fmConductors;
    left_->setEnabled(conductors && IsSphere(form_.Scene().LeftKind));
    right_->setEnabled(conductors && IsSphere(form_.Scene().RightKind));
}

void TCylinderRadiusDialog::changeEvent(QEvent* event)
{
    // A language switch rewrites every text, with the base class handling the event afterwards.
    if (event->type() == QEvent::LanguageChange) SetTexts();
    QDialog::changeEvent(event);
}

void TCylinderRadiusDialog::SetTexts()
{
    setWindowTitle(Text(QT_TRANSLATE_NOOP("CylinderRadiusDialog", "Zylinderradien")));
    leftLabel_->setText(Text(QT_TRANSLATE_NOOP("CylinderRadiusDialog", "Radius links:")));
    rightLabel_->setText(Text(QT_TRANSLATE_NOOP("CylinderRadiusDialog", "Radius rechts:")));
    // The same translated suffix goes on both boxes.
    for (QSpinBox* box : {left_, right_}) box->setSuffix(Text(QT_TRANSLATE_NOOP("CylinderRadiusDialog", " Pixel")));
    left_->setAccessibleName(Text(QT_TRANSLATE_NOOP("CylinderRadiusDialog", "Radius des linken Zylinders")));
    right_->setAccessibleName(Text(QT_TRANSLATE_NOOP("CylinderRadiusDialog", "Radius des rechten Zylinders")));
    hint_->setText(Text(QT_TRANSLATE_NOOP("CylinderRadiusDialog", "Im Leitermodell ist eine Kugel ein langer leitender Zylinder; sein Radius gilt, solange die "
                      "Seite eine Kugel hat.")));
}

}  // namespace brovantik
