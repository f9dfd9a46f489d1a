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
#include "MainWindow.h"
#include "UpDown.h"

namespace brovantik {

// Callers cast the returned widget to a concrete type without checking it, so each role here must
// keep the widget type its callers expect. For example, crLeftUnits must stay a QScrollBar for
// UnitsSlider, and crLeftPlate must stay a QRadioButton for SetKind.
QWidget* TMainWindow::Control(TControlRole role) const
{
    switch (role) {
    case crSheet: return SheetWidget;
    case crLeftHeight: return LeftStrip;
    case crRightHeight: return RightStrip;
    case crDistance: return BottomStrip;
    case crLeftX: return LeftXSlider;
    case crRightX: return RightXSlider;
    case crLeftY: return LeftYSlider;
    case crRightY: return RightYSlider;
    case crLeftHeightZero: return LeftZeroButton;
    case crRightHeightZero: return RightZeroButton;
    case crClipboard: return ClipboardButton;
    case crElectrodes: return ElectrodePanel;
    case crLeftKind: return LeftKindPanel;
    case crRightKind: return RightKindPanel;
    case crLeftPlate: return LeftPlateRadio;
    case crLeftSphere: return LeftSphereRadio;
    case crRightPlate: return RightPlateRadio;
    case crRightSphere: return RightSphereRadio;
    case crLeftNone: return LeftNoneRadio;
    case crRightNone: return RightNoneRadio;
    case crLeftPolarity: return LeftPolarityPanel;
    case crRightPolarity: return RightPolarityPanel;
    case crLeftPositive: return LeftPositiveRadio;
    case crLeftNegative: return LeftNegativeRadio;
    case crLeftNeutral: return LeftNeutralRadio;
    case crRightPositive: return RightPositiveRadio;
    case crRightNegative: return RightNegativeRadio;
    case crRightNeutral: return RightNeutralRadio;
    case crLeftCharge: return LeftChargePanel;
    case crRightCharge: return RightChargePanel;
    case crLeftUnits: return LeftChargeSlider;
    case crRightUnits: return RightChargeSlider;
    case crLeftUnitsField: return LeftUnitsEdit;
    case crRightUnitsField: return RightUnitsEdit;
    case crRun: return RunPanel;
    case crStartOptions: return StartPanel;
    case crLeftInner: return LeftInnerRadio;
    case crLeftOuter: return LeftOuterRadio;
    case crRightInner: return RightInnerRadio;
    case crRightOuter: return RightOuterRadio;
    case crDisplay: return DisplayPanel;
    case crDensity: return DensityUpDown;
    case crDensityField: return DensityEdit;
    case crGrayScaleOn: return GrayScaleOnRadio;
    case crGrayScaleOff: return GrayScaleOffRadio;
    case crBackground: return BackgroundPanel;
    case crBackgroundLight: return LightBackgroundRadio;
    case crBackgroundMedium: return MediumBackgroundRadio;
    case crBackgroundDark: return DarkBackgroundRadio;
    case crStart: return StartButton;
    case crAbort: return AbortButton;
    case crClear: return ClearButton;
    case crInfo: return InfoButton;
    case crEnd: return EndButton;
    case crIntro: return IntroPanel;
    case crIntroPicture: return IntroPicture;
    case crIntroClose: return ContinueButton;
    }
    // Reached only for a value outside the named roles, such as an integer cast to TControlRole;
    // the caller then gets nullptr.
    return nullptr;
}

// The kind picks the row and the side picks the column; any side other than sdLeft gives the right
// column's radio.
TControlRole KindRole(TSide side, TElectrodeKind kind)
{
    switch (kind) {
    case ekPlate: return side == sdLeft ? crLeftPlate : crRightPlate;
    case ekSphere: return side == sdLeft ? crLeftSphere : crRightSphere;
    case ekNone: return side == sdLeft ? crLeftNone : crRightNone;
    }
    // Reached only for a kind outside the three named ones; it then yields the left plate radio
    // whichever side was asked for.
    return crLeftPlate;
}

// Each of these switches names every value of its type and no default, so
// a new kind, polarity or option is a -Wswitch warning here.
TControlRole PolarityRole(TSide side, TPolarity polarity)
{
    // The polarity picks the row, and any side but sdLeft gives the right panel's radio; for
    // example, (sdRight, cpNeutral) gives crRightNeutral.
    switch (polarity) {
    case cpPositive: return side == sdLeft ? crLeftPositive : crRightPositive;
    case cpNegative: return side == sdLeft ? crLeftNegative : crRightNegative;
    case cpNeutral: return side == sdLeft ? crLeftNeutral : crRightNeutral;
    }
    return crLeftPositive;
}

// Maps each of the four sliders one to one; the result feeds Control, which returns the scroll bar
// for that axis and side.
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

// There is no switch here, so sdRight and any other non-left value both give the right charge
// slider.
TControlRole UnitsRole(TSide side) { return side == sdLeft ? crLeftUnits : crRightUnits; }

// The four start options share one radio group built in BuildControls, so the role returned here
// names one of the four mutually exclusive buttons.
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

// True gives the "ja" radio and false the "nein" radio.
TControlRole GrayScaleRole(bool grayScale) { return grayScale ? crGrayScaleOn : crGrayScaleOff; }

// Across means the X slider and up and down means Y. For example, HorizontalSlider(sdRight) is
// psRightX, which PositionRole maps to crRightX, the right slider in the bottom strip.
TPositionSlider HorizontalSlider(TSide side) { return side == sdLeft ? psLeftX : psRightX; }
TPositionSlider VerticalSlider(TSide side) { return side == sdLeft ? psLeftY : psRightY; }

// The order is the four position sliders in TPositionSlider order, then the left and right charge
// sliders, then density. Two inputs compare equal only if all seven values match.
std::array<int32_t, 7> ControlPositions(const TControlInputs& c)
{
    return {c.LeftXSliderPosition, c.RightXSliderPosition, c.LeftYSliderPosition, c.RightYSliderPosition,
            c.LeftChargeSliderPosition, c.RightChargeSliderPosition, c.DensityUpDownPosition};
}

// ---- What the rooms see -------------------------------------------------

QScrollBar* TMainWindow::PositionSlider(TPositionSlider slider) const
{
    // PositionRole yields only crLeftX to crRightY, and Control maps those to the four members
    // that BuildControls makes with MakeScrollBar.
    return static_cast<QScrollBar*>(Control(PositionRole(slider)));
}

std::optional<TPositionSlider> TMainWindow::PositionSliderOf(const QObject* control) const
{
    // A null control, or any widget other than the four position sliders, falls through to
    // nullopt.
    for (TPositionSlider slider : {psLeftX, psRightX, psLeftY, psRightY})
        if (control && control == PositionSlider(slider)) return slider;
    return std::nullopt;
}

QScrollBar* TMainWindow::UnitsSlider(TSide side) const { return static_cast<QScrollBar*>(Control(UnitsRole(side))); }
THorizontalUpDown* TMainWindow::DensityControl() const { return DensityUpDown; }
QString TMainWindow::DensityText() const { return DensityEdit->text(); }
// isVisible is true only while the panel and every ancestor are shown, and isHidden only after an
// explicit hide. Before the window itself is shown, both IntroShown and IntroClosed are false.
bool TMainWindow::IntroShown() const { return IntroPanel->isVisible(); }
bool TMainWindow::IntroClosed() const { return IntroPanel->isHidden(); }
void TMainWindow::KeepSheetForWeiter()
{
    // A snapshot is saved only while the intro panel is on screen; at any other time this does
    // nothing.
    if (IntroShown()) sheet_.SaveSnapshot();
}
bool TMainWindow::StartAllowed() const { return StartButton->isEnabled(); }

// These three go through QAbstractButton::click, so they emit the same signals as a user's click
// and do nothing while the button is disabled.
void TMainWindow::ClearSheet() { ClearButton->click(); }
void TMainWindow::StartRun() { StartButton->click(); }
void TMainWindow::AbortRun() { AbortButton->click(); }
// This calls the handler directly rather than through AbortButton, so the button's enabled state
// and its clicked signal play no part.
void TMainWindow::AbortRunWithinHandler() { AbortButtonClick(); }

void TMainWindow::SetKind(TSide side, TElectrodeKind kind)
{
    // setChecked emits toggled, not clicked, and the exclusive group unchecks the others. This
    // works on a hidden button too, such as the none radio.
    static_cast<QRadioButton*>(Control(KindRole(side, kind)))->setChecked(true);
}

void TMainWindow::SetPolarity(TSide side, TPolarity polarity)
{
    static_cast<QRadioButton*>(Control(PolarityRole(side, polarity)))->setChecked(true);
}

// QScrollBar::setValue clamps to the bar's range, so setting 200 on LeftYSlider (-137 to 137)
// gives 137. valueChanged is emitted only when the value actually changes.
void TMainWindow::SetPosition(TPositionSlider slider, int position) { PositionSlider(slider)->setValue(position); }
void TMainWindow::SetUnits(TSide side, int units) { UnitsSlider(side)->setValue(units); }

void TMainWindow::SetStartOption(TStartOption option)
{
    static_cast<QRadioButton*>(Control(StartOptionRole(option)))->setChecked(true);
}

void TMainWindow::SetDensityPosition(int position)
{
    // OnClick is called explicitly after SetPosition, so a programmatic change also runs whatever
    // the up-down's click handler does. With no OnClick set, only the position changes.
    DensityUpDown->SetPosition(position);
    if (DensityUpDown->OnClick) DensityUpDown->OnClick();
}

void TMainWindow::SetGrayScale(bool grayScale)
{
    // The gray-scale radios form their own exclusive group, so checking one unchecks the other.
    static_cast<QRadioButton*>(Control(GrayScaleRole(grayScale)))->setChecked(true);
}

void TMainWindow::SetBackground(TBackground background)
{
    // The three background radios share a group inside BackgroundPanel, so checking one clears the
    // previous choice.
    static_cast<QRadioButton*>(Control(BackgroundRole(background)))->setChecked(true);
}

}  // namespace brovantik
