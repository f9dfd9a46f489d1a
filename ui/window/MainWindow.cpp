// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include <utility>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include "BodyWords.h"
#include "Clipboard.h"
#include "CylinderRadiusDialog.h"
#include "ElectrodeKinds.h"
#include "Geometry.h"
#include "ParallelRun.h"
#include "InterfaceLanguage.h"
#include "RunFaultText.h"
#include "TranslatedText.h"
#include "ScenePictures.h"
#include "Seeding.h"
#include "SheetImage.h"
#include "SheetView.h"
#include "StartRules.h"
#include "UpDown.h"
#include "WindowPump.h"

namespace brovantik {

namespace {

std::vector<TFormExtension>& Extensions()
{
    static std::vector<TFormExtension> extensions;
    return extensions;
}

}  // namespace

void TMainWindow::RegisterExtension(TFormExtension extension)
{
    Extensions().push_back(std::move(extension));
}

TMainWindow::TMainWindow(QWidget* parent) : QWidget(parent)
{
    for (const TFormExtension& e : Extensions())
        if (e.BeforeControls) e.BeforeControls();
    BuildControls();
    BuildOptionsMenu();
    ConnectHandlers();
    SetUpKeyboard();
    FormCreate();
    for (const TFormExtension& e : Extensions())
        if (e.Attach) e.Attach(*this);
}

TMainWindow::~TMainWindow()
{
    // Hidden while still whole: the focus leaves the edit boxes and the sheet
    // now, and whoever hears of that still finds the window it knows.
    hide();
}

void TMainWindow::ShowMaximizedOnScreen()
{
    // Without a window manager showMaximized() keeps the old size.
    if (QScreen* s = screen()) setGeometry(s->availableGeometry());
    showMaximized();
}

void TMainWindow::ConnectHandlers()
{
    // A radio handler runs when its button becomes checked, by a click or by
    // the program; the scene's choice changes first.
    auto onChecked = [this](QRadioButton* button, auto handler) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked) Handle(handler);
        });
    };
    onChecked(LeftPositiveRadio, [this] { scene_.LeftPolarity = cpPositive; LeftPositiveRadioClick(); });
    onChecked(LeftNegativeRadio, [this] { scene_.LeftPolarity = cpNegative; LeftNegativeRadioClick(); });
    onChecked(LeftNeutralRadio, [this] { scene_.LeftPolarity = cpNeutral; LeftNeutralRadioClick(); });
    onChecked(RightPositiveRadio, [this] { scene_.RightPolarity = cpPositive; RightPositiveRadioClick(); });
    onChecked(RightNegativeRadio, [this] { scene_.RightPolarity = cpNegative; RightNegativeRadioClick(); });
    onChecked(RightNeutralRadio, [this] { scene_.RightPolarity = cpNeutral; RightNeutralRadioClick(); });
    // Beside point charges or with lines from every positive body, what can
    // emit depends on the start option too.
    auto startOption = [this](TStartOption option) {
        scene_.StartOption = option;
        if (!OnlyElectrodes(scene_)) UpdateStartEnabled();
    };
    onChecked(LeftInnerRadio, [startOption] { startOption(soLeftInner); });
    onChecked(LeftOuterRadio, [startOption] { startOption(soLeftOuter); });
    onChecked(RightInnerRadio, [startOption] { startOption(soRightInner); });
    onChecked(RightOuterRadio, [startOption] { startOption(soRightOuter); });
    onChecked(LeftPlateRadio, [this] { scene_.LeftKind = ekPlate; LeftPlateRadioClick(); });
    onChecked(LeftSphereRadio, [this] { scene_.LeftKind = ekSphere; LeftSphereRadioClick(); });
    onChecked(RightPlateRadio, [this] { scene_.RightKind = ekPlate; RightPlateRadioClick(); });
    onChecked(RightSphereRadio, [this] { scene_.RightKind = ekSphere; RightSphereRadioClick(); });
    onChecked(LeftNoneRadio, [this] { scene_.LeftKind = ekNone; LeftNoneRadioClick(); });
    onChecked(RightNoneRadio, [this] { scene_.RightKind = ekNone; RightNoneRadioClick(); });
    onChecked(GrayScaleOnRadio, [this] { GrayScaleOnRadioClick(); });
    onChecked(GrayScaleOffRadio, [this] { GrayScaleOffRadioClick(); });
    onChecked(LightBackgroundRadio, [this] { LightBackgroundRadioClick(); });
    onChecked(MediumBackgroundRadio, [this] { MediumBackgroundRadioClick(); });
    onChecked(DarkBackgroundRadio, [this] { DarkBackgroundRadioClick(); });

    // A slider's handler runs only when its position really changes, also by
    // a clamp or a "0" button; the model reads the position from the scene.
    auto onChange = [this](QScrollBar* bar, int32_t& position, void (TMainWindow::*handler)()) {
        connect(bar, &QScrollBar::valueChanged, this, [this, &position, handler](int value) {
            Handle([this, &position, handler, value] {
                position = value;
                (this->*handler)();
            });
        });
    };
    TControlInputs& c = scene_.Controls;
    onChange(LeftXSlider, c.LeftXSliderPosition, &TMainWindow::LeftXSliderChange);
    onChange(RightXSlider, c.RightXSliderPosition, &TMainWindow::RightXSliderChange);
    onChange(LeftYSlider, c.LeftYSliderPosition, &TMainWindow::LeftYSliderChange);
    onChange(RightYSlider, c.RightYSliderPosition, &TMainWindow::RightYSliderChange);
    onChange(LeftChargeSlider, c.LeftChargeSliderPosition, &TMainWindow::LeftChargeSliderChange);
    onChange(RightChargeSlider, c.RightChargeSliderPosition, &TMainWindow::RightChargeSliderChange);
    for (QScrollBar* bar : {LeftXSlider, RightXSlider, LeftYSlider, RightYSlider}) bar->installEventFilter(this);

    auto onClick = [this](QPushButton* button, void (TMainWindow::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { Handle([this, handler] { (this->*handler)(); }); });
    };
    onClick(StartButton, &TMainWindow::StartButtonClick);
    onClick(EndButton, &TMainWindow::EndButtonClick);
    onClick(AbortButton, &TMainWindow::AbortButtonClick);
    onClick(ClearButton, &TMainWindow::ClearButtonClick);
    onClick(InfoButton, &TMainWindow::InfoButtonClick);
    onClick(ClipboardButton, &TMainWindow::ClipboardButtonClick);
    onClick(RightZeroButton, &TMainWindow::RightZeroButtonClick);
    onClick(LeftZeroButton, &TMainWindow::LeftZeroButtonClick);
    onClick(ContinueButton, &TMainWindow::ContinueButtonClick);
    DensityUpDown->OnClick = [this] {
        Handle([this] {
            scene_.Controls.DensityUpDownPosition = DensityUpDown->Position();
            DensityUpDownClick();
        });
    };
    ConnectTypedValues();
}

void TMainWindow::Handle(const std::function<void()>& handler)
{
    // A handler that another one's rules set off (a clamp, a default start)
    // runs nested; the outer one's SceneChanged follows it.
    ++handlerDepth_;
    handler();
    --handlerDepth_;
    SceneChanged();
}

bool TMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter: the slider is taken hold of from within the window, not when
    // the whole window becomes active again. A click or the wheel takes
    // hold at once. The keyboard (Tab, Shift+Tab, a focus the program hands
    // on) takes hold only at the first key that really moves the slider,
    // so walking past a slider keeps the picture.
    auto* bar = static_cast<QScrollBar*>(watched);
    const char* const pending = "brovantikEnterPending";
    const char* const forwarding = "brovantikForwardingKey";
    auto enter = [this, bar] { TakeHoldOf(bar); };
    switch (event->type()) {
    case QEvent::Wheel:
        if (!bar->hasFocus()) bar->setFocus(Qt::MouseFocusReason);
        else if (bar->property(pending).toBool()) enter();
        break;
    case QEvent::MouseButtonPress:
        if (bar->property(pending).toBool()) enter();
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MouseFocusReason) enter();
        else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) bar->setProperty(pending, true);
        break;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) bar->setProperty(pending, false);
        break;
    }
    case QEvent::KeyPress:
        if (bar->property(pending).toBool() && !bar->property(forwarding).toBool()) {
            // The key goes to the slider now; an action that changes its
            // position takes hold of it just before the move.
            bar->setProperty(forwarding, true);
            const auto moving = connect(bar, &QAbstractSlider::actionTriggered, this, [bar, pending, enter] {
                if (bar->property(pending).toBool() && bar->sliderPosition() != bar->value()) enter();
            });
            QCoreApplication::sendEvent(bar, event);
            disconnect(moving);
            bar->setProperty(forwarding, false);
            event->accept();
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void TMainWindow::TakeHoldOf(QScrollBar* bar)
{
    bar->setProperty("brovantikEnterPending", false);
    if (const auto slider = PositionSliderOf(bar)) {
        switch (*slider) {
        case psLeftX: LeftXSliderEnter(); break;
        case psRightX: RightXSliderEnter(); break;
        case psLeftY: LeftYSliderEnter(); break;
        case psRightY: RightYSliderEnter(); break;
        }
    }
    SceneChanged();
}

void TMainWindow::SceneChanged()
{
    // Once the whole sheet has been cleared, no recorded line is left on it.
    if (sheet_.Clears() != pathsClears_) {
        pathsClears_ = sheet_.Clears();
        paths_.Clear();
    }
    ShowSheetChanges();
    if (radiusDialog_) radiusDialog_->FollowScene();
    for (const auto& hook : Hooks.SceneChanged) hook();
}

void TMainWindow::ShowSheetChanges()
{
    SheetWidget->ShowChanges(sheet_);
}

// ---- Window -------------------------------------------------------------

void TMainWindow::FormCreate()
{
    ReadPositions(scene_);
    scene_.GeometryInvalid = false;
    scene_.GrayScale = true;
}

void TMainWindow::FormActivate()
{
    if (IntroPanel->isVisible()) ContinueButton->setFocus();
    UpdateDensity();
    scene_.LeftUnits = LeftChargeSlider->value();
    LeftUnitsEdit->setText(QString::number(scene_.LeftUnits));
    scene_.RightUnits = RightChargeSlider->value();
    RightUnitsEdit->setText(QString::number(scene_.RightUnits));
}

void TMainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
}

void TMainWindow::changeEvent(QEvent* event)
{
    // Every text the window shows comes again in the new language; places,
    // states and the picture stay as they are, also during a run.
    if (event->type() == QEvent::LanguageChange) {
        SetCaptions();
        SetMenuCaptions();
        ShowIntroInLanguage();
        if (activated_) ShowDensity();
        StartButton->setToolTip(StartOffReason());
        // The rooms' menus and actions are children of the window.
        RetranslateKeptTexts(this);
        for (const auto& hook : Hooks.LanguageChanged) hook();
    }
    QWidget::changeEvent(event);
}

void TMainWindow::closeEvent(QCloseEvent* event)
{
    // The run still uses the window: it ends after its current line, and the
    // window closes when the run has returned.
    if (running_) {
        scene_.AbortRun = true;
        closeRequested_ = true;
        event->ignore();
        return;
    }
    event->accept();
}

// ---- Rules --------------------------------------------------------------

void TMainWindow::UpdateStartOptions()
{
    auto side = [this](bool outerStart, TStartOption inner, TStartOption outer, QRadioButton* innerButton,
                       QRadioButton* outerButton, QFrame* chargePanel, TPolarity polarity) {
        innerButton->setText(outerStart ? tr("innen") : QString());
        innerButton->setVisible(StartOptionOffered(scene_, inner));
        outerButton->setVisible(StartOptionOffered(scene_, outer));
        chargePanel->setVisible(polarity != cpNeutral);
    };
    // An absent electrode has no charge to set.
    side(KindTraits(scene_.LeftKind).OuterStart, soLeftInner, soLeftOuter, LeftInnerRadio, LeftOuterRadio, LeftChargePanel,
         IsPresent(scene_.LeftKind) ? scene_.LeftPolarity : cpNeutral);
    side(KindTraits(scene_.RightKind).OuterStart, soRightInner, soRightOuter, RightInnerRadio, RightOuterRadio, RightChargePanel,
         IsPresent(scene_.RightKind) ? scene_.RightPolarity : cpNeutral);
}

void TMainWindow::SelectDefaultStart()
{
    if (LeftPositive(scene_)) LeftInnerRadio->setChecked(true);
    if (RightPositive(scene_)) RightInnerRadio->setChecked(true);
}

void TMainWindow::UpdateStartEnabled()
{
    StartButton->setEnabled(brovantik::StartAllowed(scene_));
    StartButton->setToolTip(StartOffReason());
}

QString TMainWindow::StartOffReason() const
{
    // Off under the intro, before the scene is read: no reason of the scene's.
    if (StartButton->isEnabled() || brovantik::StartAllowed(scene_)) return QString();
    QStringList reasons;
    if (scene_.GeometryInvalid) reasons << OverlapReasons(scene_);
    bool positiveCharge = false;
    for (int32_t i = 0; i < scene_.PointChargeCount; ++i)
        positiveCharge = positiveCharge || scene_.PointCharges[i].Polarity == cpPositive;
    if (LeftPositive(scene_) || RightPositive(scene_) || positiveCharge) {
        // Something positive is there, but too weakly charged to start a
        // line at this density.
        if (!scene_.GeometryInvalid)
            reasons << QCoreApplication::translate("TMainWindow", "Bei dieser Ladung und Dichte beginnt keine Feldlinie.");
    } else if (scene_.PointChargeCount > 0) {
        reasons << QCoreApplication::translate("TMainWindow", "Keine Ladung ist positiv.");
    } else {
        reasons << QCoreApplication::translate("TMainWindow", "Keine Elektrode ist positiv.");
    }
    return reasons.join(QLatin1Char(' '));
}

void TMainWindow::PlaceElectrodes()
{
    brovantik::PlaceElectrodes(scene_, sheet_);
}

void TMainWindow::UpdateDensity()
{
    brovantik::UpdateDensity(scene_);
    ShowDensity();
}

// In the decimal format of the interface's language: 0,25 or 0.25.
void TMainWindow::ShowDensity()
{
    DensityEdit->setText(NumberLocale().toString(scene_.Density, 'g', QLocale::FloatingPointShortest));
}

void TMainWindow::CopyToClipboard()
{
    sheet_.SaveSnapshot();
    // Overlays go with the picture only while they are shown.
    PutOnClipboard(SheetWidget->WithOverlays(SnapshotImage(sheet_)));
}

// ---- Polarity -----------------------------------------------------------

// Every polarity change brings the start options, the geometry and Start
// into line before the electrode's pictures take their new fill.
void TMainWindow::PolarityChanged(void (*applyFill)(const TScene&, TSheet&))
{
    // Beside point charges a polarity changes which bodies emit and where
    // their lines end, so the lines on the sheet no longer fit the scene;
    // two electrodes alone keep theirs, as they always have.
    if (!OnlyElectrodes(scene_)) sheet_.RepaintSheet();
    UpdateStartOptions();
    SelectDefaultStart();
    CheckGeometry(scene_);
    UpdateStartEnabled();
    applyFill(scene_, sheet_);
}

void TMainWindow::LeftPositiveRadioClick() { PolarityChanged(ApplyLeftPolarity); }
void TMainWindow::LeftNegativeRadioClick() { PolarityChanged(ApplyLeftPolarity); }
void TMainWindow::LeftNeutralRadioClick() { PolarityChanged(ApplyLeftPolarity); }
void TMainWindow::RightPositiveRadioClick() { PolarityChanged(ApplyRightPolarity); }

void TMainWindow::RightNegativeRadioClick()
{
    PolarityChanged(ApplyRightPolarity);
    // Even when the left electrode is not positive; Start is then disabled.
    LeftInnerRadio->setChecked(true);
}

void TMainWindow::RightNeutralRadioClick() { PolarityChanged(ApplyRightPolarity); }

// ---- Kind ---------------------------------------------------------------

void TMainWindow::LeftPlateRadioClick()
{
    sheet_.RepaintSheet();
    SelectDefaultStart();
    CheckGeometry(scene_);
    UpdateStartEnabled();
    UpdateStartOptions();
    PlaceElectrodes();
    ShowKind(LeftYSlider, KindTraits(ekPlate).HeightReach, LeftPlatePicture, LeftSpherePicture);
    ShowNoneRadios();
}

void TMainWindow::LeftSphereRadioClick()
{
    sheet_.RepaintSheet();
    KindRules();
    ShowKind(LeftYSlider, KindTraits(ekSphere).HeightReach, LeftSpherePicture, LeftPlatePicture);
    LeftOuterRadio->hide();
    // The right sphere's picture stays at its true height: the collision
    // map must always show the charges where they are.
}

// The kind handlers stay one per radio: they differ in their steps (the
// left plate's take another order, only a sphere hides its outer start).
void TMainWindow::RightPlateRadioClick()
{
    sheet_.RepaintSheet();
    KindRules();
    ShowKind(RightYSlider, KindTraits(ekPlate).HeightReach, RightPlatePicture, RightSpherePicture);
}

void TMainWindow::RightSphereRadioClick()
{
    sheet_.RepaintSheet();
    KindRules();
    ShowKind(RightYSlider, KindTraits(ekSphere).HeightReach, RightSpherePicture, RightPlatePicture);
    RightOuterRadio->hide();
}

void TMainWindow::LeftNoneRadioClick()
{
    sheet_.RepaintSheet();
    KindRules();
    ShowKind(LeftYSlider, KindTraits(ekNone).HeightReach, LeftPlatePicture, LeftSpherePicture);
    sheet_.SetVisible(LeftPlatePicture, false);
}

void TMainWindow::RightNoneRadioClick()
{
    sheet_.RepaintSheet();
    KindRules();
    ShowKind(RightYSlider, KindTraits(ekNone).HeightReach, RightPlatePicture, RightSpherePicture);
    sheet_.SetVisible(RightPlatePicture, false);
}

void TMainWindow::ShowNoneRadios()
{
    LeftNoneRadio->setVisible(scene_.LeftKind == ekNone);
    RightNoneRadio->setVisible(scene_.RightKind == ekNone);
}

void TMainWindow::KindRules()
{
    ShowNoneRadios();
    UpdateStartOptions();
    SelectDefaultStart();
    CheckGeometry(scene_);
    UpdateStartEnabled();
    PlaceElectrodes();
}

// A plate reaches 137 up and down, a sphere 300. The range is set minimum
// first; narrowing it clamps the position, which runs the slider's handler.
void TMainWindow::ShowKind(QScrollBar* heightSlider, int reach, TPicture shown, TPicture hidden)
{
    heightSlider->setMinimum(-reach);
    heightSlider->setMaximum(reach);
    sheet_.SetVisible(shown, true);
    sheet_.SetVisible(hidden, false);
}

// ---- Positions and charges ----------------------------------------------

// The scene's positions follow every slider movement, also during a run.
void TMainWindow::PositionChanged()
{
    PlaceElectrodes();
    UpdateStartEnabled();
}

void TMainWindow::LeftXSliderChange() { PositionChanged(); }
void TMainWindow::RightXSliderChange() { PositionChanged(); }
void TMainWindow::LeftYSliderChange() { PositionChanged(); }
void TMainWindow::RightYSliderChange() { PositionChanged(); }

// Taking hold of a position slider clears the traced picture.
void TMainWindow::LeftXSliderEnter() { sheet_.RepaintSheet(); }
void TMainWindow::RightXSliderEnter() { sheet_.RepaintSheet(); }
void TMainWindow::LeftYSliderEnter() { sheet_.RepaintSheet(); }
void TMainWindow::RightYSliderEnter() { sheet_.RepaintSheet(); }

void TMainWindow::LeftChargeSliderChange()
{
    scene_.LeftUnits = LeftChargeSlider->value();
    LeftUnitsEdit->setText(QString::number(scene_.LeftUnits));
}

void TMainWindow::RightChargeSliderChange()
{
    scene_.RightUnits = RightChargeSlider->value();
    RightUnitsEdit->setText(QString::number(scene_.RightUnits));
}

void TMainWindow::RightZeroButtonClick()
{
    RightYSlider->setValue(0);
}

void TMainWindow::LeftZeroButtonClick()
{
    LeftYSlider->setValue(0);
}

// ---- Run and display ----------------------------------------------------

void TMainWindow::StartButtonClick()
{
    // One run at a time: Start pressed during a run is ignored.
    if (running_) return;
    PrepareRun(scene_);
    ShowDensity();
    LeftUnitsEdit->setText(QString::number(scene_.LeftUnits));
    RightUnitsEdit->setText(QString::number(scene_.RightUnits));

    // One Start, one run, of the mode of the kinds at this moment.
    running_ = true;
    for (const auto& hook : Hooks.RunStarting) hook();
    TWindowPump pump([this] { ShowSheetChanges(); }, Hooks.StepPacer);
    TRecordingSurface surface(sheet_, scene_, paths_);
    const auto started = TWindowPump::Clock::now();
    // What the pump handles is the user's, not nested in Start.
    const int startDepth = std::exchange(handlerDepth_, 0);
    const TRunOutcome outcome = scene_.Conductors.Model == fmConductors
                                    ? TraceConductorRun(surface, pump)
                                    : TraceParallel(ModeForKinds(scene_), scene_, surface, sheet_, pump, traceThreads_);
    handlerDepth_ = startDepth;
    const std::chrono::duration<double> seconds = TWindowPump::Clock::now() - started;
    running_ = false;
    lastPumpStats_ = {seconds.count(), pump.Pumps(), pump.Repaints(),
                      std::chrono::duration<double, std::milli>(pump.LongestWait()).count()};
    lastRunResult_ = outcome.Result;
    ShowSheetChanges();
    for (const auto& hook : Hooks.RunEnded) hook(outcome.Result);

    if (IsFault(outcome.Result)) ShowRunFault(outcome.Result);
    if (closeRequested_) close();
}

void TMainWindow::ShowRunFault(TRunResult result)
{
    QMessageBox::critical(this, windowTitle(), RunFaultText(result, InterfaceTranslator()));
}

void TMainWindow::EndButtonClick()
{
    scene_.StopLine = true;
    scene_.AbortRun = true;
    close();
}

void TMainWindow::AbortButtonClick()
{
    scene_.StopLine = true;
    scene_.AbortRun = true;
}

void TMainWindow::ClearButtonClick()
{
    // A run in progress finishes the line it is tracing on the cleared sheet
    // and then ends, whatever its line count.
    if (running_) scene_.FinishRun = true;
    sheet_.RepaintSheet();
}

void TMainWindow::InfoButtonClick()
{
    scene_.StopLine = true;
    if (running_) scene_.FinishRun = true;
    sheet_.SaveSnapshot();
    IntroPanel->show();
    IntroPanel->raise();
    // Under the panel only "Weiter" can be reached.
    ContinueButton->setFocus();
}

void TMainWindow::ClipboardButtonClick()
{
    CopyToClipboard();
}

void TMainWindow::ContinueButtonClick()
{
    // Hiding the focused button would pass the focus on along the tab order,
    // into a position slider, whose Enter clears the picture.
    ContinueButton->clearFocus();
    IntroPanel->hide();
    // The sheet lives in its own raster, so nothing was lost behind the
    // panel; the picture of the moment Info was pressed comes back.
    if (StartButton->isEnabled()) sheet_.RestoreSnapshot();
    UpdateStartEnabled();
    if (StartButton->isEnabled()) StartButton->setFocus();
}

void TMainWindow::DensityUpDownClick()
{
    UpdateDensity();
    // Beside point charges whether anything emits a line depends on the
    // density too: a small charge gives none at a low one.
    if (!OnlyElectrodes(scene_)) UpdateStartEnabled();
}

void TMainWindow::GrayScaleOnRadioClick()
{
    scene_.GrayScale = true;
}

void TMainWindow::GrayScaleOffRadioClick()
{
    scene_.GrayScale = false;
}

void TMainWindow::BackgroundClick(TBackground background)
{
    scene_.Background = background;
    ApplyBackground(scene_, sheet_);
}

void TMainWindow::LightBackgroundRadioClick()
{
    BackgroundClick(bgLight);
}

void TMainWindow::MediumBackgroundRadioClick()
{
    BackgroundClick(bgMedium);
}

void TMainWindow::DarkBackgroundRadioClick()
{
    BackgroundClick(bgDark);
}

}  // namespace brovantik
