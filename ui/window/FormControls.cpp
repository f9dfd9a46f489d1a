// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of which widget plays which role, and of which role stands
// for which value of the scene. Every switch names every case, so a new
// role or a new value is an error until it has its control.
#include "FormControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "SheetView.h"
#include "Unit1.h"
#include "UpDown.h"

namespace brovantik {

QWidget* TForm1::Control(TControlRole role) const
{
    switch (role) {
    case crSheet: return PaintBox1;
    case crLeftHeight: return Panel10;
    case crRightHeight: return Panel13;
    case crDistance: return Panel7;
    case crLeftX: return ScrollBar1;
    case crRightX: return ScrollBar2;
    case crLeftY: return ScrollBar3;
    case crRightY: return ScrollBar4;
    case crLeftHeightZero: return Button8;
    case crRightHeightZero: return Button7;
    case crClipboard: return Button6;
    case crElectrodes: return Panel8;
    case crLeftKind: return Panel5;
    case crRightKind: return Panel6;
    case crLeftPlate: return RadioButton11;
    case crLeftSphere: return RadioButton12;
    case crRightPlate: return RadioButton13;
    case crRightSphere: return RadioButton14;
    case crLeftPolarity: return Panel1;
    case crRightPolarity: return Panel2;
    case crLeftPositive: return RadioButton1;
    case crLeftNegative: return RadioButton2;
    case crLeftNeutral: return RadioButton3;
    case crRightPositive: return RadioButton4;
    case crRightNegative: return RadioButton5;
    case crRightNeutral: return RadioButton6;
    case crLeftCharge: return Panel12;
    case crRightCharge: return Panel14;
    case crLeftUnits: return ScrollBar5;
    case crRightUnits: return ScrollBar6;
    case crLeftUnitsField: return Edit1;
    case crRightUnitsField: return Edit2;
    case crRun: return Panel4;
    case crStartOptions: return Panel3;
    case crLeftInner: return RadioButton7;
    case crLeftOuter: return RadioButton8;
    case crRightInner: return RadioButton9;
    case crRightOuter: return RadioButton10;
    case crDisplay: return Panel9;
    case crDensity: return UpDown1;
    case crDensityField: return Edit3;
    case crGrayScaleOn: return RadioButton15;
    case crGrayScaleOff: return RadioButton16;
    case crBackground: return Panel15;
    case crBackgroundLight: return RadioButton17;
    case crBackgroundMedium: return RadioButton18;
    case crBackgroundDark: return RadioButton19;
    case crStart: return Button1;
    case crAbort: return Button3;
    case crClear: return Button4;
    case crInfo: return Button5;
    case crEnd: return Button2;
    case crIntro: return Panel11;
    case crIntroPicture: return Image2;
    case crIntroClose: return Button9;
    }
    return nullptr;
}

TControlRole KindRole(TSide side, TElectrodeKind kind)
{
    switch (kind) {
    case ekPlate: return side == sdLeft ? crLeftPlate : crRightPlate;
    case ekSphere: return side == sdLeft ? crLeftSphere : crRightSphere;
    }
    return crLeftPlate;
}

TControlRole PolarityRole(TSide side, TPolarity polarity)
{
    switch (polarity) {
    case cpPositive: return side == sdLeft ? crLeftPositive : crRightPositive;
    case cpNegative: return side == sdLeft ? crLeftNegative : crRightNegative;
    case cpNeutral: return side == sdLeft ? crLeftNeutral : crRightNeutral;
    }
    return crLeftPositive;
}

TControlRole PositionRole(TPositionSlider slider)
{
    switch (slider) {
    case psLeftX: return crLeftX;
    case psRightX: return crRightX;
    case psLeftY: return crLeftY;
    case psRightY: return crRightY;
    }
    return crLeftX;
}

TControlRole UnitsRole(TSide side) { return side == sdLeft ? crLeftUnits : crRightUnits; }

TControlRole StartOptionRole(TStartOption option)
{
    switch (option) {
    case soLeftInner: return crLeftInner;
    case soLeftOuter: return crLeftOuter;
    case soRightInner: return crRightInner;
    case soRightOuter: return crRightOuter;
    }
    return crLeftInner;
}

TControlRole BackgroundRole(TBackground background)
{
    switch (background) {
    case bgLight: return crBackgroundLight;
    case bgMedium: return crBackgroundMedium;
    case bgDark: return crBackgroundDark;
    }
    return crBackgroundLight;
}

TControlRole GrayScaleRole(bool grayScale) { return grayScale ? crGrayScaleOn : crGrayScaleOff; }

TPositionSlider HorizontalSlider(TSide side) { return side == sdLeft ? psLeftX : psRightX; }
TPositionSlider VerticalSlider(TSide side) { return side == sdLeft ? psLeftY : psRightY; }

std::array<int32_t, 7> ControlPositions(const TControlInputs& c)
{
    return {c.ScrollBar1Position, c.ScrollBar2Position, c.ScrollBar3Position, c.ScrollBar4Position,
            c.ScrollBar5Position, c.ScrollBar6Position, c.UpDown1Position};
}

// ---- What the rooms see -------------------------------------------------

QScrollBar* TForm1::PositionSlider(TPositionSlider slider) const
{
    return static_cast<QScrollBar*>(Control(PositionRole(slider)));
}

std::optional<TPositionSlider> TForm1::PositionSliderOf(const QObject* control) const
{
    for (TPositionSlider slider : {psLeftX, psRightX, psLeftY, psRightY})
        if (control && control == PositionSlider(slider)) return slider;
    return std::nullopt;
}

QScrollBar* TForm1::UnitsSlider(TSide side) const { return static_cast<QScrollBar*>(Control(UnitsRole(side))); }
THorizontalUpDown* TForm1::DensityControl() const { return UpDown1; }
QString TForm1::DensityText() const { return Edit3->text(); }
bool TForm1::IntroShown() const { return Panel11->isVisible(); }
bool TForm1::IntroClosed() const { return Panel11->isHidden(); }
bool TForm1::StartAllowed() const { return Button1->isEnabled(); }

void TForm1::ClearSheet() { Button4->click(); }
void TForm1::StartRun() { Button1->click(); }
void TForm1::AbortRun() { Button3->click(); }
void TForm1::AbortRunWithinHandler() { Button3Click(); }

void TForm1::SetKind(TSide side, TElectrodeKind kind)
{
    static_cast<QRadioButton*>(Control(KindRole(side, kind)))->setChecked(true);
}

void TForm1::SetPolarity(TSide side, TPolarity polarity)
{
    static_cast<QRadioButton*>(Control(PolarityRole(side, polarity)))->setChecked(true);
}

void TForm1::SetPosition(TPositionSlider slider, int position) { PositionSlider(slider)->setValue(position); }
void TForm1::SetUnits(TSide side, int units) { UnitsSlider(side)->setValue(units); }

void TForm1::SetStartOption(TStartOption option)
{
    static_cast<QRadioButton*>(Control(StartOptionRole(option)))->setChecked(true);
}

void TForm1::SetDensityPosition(int position)
{
    UpDown1->SetPosition(position);
    if (UpDown1->OnClick) UpDown1->OnClick();
}

void TForm1::SetGrayScale(bool grayScale)
{
    static_cast<QRadioButton*>(Control(GrayScaleRole(grayScale)))->setChecked(true);
}

void TForm1::SetBackground(TBackground background)
{
    static_cast<QRadioButton*>(Control(BackgroundRole(background)))->setChecked(true);
}

}  // namespace brovantik
