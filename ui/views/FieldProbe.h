// SPDX-License-Identifier: GPL-3.0-or-later
// Feldsonde: measures the field where the user points.
//
// While the mouse is over the sheet, the probe shows at the pointer a small
// arrow along the field, its strength |E| and the potential φ there. A
// second point can be pinned (Ctrl+click, or Leertaste on the keyboard);
// then the voltage between the two is shown as well. Without a mouse the
// sheet takes the keyboard focus while the probe is on, and the arrow keys
// move a probe cross over it (with Shift ten pixels at a time). Each move
// made by keyboard is announced through the sheet's accessible name.
//
// The probe measures at pixel centres, which are whole model points; its
// values are those of the overlay library's probe sample, which equal the
// tracer's own field sum there.
#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include "Potential.h"
#include "SheetOverlay.h"

namespace brovantik {

class TMainWindow;
class TSheetView;

// "1,23": three significant digits with a decimal comma, never an exponent.
QString ProbeNumber(double value);

class TFieldProbe final : public QObject, public ISheetOverlay {
public:
    explicit TFieldProbe(TMainWindow& form);
    ~TFieldProbe() override;

    // On: the sheet follows the mouse and can take the keyboard focus.
    void SetOn(bool on);
    bool On() const { return on_; }

    bool Shown() const override { return on_ && hasPoint_; }
    void Paint(QPainter& painter) const override;

    // The probe's pixel (sheet column and row) and the pinned one.
    bool HasPoint() const { return hasPoint_; }
    QPoint Point() const { return point_; }
    bool HasPin() const { return hasPin_; }
    QPoint PinnedPoint() const { return pin_; }
    void MoveTo(QPoint pixel, bool announce = false);
    void PinAt(QPoint pixel, bool announce = false);
    void Unpin(bool announce = false);

    // What is shown: the sample at the probe's pixel, the voltage
    // U = φ(probe) − φ(pinned point), and the text at the pointer.
    const TProbeSample& Sample() const { return sample_; }
    double Voltage() const { return voltage_; }
    QString Readout() const;
    // "auf der linken Platte", "in Punktladung 3" over a body; over no body
    // empty, or "kein Feld" where the field vanishes.
    QString BodyUnderProbe() const;
    // The same in words, for a screen reader.
    QString SpokenReadout() const;

    // The scene changed: the values follow it.
    void SceneChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPressed(int key, Qt::KeyboardModifiers modifiers);
    void Measure();
    void Changed(bool announce);
    void NameSheetWithReadout();
    void LanguageChanged();
    void Hide();
    QRect Bounds() const;
    QRectF LabelRect() const;

    TMainWindow& form_;
    TSheetView& sheet_;
    bool on_ = false;
    bool sheetTracked_ = false;
    bool hasPoint_ = false;
    bool hasPin_ = false;
    QPoint point_;
    QPoint pin_;
    TProbeSample sample_;
    double voltage_ = 0.0;
    QString sheetName_;
    // Whether the sheet's name carries the readout now.
    bool readoutNamed_ = false;
    QFont font_;
    QRect drawn_;
};

}  // namespace brovantik
