// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow, the program's one window.
//
// The window owns the scene, the sheet and its snapshot. Every control
// writes the scene through its handler; the tracer reads the scene and
// paints the sheet; the sheet view shows the sheet. A run is one long Start
// handler that handles the window's events between its steps, so every
// other handler can also run while lines grow.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "DesktopLanguage.h"
#include "FormControls.h"
#include "HookList.h"
#include "LineSources.h"
#include "Scene.h"
#include "SceneRecordFields.h"
#include "Sheet.h"
#include "StatusReporting.h"
#include "TracedPaths.h"
#include "ParallelRun.h"
#include "Tracer.h"
#include "WindowPump.h"

class QAction;
class QFrame;
class QMenu;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace brovantik {

class TMainWindow;
class TCylinderRadiusDialog;
class TSettingsStore;
class TSheetView;
class THorizontalUpDown;
class TZoomStyle;

// Where the window's optional extensions attach (HookList.h). With nothing
// attached the window behaves exactly as it does without them.
struct TFormHooks {
    // After every handler, at rest and inside a run.
    THookList<> SceneChanged;
    // A run is about to trace its first line; it has ended (or was refused).
    THookList<> RunStarting;
    THookList<TRunResult> RunEnded;
    // When set, called once in every step of a run, before the window's own
    // event handling; returns true if it handled events. Slow motion paces
    // the run with it.
    std::function<bool()> StepPacer;
    // The zoom changed; every control has its new place and size.
    THookList<> ZoomChanged;
    // Entf: when set and it returns true, it took the key (a selected point
    // charge is removed); otherwise Entf is "Löschen".
    std::function<bool()> DeleteKey;
    // The interface's language changed; the window's own texts are new.
    THookList<> LanguageChanged;
    // A short hint for the user that the screen reader speaks and the
    // status line shows, such as why a typed value was not taken; its words
    // are put together again when the language changes.
    THookList<const TStatusWords&> Notice;
};

// Something that attaches to every window the program makes: the screen-
// reader support, the views, the worksheet. The program registers them once,
// before it makes a window; the window runs them in the order registered and
// knows nothing else of them. Without any, it is the bare window.
struct TFormExtension {
    // Before the window creates its first control.
    std::function<void()> BeforeControls;
    // Once the controls, their handlers and the keyboard are in place.
    std::function<void(TMainWindow&)> Attach;
};

class TMainWindow final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TMainWindow)

public:
    static void RegisterExtension(TFormExtension extension);

    explicit TMainWindow(QWidget* parent = nullptr);
    ~TMainWindow() override;

    // The controls in the order Tab visits them.
    QList<QWidget*> TabOrder() const;

    // Opens the window maximised over the screen's available area.
    void ShowMaximizedOnScreen();

    // The whole window at a zoom (1 = the layout table as it stands):
    // every control at its layout coordinates times zoom, every font, bevel
    // and the sheet with it. Takes effect at once, also during a run; the
    // picture stays as it is. The window itself keeps its size.
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }
    // The size of the whole layout at zoom 1, in layout pixels.
    static QSize LayoutSize() { return QSize(1020, 722); }
    // The whole layout at zoom, in window pixels (as its controls cover it).
    static QSize LayoutSizeAt(double zoom);
    // Centred, the layout stands in the middle of the window, on the
    // window's own colour, and follows its resizes; otherwise (as at start)
    // at the window's top left corner.
    void SetLayoutCentred(bool on);
    bool LayoutCentred() const { return centred_; }
    // Where the layout's top left corner stands in the window.
    QPoint LayoutOrigin() const { return origin_; }

    // Why Start is off: empty while it is on (or only the intro holds
    // it), else the reason in words, which its tooltip shows and a screen
    // reader reads as its description.
    QString StartOffReason() const;

    const TScene& Scene() const { return scene_; }
    const TSheet& Sheet() const { return sheet_; }
    bool Running() const { return running_; }
    TRunResult LastRunResult() const { return lastRunResult_; }
    const TPumpStats& LastRunPumpStats() const { return lastPumpStats_; }
    // Threads tracing a run's coming lines ahead (all cores unless set; 1
    // traces on the window's thread alone). The picture is the same.
    void SetTraceThreads(int threads) { traceThreads_ = threads; }
    int TraceThreads() const { return traceThreads_; }
    // Where Optionen → Sprache remembers its choice for the next start;
    // handed by the program, none for a window that remembers nothing.
    void RememberLanguageIn(TSettingsStore& settings) { settings_ = &settings; }
    // The pixels every line painted that the sheet still shows; cleared
    // whenever the whole sheet is cleared.
    const TTracedPaths& Paths() const { return paths_; }

    TFormHooks Hooks;
    // Schedules the repaint of what the sheet changed.
    void ShowSheetChanges();

    // The controls, under the names the handlers use.
    TSheetView* SheetWidget = nullptr;
    QFrame *LeftPolarityPanel = nullptr, *RightPolarityPanel = nullptr, *StartPanel = nullptr, *RunPanel = nullptr, *LeftKindPanel = nullptr,
           *RightKindPanel = nullptr, *BottomStrip = nullptr, *ElectrodePanel = nullptr, *DisplayPanel = nullptr, *LeftStrip = nullptr,
           *IntroPanel = nullptr, *LeftChargePanel = nullptr, *RightStrip = nullptr, *RightChargePanel = nullptr, *BackgroundPanel = nullptr;
    QLabel *StartLabel = nullptr, *GrayScaleLabel = nullptr, *StartLeftLabel = nullptr, *StartRightLabel = nullptr, *LeftKindLabel = nullptr,
           *RightKindLabel = nullptr, *DensityLabel = nullptr, *CreditLabel = nullptr, *LeftChargeLabel = nullptr, *RightChargeLabel = nullptr,
           *LeftUnitsLabel = nullptr, *RightUnitsLabel = nullptr, *BackgroundLabel = nullptr;
    QLabel* IntroPicture = nullptr;
    QRadioButton *LeftPositiveRadio = nullptr, *LeftNegativeRadio = nullptr, *LeftNeutralRadio = nullptr,
                 *RightPositiveRadio = nullptr, *RightNegativeRadio = nullptr, *RightNeutralRadio = nullptr,
                 *LeftInnerRadio = nullptr, *LeftOuterRadio = nullptr, *RightInnerRadio = nullptr,
                 *RightOuterRadio = nullptr, *LeftPlateRadio = nullptr, *LeftSphereRadio = nullptr,
                 *RightPlateRadio = nullptr, *RightSphereRadio = nullptr, *LeftNoneRadio = nullptr,
                 *RightNoneRadio = nullptr, *GrayScaleOnRadio = nullptr,
                 *GrayScaleOffRadio = nullptr, *LightBackgroundRadio = nullptr, *MediumBackgroundRadio = nullptr,
                 *DarkBackgroundRadio = nullptr;
    QScrollBar *LeftXSlider = nullptr, *RightXSlider = nullptr, *LeftYSlider = nullptr, *RightYSlider = nullptr,
               *LeftChargeSlider = nullptr, *RightChargeSlider = nullptr;
    QPushButton *StartButton = nullptr, *EndButton = nullptr, *AbortButton = nullptr, *ClearButton = nullptr,
                *InfoButton = nullptr, *ClipboardButton = nullptr, *RightZeroButton = nullptr, *LeftZeroButton = nullptr,
                *ContinueButton = nullptr;
    QLineEdit *LeftUnitsEdit = nullptr, *RightUnitsEdit = nullptr, *DensityEdit = nullptr;
    THorizontalUpDown* DensityUpDown = nullptr;
    // The menu of the optional views and files, from a button at the left
    // end of the bottom strip. It opens without an event loop of its own,
    // so it never holds up a run.
    QPushButton* OptionsButton = nullptr;
    QMenu* OptionsMenu = nullptr;
    // Optionen → Sprache: Deutsch, English.
    QMenu* LanguageMenu = nullptr;
    QAction *GermanAction = nullptr, *EnglishAction = nullptr;
    // Optionen → Modell: Punktladungen, Leiter im Querschnitt, and the
    // cylinders' radii (offered in the conductor model only).
    QMenu* ModelMenu = nullptr;
    QAction *ChargesModelAction = nullptr, *ConductorsModelAction = nullptr, *CylinderRadiiAction = nullptr;

    // ---- What the extensions use --------------------------------------
    // The extensions speak to the window through these, never through the
    // controls' own names above. Each operation acts as the user's click on
    // its control does, the window coming into line after it.
    void ClearSheet();     // "Löschen"
    void StartRun();       // "Start"; check StartAllowed() first
    void AbortRun();       // "Abbrechen"
    // "Abbrechen" from a hook inside a handler, which brings the window
    // into line itself when it returns.
    void AbortRunWithinHandler();
    bool StartAllowed() const;
    // The intro panel lies over every other control: shown on screen, and
    // closed by "Weiter" (before the window is shown it is neither).
    bool IntroShown() const;
    bool IntroClosed() const;
    // A step taken behind the intro (one asked for during a run that Info
    // ended): "Weiter" shows the sheet as it is now, not the picture of
    // the moment Info was pressed.
    void KeepSheetForWeiter();
    // One operation per input, as a click on its control: the roles of
    // FormControls.h follow the same inputs, so the lists look alike.
    void SetKind(TSide side, TElectrodeKind kind);
    void SetPolarity(TSide side, TPolarity polarity);
    // A slider position, not a coordinate (see SliderCoordinates.h).
    void SetPosition(TPositionSlider slider, int position);
    void SetUnits(TSide side, int units);
    void SetStartOption(TStartOption option);
    // Sets the density arrows and runs their handler as a click does.
    void SetDensityPosition(int position);
    void SetGrayScale(bool grayScale);
    void SetBackground(TBackground background);

    // Point charges, in the scene's order. Each operation applies the rules
    // as a control's handler does (the geometry check, the discs, Start)
    // and ends with the SceneChanged hook. Positions are model coordinates,
    // kept within ChargeReach (KeptChargeReach, LineSources.h), where the
    // disc and a positive charge's start circle lie inside the frame on
    // every side (StartCircleInsideFrame), so
    // a kept charge never touches the frame and its lines stay on the sheet;
    // units are kept within PointChargeMinUnits … PointChargeMaxUnits. A change other than a move clears the
    // picture, as taking hold of a slider does.
    static constexpr int ChargeReach = KeptChargeReach();
    int PointChargeCount() const { return scene_.PointChargeCount; }
    const TPointCharge& PointCharge(int index) const { return scene_.PointCharges[index]; }
    // The new charge's index, or -1 when there are MaxPointCharges already.
    int AddPointCharge(int x, int y, TPolarity polarity, int units);
    // Polarity, units and place at once.
    void SetPointCharge(int index, int x, int y, TPolarity polarity, int units);
    void RemovePointCharge(int index);
    // The whole list (at most MaxPointCharges are taken).
    void SetPointCharges(const std::vector<TPointCharge>& charges);
    // Taking hold of a charge on the sheet clears the picture once; the
    // moves that follow keep what a running line draws.
    void TakeHoldOfPointCharge(int index);
    void MovePointCharge(int index, int x, int y);
    // "Linien aus jeder positiven Ladung".
    void SetLinesFromEveryPositive(bool on);

    // The field model (FormConductors.cpp). A switch clears the picture;
    // a run of the other model ends after its current line.
    void SetFieldModel(TFieldModel model);
    // A cylinder's radius in the conductor model, kept within
    // CylinderRadiusMin … CylinderRadiusMax; it clears the picture as
    // taking hold of a slider does.
    void SetCylinderRadius(TSide side, int radius);
    // The dialog of the radii (made at its first use), or null.
    TCylinderRadiusDialog* CylinderRadiusDialog() const { return radiusDialog_; }
    void ShowCylinderRadiusDialog();

    // The control that plays a role, for naming, focus and the screen
    // reader; never null once the window is made.
    QWidget* Control(TControlRole role) const;
    QScrollBar* PositionSlider(TPositionSlider slider) const;
    std::optional<TPositionSlider> PositionSliderOf(const QObject* control) const;
    QScrollBar* UnitsSlider(TSide side) const;
    THorizontalUpDown* DensityControl() const;
    // The density as its field shows it.
    QString DensityText() const;

    // True inside a handler that another handler's rules set off (a clamped
    // slider, a default start); the outer handler's SceneChanged follows.
    // Handlers run from a run's event pump are not nested in Start.
    bool HandlerNested() const { return handlerDepth_ > 0; }

    // Runs a position slider's Enter handler as taking hold of the slider
    // does (a click on it, its first key, a drag on the sheet), then brings
    // the window into line as after every handler.
    void TakeHoldOf(QScrollBar* positionSlider);

    // Window.
    void FormCreate();
    void FormActivate();
    // Polarity.
    void LeftPositiveRadioClick();
    void LeftNegativeRadioClick();
    void LeftNeutralRadioClick();
    void RightPositiveRadioClick();
    void RightNegativeRadioClick();
    void RightNeutralRadioClick();
    // Kind.
    void LeftPlateRadioClick();
    void LeftSphereRadioClick();
    void RightPlateRadioClick();
    void RightSphereRadioClick();
    // "keine": the side's pictures hidden, the start options and Start follow.
    void LeftNoneRadioClick();
    void RightNoneRadioClick();
    // Positions and charges.
    void LeftXSliderChange();
    void RightXSliderChange();
    void LeftYSliderChange();
    void RightYSliderChange();
    void LeftXSliderEnter();
    void RightXSliderEnter();
    void LeftYSliderEnter();
    void RightYSliderEnter();
    void LeftChargeSliderChange();
    void RightChargeSliderChange();
    void RightZeroButtonClick();
    void LeftZeroButtonClick();
    // Run and display.
    void StartButtonClick();
    void EndButtonClick();
    void AbortButtonClick();
    void ClearButtonClick();
    void InfoButtonClick();
    void ClipboardButtonClick();
    void ContinueButtonClick();
    void DensityUpDownClick();
    void GrayScaleOnRadioClick();
    void GrayScaleOffRadioClick();
    void LightBackgroundRadioClick();
    void MediumBackgroundRadioClick();
    void DarkBackgroundRadioClick();

    // Rules that bring the window into line with the scene.
    void UpdateStartOptions();
    void SelectDefaultStart();
    void UpdateStartEnabled();
    void PlaceElectrodes();
    void UpdateDensity();
    void CopyToClipboard();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildOptionsMenu();
    void BuildLanguageMenu();
    void BuildModelMenu();
    void SetModelCaptions();
    // The controls that differ between the models: the start box (greyed
    // in the conductor model), the menu's checks, the radii entry.
    void ShowFieldModel();
    // The conductor model's run, on the window's thread.
    TRunOutcome TraceConductorRun(ITraceSurface& surface, IEventPump& pump);
    // Every caption, in the interface's language; again at every switch.
    void SetCaptions();
    void SetMenuCaptions();
    void ShowDensity();
    void ShowIntroAtZoom();
    // The intro picture with the words of the interface's language.
    void ShowIntroInLanguage();
    void StyleForZoom();
    void PlaceLayout();
    void ConnectHandlers();
    void SetUpKeyboard();
    // Runs handler, then SceneChanged.
    void Handle(const std::function<void()>& handler);
    // The charge and density boxes take a typed value at Enter or when
    // they lose the focus, through their slider or up-down.
    void ConnectTypedValues();
    void TypedValueEntered(QLineEdit* box);
    // After every handler: the screen and the screen reader follow the scene.
    void SceneChanged();
    void PolarityChanged(void (*applyFill)(const TScene&, TSheet&));
    void PositionChanged();
    void KindRules();
    void ShowKind(QScrollBar* heightSlider, int reach, TPicture shown, TPicture hidden);
    // The "keine" radio of a side stands in its kind panel only while it is
    // checked, so the layout is the table's whenever both sides have an
    // electrode; the Optionen menu chooses it.
    void ShowNoneRadios();
    void BackgroundClick(TBackground background);
    void PointChargesChanged(bool clearPicture);
    void ShowRunFault(TRunResult result);

    TScene scene_;
    TSheet sheet_;
    TTracedPaths paths_;
    uint64_t pathsClears_ = 0;
    bool running_ = false;
    bool closeRequested_ = false;
    bool activated_ = false;
    int handlerDepth_ = 0;
    TRunResult lastRunResult_ = rrCompleted;
    TPumpStats lastPumpStats_;
    int traceThreads_ = AllCores();
    TSettingsStore* settings_ = nullptr;
    double zoom_ = 1.0;
    bool centred_ = false;
    QPoint origin_;
    // The intro picture in the words of introLanguage_.
    TInterfaceLanguage introLanguage_ = ilGerman;
    QImage introImage_;
    QImage largeIntroImage_;
    TZoomStyle* zoomStyle_ = nullptr;
    TCylinderRadiusDialog* radiusDialog_ = nullptr;
};

}  // namespace brovantik
