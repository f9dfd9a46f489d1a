// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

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

#include "Clipboard.h"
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

void TForm1::RegisterExtension(TFormExtension extension)
{
    Extensions().push_back(std::move(extension));
}

TForm1::TForm1(QWidget* parent) : QWidget(parent)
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

TForm1::~TForm1()
{
    // Hidden while still whole: the focus leaves the edit boxes and the sheet
    // now, and whoever hears of that still finds the window it knows.
    hide();
}

void TForm1::ShowMaximizedOnScreen()
{
    // Without a window manager showMaximized() keeps the old size.
    if (QScreen* s = screen()) setGeometry(s->availableGeometry());
    showMaximized();
}

void TForm1::ConnectHandlers()
{
    // A radio handler runs when its button becomes checked, by a click or by
    // the program; the scene's choice changes first.
    auto onChecked = [this](QRadioButton* button, auto handler) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked) Handle(handler);
        });
    };
    onChecked(RadioButton1, [this] { scene_.LeftPolarity = cpPositive; RadioButton1Click(); });
    onChecked(RadioButton2, [this] { scene_.LeftPolarity = cpNegative; RadioButton2Click(); });
    onChecked(RadioButton3, [this] { scene_.LeftPolarity = cpNeutral; RadioButton3Click(); });
    onChecked(RadioButton4, [this] { scene_.RightPolarity = cpPositive; RadioButton4Click(); });
    onChecked(RadioButton5, [this] { scene_.RightPolarity = cpNegative; RadioButton5Click(); });
    onChecked(RadioButton6, [this] { scene_.RightPolarity = cpNeutral; RadioButton6Click(); });
    // Beside point charges or with lines from every positive body, what can
    // emit depends on the start option too.
    auto startOption = [this](TStartOption option) {
        scene_.StartOption = option;
        if (!OnlyElectrodes(scene_)) UpdateStartEnabled();
    };
    onChecked(RadioButton7, [startOption] { startOption(soLeftInner); });
    onChecked(RadioButton8, [startOption] { startOption(soLeftOuter); });
    onChecked(RadioButton9, [startOption] { startOption(soRightInner); });
    onChecked(RadioButton10, [startOption] { startOption(soRightOuter); });
    onChecked(RadioButton11, [this] { scene_.LeftKind = ekPlate; RadioButton11Click(); });
    onChecked(RadioButton12, [this] { scene_.LeftKind = ekSphere; RadioButton12Click(); });
    onChecked(RadioButton13, [this] { scene_.RightKind = ekPlate; RadioButton13Click(); });
    onChecked(RadioButton14, [this] { scene_.RightKind = ekSphere; RadioButton14Click(); });
    onChecked(RadioButton15, [this] { RadioButton15Click(); });
    onChecked(RadioButton16, [this] { RadioButton16Click(); });
    onChecked(RadioButton17, [this] { RadioButton17Click(); });
    onChecked(RadioButton18, [this] { RadioButton18Click(); });
    onChecked(RadioButton19, [this] { RadioButton19Click(); });

    // A slider's handler runs only when its position really changes, also by
    // a clamp or a "0" button; the model reads the position from the scene.
    auto onChange = [this](QScrollBar* bar, int32_t& position, void (TForm1::*handler)()) {
        connect(bar, &QScrollBar::valueChanged, this, [this, &position, handler](int value) {
            Handle([this, &position, handler, value] {
                position = value;
                (this->*handler)();
            });
        });
    };
    TControlInputs& c = scene_.Controls;
    onChange(ScrollBar1, c.ScrollBar1Position, &TForm1::ScrollBar1Change);
    onChange(ScrollBar2, c.ScrollBar2Position, &TForm1::ScrollBar2Change);
    onChange(ScrollBar3, c.ScrollBar3Position, &TForm1::ScrollBar3Change);
    onChange(ScrollBar4, c.ScrollBar4Position, &TForm1::ScrollBar4Change);
    onChange(ScrollBar5, c.ScrollBar5Position, &TForm1::ScrollBar5Change);
    onChange(ScrollBar6, c.ScrollBar6Position, &TForm1::ScrollBar6Change);
    for (QScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4}) bar->installEventFilter(this);

    auto onClick = [this](QPushButton* button, void (TForm1::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { Handle([this, handler] { (this->*handler)(); }); });
    };
    onClick(Button1, &TForm1::Button1Click);
    onClick(Button2, &TForm1::Button2Click);
    onClick(Button3, &TForm1::Button3Click);
    onClick(Button4, &TForm1::Button4Click);
    onClick(Button5, &TForm1::Button5Click);
    onClick(Button6, &TForm1::Button6Click);
    onClick(Button7, &TForm1::Button7Click);
    onClick(Button8, &TForm1::Button8Click);
    onClick(Button9, &TForm1::Button9Click);
    UpDown1->OnClick = [this] {
        Handle([this] {
            scene_.Controls.UpDown1Position = UpDown1->Position();
            UpDown1Click();
        });
    };
    ConnectTypedValues();
}

void TForm1::Handle(const std::function<void()>& handler)
{
    // A handler that another one's rules set off (a clamp, a default start)
    // runs nested; the outer one's SceneChanged follows it.
    ++handlerDepth_;
    handler();
    --handlerDepth_;
    SceneChanged();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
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

void TForm1::TakeHoldOf(QScrollBar* bar)
{
    bar->setProperty("brovantikEnterPending", false);
    if (const auto slider = PositionSliderOf(bar)) {
        switch (*slider) {
        case psLeftX: ScrollBar1Enter(); break;
        case psRightX: ScrollBar2Enter(); break;
        case psLeftY: ScrollBar3Enter(); break;
        case psRightY: ScrollBar4Enter(); break;
        }
    }
    SceneChanged();
}

void TForm1::SceneChanged()
{
    // Once the whole sheet has been cleared, no recorded line is left on it.
    if (sheet_.Clears() != pathsClears_) {
        pathsClears_ = sheet_.Clears();
        paths_.Clear();
    }
    ShowSheetChanges();
    for (const auto& hook : Hooks.SceneChanged) hook();
}

void TForm1::ShowSheetChanges()
{
    PaintBox1->ShowChanges(sheet_);
}

// ---- Window -------------------------------------------------------------

void TForm1::FormCreate()
{
    ReadPositions(scene_);
    scene_.GeometryInvalid = false;
    scene_.GrayScale = true;
}

void TForm1::FormActivate()
{
    if (Panel11->isVisible()) Button9->setFocus();
    UpdateDensity();
    scene_.LeftUnits = ScrollBar5->value();
    Edit1->setText(QString::number(scene_.LeftUnits));
    scene_.RightUnits = ScrollBar6->value();
    Edit2->setText(QString::number(scene_.RightUnits));
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
}

void TForm1::changeEvent(QEvent* event)
{
    // Every text the window shows comes again in the new language; places,
    // states and the picture stay as they are, also during a run.
    if (event->type() == QEvent::LanguageChange) {
        SetCaptions();
        SetMenuCaptions();
        ShowIntroInLanguage();
        if (activated_) ShowDensity();
        Button1->setToolTip(StartOffReason());
        // The rooms' menus and actions are children of the window.
        RetranslateKeptTexts(this);
        for (const auto& hook : Hooks.LanguageChanged) hook();
    }
    QWidget::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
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

void TForm1::UpdateStartOptions()
{
    auto side = [this](bool outerStart, TStartOption inner, TStartOption outer, QRadioButton* innerButton,
                       QRadioButton* outerButton, QFrame* chargePanel, TPolarity polarity) {
        innerButton->setText(outerStart ? tr("innen") : QString());
        innerButton->setVisible(StartOptionOffered(scene_, inner));
        outerButton->setVisible(StartOptionOffered(scene_, outer));
        chargePanel->setVisible(polarity != cpNeutral);
    };
    side(KindTraits(scene_.LeftKind).OuterStart, soLeftInner, soLeftOuter, RadioButton7, RadioButton8, Panel12,
         scene_.LeftPolarity);
    side(KindTraits(scene_.RightKind).OuterStart, soRightInner, soRightOuter, RadioButton9, RadioButton10, Panel14,
         scene_.RightPolarity);
}

void TForm1::SelectDefaultStart()
{
    if (scene_.LeftPolarity == cpPositive) RadioButton7->setChecked(true);
    if (scene_.RightPolarity == cpPositive) RadioButton9->setChecked(true);
}

void TForm1::UpdateStartEnabled()
{
    Button1->setEnabled(brovantik::StartAllowed(scene_));
    Button1->setToolTip(StartOffReason());
}

QString TForm1::StartOffReason() const
{
    // Off under the intro, before the scene is read: no reason of the scene's.
    if (Button1->isEnabled() || brovantik::StartAllowed(scene_)) return QString();
    QStringList reasons;
    if (scene_.GeometryInvalid) reasons << QCoreApplication::translate("TForm1", "Die Elektroden überlappen.");
    bool positiveCharge = false;
    for (int32_t i = 0; i < scene_.PointChargeCount; ++i)
        positiveCharge = positiveCharge || scene_.PointCharges[i].Polarity == cpPositive;
    if (scene_.LeftPolarity == cpPositive || scene_.RightPolarity == cpPositive || positiveCharge) {
        // Something positive is there, but too weakly charged to start a
        // line at this density.
        if (!scene_.GeometryInvalid)
            reasons << QCoreApplication::translate("TForm1", "Bei dieser Ladung und Dichte beginnt keine Feldlinie.");
    } else if (scene_.PointChargeCount > 0) {
        reasons << QCoreApplication::translate("TForm1", "Keine Ladung ist positiv.");
    } else {
        reasons << QCoreApplication::translate("TForm1", "Keine Elektrode ist positiv.");
    }
    return reasons.join(QLatin1Char(' '));
}

void TForm1::PlaceElectrodes()
{
    brovantik::PlaceElectrodes(scene_, sheet_);
}

void TForm1::UpdateDensity()
{
    brovantik::UpdateDensity(scene_);
    ShowDensity();
}

// In the decimal format of the interface's language: 0,25 or 0.25.
void TForm1::ShowDensity()
{
    Edit3->setText(NumberLocale().toString(scene_.Density, 'g', QLocale::FloatingPointShortest));
}

void TForm1::CopyToClipboard()
{
    sheet_.SaveSnapshot();
    // Overlays go with the picture only while they are shown.
    PutOnClipboard(PaintBox1->WithOverlays(SnapshotImage(sheet_)));
}

// ---- Polarity -----------------------------------------------------------

// Every polarity change brings the start options, the geometry and Start
// into line before the electrode's pictures take their new fill.
void TForm1::PolarityChanged(void (*applyFill)(const TScene&, TSheet&))
{
    UpdateStartOptions();
    SelectDefaultStart();
    CheckGeometry(scene_);
    UpdateStartEnabled();
    applyFill(scene_, sheet_);
}

void TForm1::RadioButton1Click() { PolarityChanged(ApplyLeftPolarity); }
void TForm1::RadioButton2Click() { PolarityChanged(ApplyLeftPolarity); }
void TForm1::RadioButton3Click() { PolarityChanged(ApplyLeftPolarity); }
void TForm1::RadioButton4Click() { PolarityChanged(ApplyRightPolarity); }

void TForm1::RadioButton5Click()
{
    PolarityChanged(ApplyRightPolarity);
    // Even when the left electrode is not positive; Start is then disabled.
    RadioButton7->setChecked(true);
}

void TForm1::RadioButton6Click() { PolarityChanged(ApplyRightPolarity); }

// ---- Kind ---------------------------------------------------------------

void TForm1::RadioButton11Click()
{
    sheet_.RepaintSheet();
    SelectDefaultStart();
    CheckGeometry(scene_);
    UpdateStartEnabled();
    UpdateStartOptions();
    PlaceElectrodes();
    ShowKind(ScrollBar3, KindTraits(ekPlate).HeightReach, Shape1, Shape4);
}

void TForm1::RadioButton12Click()
{
    sheet_.RepaintSheet();
    KindRules();
    ShowKind(ScrollBar3, KindTraits(ekSphere).HeightReach, Shape4, Shape1);
    RadioButton8->hide();
    // The right sphere's picture stays at its true height: the collision
    // map must always show the charges where they are.
}

void TForm1::RadioButton13Click()
{
    sheet_.RepaintSheet();
    KindRules();
    ShowKind(ScrollBar4, KindTraits(ekPlate).HeightReach, Shape2, Shape5);
}

void TForm1::RadioButton14Click()
{
    sheet_.RepaintSheet();
    KindRules();
    ShowKind(ScrollBar4, KindTraits(ekSphere).HeightReach, Shape5, Shape2);
    RadioButton10->hide();
}

void TForm1::KindRules()
{
    UpdateStartOptions();
    SelectDefaultStart();
    CheckGeometry(scene_);
    UpdateStartEnabled();
    PlaceElectrodes();
}

// A plate reaches 137 up and down, a sphere 300. The range is set minimum
// first; narrowing it clamps the position, which runs the slider's handler.
void TForm1::ShowKind(QScrollBar* heightSlider, int reach, TPicture shown, TPicture hidden)
{
    heightSlider->setMinimum(-reach);
    heightSlider->setMaximum(reach);
    sheet_.SetVisible(shown, true);
    sheet_.SetVisible(hidden, false);
}

// ---- Positions and charges ----------------------------------------------

// The scene's positions follow every slider movement, also during a run.
void TForm1::PositionChanged()
{
    PlaceElectrodes();
    UpdateStartEnabled();
}

void TForm1::ScrollBar1Change() { PositionChanged(); }
void TForm1::ScrollBar2Change() { PositionChanged(); }
void TForm1::ScrollBar3Change() { PositionChanged(); }
void TForm1::ScrollBar4Change() { PositionChanged(); }

// Taking hold of a position slider clears the traced picture.
void TForm1::ScrollBar1Enter() { sheet_.RepaintSheet(); }
void TForm1::ScrollBar2Enter() { sheet_.RepaintSheet(); }
void TForm1::ScrollBar3Enter() { sheet_.RepaintSheet(); }
void TForm1::ScrollBar4Enter() { sheet_.RepaintSheet(); }

void TForm1::ScrollBar5Change()
{
    scene_.LeftUnits = ScrollBar5->value();
    Edit1->setText(QString::number(scene_.LeftUnits));
}

void TForm1::ScrollBar6Change()
{
    scene_.RightUnits = ScrollBar6->value();
    Edit2->setText(QString::number(scene_.RightUnits));
}

void TForm1::Button7Click()
{
    ScrollBar4->setValue(0);
}

void TForm1::Button8Click()
{
    ScrollBar3->setValue(0);
}

// ---- Run and display ----------------------------------------------------

void TForm1::Button1Click()
{
    // One run at a time: Start pressed during a run is ignored.
    if (running_) return;
    PrepareRun(scene_);
    ShowDensity();
    Edit1->setText(QString::number(scene_.LeftUnits));
    Edit2->setText(QString::number(scene_.RightUnits));

    // One Start, one run, of the mode of the kinds at this moment.
    running_ = true;
    for (const auto& hook : Hooks.RunStarting) hook();
    TWindowPump pump([this] { ShowSheetChanges(); }, Hooks.StepPacer);
    TRecordingSurface surface(sheet_, scene_, paths_);
    const auto started = TWindowPump::Clock::now();
    // What the pump handles is the user's, not nested in Start.
    const int startDepth = std::exchange(handlerDepth_, 0);
    const TRunOutcome outcome = TraceParallel(ModeForKinds(scene_), scene_, surface, sheet_, pump, traceThreads_);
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

void TForm1::ShowRunFault(TRunResult result)
{
    QMessageBox::critical(this, windowTitle(), RunFaultText(result, InterfaceTranslator()));
}

void TForm1::Button2Click()
{
    scene_.StopLine = true;
    scene_.AbortRun = true;
    close();
}

void TForm1::Button3Click()
{
    scene_.StopLine = true;
    scene_.AbortRun = true;
}

void TForm1::Button4Click()
{
    // A run in progress finishes the line it is tracing on the cleared sheet
    // and then ends, whatever its line count.
    if (running_) scene_.FinishRun = true;
    sheet_.RepaintSheet();
}

void TForm1::Button5Click()
{
    scene_.StopLine = true;
    if (running_) scene_.FinishRun = true;
    sheet_.SaveSnapshot();
    Panel11->show();
    Panel11->raise();
    // Under the panel only "Weiter" can be reached.
    Button9->setFocus();
}

void TForm1::Button6Click()
{
    CopyToClipboard();
}

void TForm1::Button9Click()
{
    // Hiding the focused button would pass the focus on along the tab order,
    // into a position slider, whose Enter clears the picture.
    Button9->clearFocus();
    Panel11->hide();
    // The sheet lives in its own raster, so nothing was lost behind the
    // panel; the picture of the moment Info was pressed comes back.
    if (Button1->isEnabled()) sheet_.RestoreSnapshot();
    UpdateStartEnabled();
    if (Button1->isEnabled()) Button1->setFocus();
}

void TForm1::UpDown1Click()
{
    UpdateDensity();
    // Beside point charges whether anything emits a line depends on the
    // density too: a small charge gives none at a low one.
    if (!OnlyElectrodes(scene_)) UpdateStartEnabled();
}

void TForm1::RadioButton15Click()
{
    scene_.GrayScale = true;
}

void TForm1::RadioButton16Click()
{
    scene_.GrayScale = false;
}

void TForm1::BackgroundClick(TBackground background)
{
    scene_.Background = background;
    ApplyBackground(scene_, sheet_);
}

void TForm1::RadioButton17Click()
{
    BackgroundClick(bgLight);
}

void TForm1::RadioButton18Click()
{
    BackgroundClick(bgMedium);
}

void TForm1::RadioButton19Click()
{
    BackgroundClick(bgDark);
}

}  // namespace brovantik
