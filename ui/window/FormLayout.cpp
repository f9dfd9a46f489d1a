// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout table: every control at its place, with its caption,
// font and initial state. Nothing moves or scales when the window is
// resized; the places and fonts are remembered, so the whole window can be
// shown at a zoom (ZoomLayout.h).
#include <QButtonGroup>
#include <QFont>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "ElectrodeKinds.h"
#include "IntroImage.h"
#include "SceneInputs.h"
#include "SheetView.h"
#include "MainWindow.h"
#include "UpDown.h"
#include "ZoomLayout.h"

namespace brovantik {

namespace {

// WindowBack fills the window behind the panels. PanelBack fills each panel and is also the
// background of its labels and radios, so they blend into it.
const QColor WindowBack(75, 75, 75);
const QColor PanelBack(60, 0, 60);

// A text colour while the control is enabled; disabled, it keeps the
// style's own (grey), so an unavailable control looks unavailable.
void SetEnabledText(QPalette& p, QPalette::ColorRole role, const QColor& text)
{
    // The text colour is set only for the Active and Inactive groups. Setting it without a group
    // would also cover Disabled, and a disabled control would then show white text instead of the
    // style's grey.
    p.setColor(QPalette::Active, role, text);
    p.setColor(QPalette::Inactive, role, text);
}

void SetColours(QWidget* w, const QColor& back, const QColor& text)
{
    // The widget's current palette is copied first, so roles not named here keep their style or
    // inherited values.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    SetEnabledText(p, QPalette::WindowText, text);
    w->setPalette(p);
}

// Geometry goes through SetLayoutGeometry, not setGeometry, so the place is recorded for the zoom
// described in ZoomLayout.h.
QFrame* MakePanel(QWidget* parent, int x, int y, int w, int h, bool bevel = true)
{
    auto* panel = new QFrame(parent);
    SetLayoutGeometry(panel, QRect(x, y, w, h));
    // Without autoFillBackground the frame would not paint PanelBack, and the parent's colour
    // would show through.
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, PanelBack);
    SetEnabledText(p, QPalette::WindowText, Qt::white);
    // Light and Dark are the colours QFrame uses to draw a Raised Panel's bevel: light on the top
    // and left edges, dark on the bottom and right.
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Dark, QColor(128, 128, 128));
    panel->setPalette(p);
    // Only BackgroundPanel passes false; it sits flat inside DisplayPanel with no frame and no
    // layout border.
    if (bevel) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        SetLayoutBorder(panel);
    }
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w, int h, int pixels = 13,
                  bool bold = true)
{
    auto* label = new QLabel(text, parent);
    SetLayoutGeometry(label, QRect(x, y, w, h));
    SetLayoutFont(label, pixels, bold, true);
    // The label takes the panel's background, so its box does not show against the panel.
    SetColours(label, PanelBack, Qt::white);
    return label;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& text, int x, int y, int w, int h, bool bold = false)
{
    auto* radio = new QRadioButton(text, parent);
    SetLayoutGeometry(radio, QRect(x, y, w, h));
    // Radios always use 13 pixels; only the background radios "1", "2" and "3" ask for bold.
    SetLayoutFont(radio, 13, bold);
    SetColours(radio, PanelBack, Qt::white);
    return radio;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, int x, int y, int w, int h, int pixels = 13)
{
    auto* button = new QPushButton(text, parent);
    SetLayoutGeometry(button, QRect(x, y, w, h));
    SetLayoutFont(button, pixels, true);
    QPalette p = button->palette();
    // Black text is set only for enabled buttons; a disabled button keeps the style's grey text.
    SetEnabledText(p, QPalette::ButtonText, Qt::black);
    button->setPalette(p);
    return button;
}

// An event filter as FormKeyboard.cpp's: the frame is Qt's, the keys differ.
// Qt's horizontal scroll bars move against their arrow keys; these move the
// handle the way the arrow points, and the wheel keeps its usual direction.
class TNaturalArrowKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only Left and Right are taken. Up, Down, Page and Home keys, and the wheel, reach Qt's
        // own handling unchanged.
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
        // For example, LeftXSlider at 100 with a single step of 1 goes to 99 on Left and 101 on
        // Right.
        static_cast<QScrollBar*>(watched)->triggerAction(key == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                             : QAbstractSlider::SliderSingleStepAdd);
        // Returning true consumes the key, so Qt's own handling never moves the handle a second
        // time.
        return true;
    }
};

// Scroll bars take the keyboard focus on click, Tab and the wheel, and open
// no context menu (its own event loop would hold up a run).
QScrollBar* MakeScrollBar(QWidget* parent, Qt::Orientation orientation, int x, int y, int w, int h, int minimum,
                          int maximum, int position, int small, int large)
{
    auto* bar = new QScrollBar(orientation, parent);
    SetLayoutGeometry(bar, QRect(x, y, w, h));
    bar->setRange(minimum, maximum);
    bar->setValue(position);
    bar->setSingleStep(small);
    bar->setPageStep(large);
    // WheelFocus covers Tab, click and the wheel together, which is why one policy is enough here.
    bar->setFocusPolicy(Qt::WheelFocus);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    // Only horizontal bars get the filter, and it is parented to the bar so it is deleted with it.
    if (orientation == Qt::Horizontal) bar->installEventFilter(new TNaturalArrowKeys(bar));
    return bar;
}

QLineEdit* MakeEdit(QWidget* parent, int x, int y, int w, int h)
{
    auto* edit = new QLineEdit(parent);
    SetLayoutGeometry(edit, QRect(x, y, w, h));
    SetLayoutFont(edit, 11, true);
    SetLayoutBorder(edit);
    return edit;
}

}  // namespace

// Everything here runs before any handler is connected. SetCaptions comes last because it needs
// every label built and reads scene_.
void TMainWindow::BuildControls()
{
    setAutoFillBackground(true);
    SetColours(this, WindowBack, Qt::white);
    SetLayoutFont(this, 11, false);

    // SheetWidget is given sheet_, so sheet_ must already exist when BuildControls runs.
    SheetWidget = new TSheetView(sheet_, this);
    // The sheet starts at x=30, exactly where LeftStrip (x 1, width 29) ends.
    SetLayoutGeometry(SheetWidget, QRect(30, 0, SheetSize, SheetSize));

    LeftStrip = MakePanel(this, 1, 0, 29, 722);
    // The vertical sliders run from -137 to 137 and start at 0, moving one step per arrow and per
    // page.
    LeftYSlider = MakeScrollBar(LeftStrip, Qt::Vertical, 8, 24, 12, 641, -137, 137, 0, 1, 1);
    LeftZeroButton = MakeButton(LeftStrip, QStringLiteral("0"), 5, 680, 20, 25);

    RightStrip = MakePanel(this, 710, 0, 29, 722);
    RightYSlider = MakeScrollBar(RightStrip, Qt::Vertical, 8, 24, 12, 641, -137, 137, 0, 1, 1);
    RightZeroButton = MakeButton(RightStrip, QStringLiteral("0"), 5, 680, 20, 25);

    BottomStrip = MakePanel(this, 29, 680, 682, 42);
    // The horizontal sliders run from 0 to 200 and start in the middle at 100, with a page step of
    // 5.
    LeftXSlider = MakeScrollBar(BottomStrip, Qt::Horizontal, 112, 15, 225, 12, 0, 200, 100, 1, 5);
    RightXSlider = MakeScrollBar(BottomStrip, Qt::Horizontal, 344, 15, 225, 12, 0, 200, 100, 1, 5);
    // ClipboardButton is a child of the window, not of BottomStrip, although it sits over the
    // strip at y 691. Being created after the strip, a later sibling, it is stacked above it.
    ClipboardButton = MakeButton(this, QString(), 617, 691, 75, 21, 11);

    ElectrodePanel = MakePanel(this, 738, 0, 282, 337);
    // Left and right panels are spelled out: they are mirror images but for
    // a few widths, and the table must stay readable control by control.
    LeftKindPanel = MakePanel(ElectrodePanel, 24, 16, 105, 100);
    LeftKindLabel = MakeLabel(LeftKindPanel, QString(), 24, 8, 37, 16);
    LeftPlateRadio = MakeRadio(LeftKindPanel, QString(), 16, 40, 65, 17);
    LeftSphereRadio = MakeRadio(LeftKindPanel, QString(), 16, 64, 65, 17);
    RightKindPanel = MakePanel(ElectrodePanel, 153, 16, 105, 100);
    RightKindLabel = MakeLabel(RightKindPanel, QString(), 24, 8, 49, 16);
    RightPlateRadio = MakeRadio(RightKindPanel, QString(), 16, 40, 65, 17);
    RightSphereRadio = MakeRadio(RightKindPanel, QString(), 16, 64, 57, 17);
    // Below the sphere's radio, inside the panel; shown only while checked.
    LeftNoneRadio = MakeRadio(LeftKindPanel, QString(), 16, 82, 65, 17);
    RightNoneRadio = MakeRadio(RightKindPanel, QString(), 16, 82, 65, 17);
    LeftNoneRadio->hide();
    RightNoneRadio->hide();
    LeftPolarityPanel = MakePanel(ElectrodePanel, 24, 115, 105, 100);
    LeftPositiveRadio = MakeRadio(LeftPolarityPanel, QString(), 16, 16, 65, 17);
    LeftNegativeRadio = MakeRadio(LeftPolarityPanel, QString(), 16, 40, 65, 17);
    LeftNeutralRadio = MakeRadio(LeftPolarityPanel, QString(), 16, 64, 65, 17);
    RightPolarityPanel = MakePanel(ElectrodePanel, 153, 115, 105, 100);
    RightPositiveRadio = MakeRadio(RightPolarityPanel, QString(), 16, 16, 65, 17);
    RightNegativeRadio = MakeRadio(RightPolarityPanel, QString(), 16, 40, 65, 17);
    RightNeutralRadio = MakeRadio(RightPolarityPanel, QString(), 16, 64, 65, 17);
    LeftChargePanel = MakePanel(ElectrodePanel, 24, 214, 105, 104);
    LeftChargeLabel = MakeLabel(LeftChargePanel, QString(), 24, 8, 52, 16);
    // The units' and the density's ranges and defaults are the declaration's.
    const TSceneInput& leftUnits = *SceneInputWithKey("lunits");
    const TSceneInput& rightUnits = *SceneInputWithKey("runits");
    const TSceneInput& density = *SceneInputWithKey("updown");
    // The slider's range and start come from the "lunits" declaration. Arrows move one unit and a
    // page moves ten.
    LeftChargeSlider = MakeScrollBar(LeftChargePanel, Qt::Horizontal, 8, 40, 89, 10, leftUnits.Range.Low,
                                     leftUnits.Range.High, leftUnits.Default, 1, 10);
    LeftUnitsEdit = MakeEdit(LeftChargePanel, 35, 60, 35, 19);
    LeftUnitsLabel = MakeLabel(LeftChargePanel, QString(), 10, 84, 84, 13, 11, false);
    RightChargePanel = MakePanel(ElectrodePanel, 153, 214, 105, 104);
    RightChargeLabel = MakeLabel(RightChargePanel, QString(), 24, 8, 52, 16);
    RightChargeSlider = MakeScrollBar(RightChargePanel, Qt::Horizontal, 8, 40, 89, 10, rightUnits.Range.Low,
                                      rightUnits.Range.High, rightUnits.Default, 1, 10);
    RightUnitsEdit = MakeEdit(RightChargePanel, 35, 60, 35, 19);
    RightUnitsLabel = MakeLabel(RightChargePanel, QString(), 10, 84, 84, 13, 11, false);

    RunPanel = MakePanel(this, 738, 336, 282, 386);
    StartPanel = MakePanel(RunPanel, 24, 18, 234, 119);
    StartLabel = MakeLabel(StartPanel, QString(), 48, 8, 132, 16);
    StartLeftLabel = MakeLabel(StartPanel, QString(), 32, 40, 37, 16);
    StartRightLabel = MakeLabel(StartPanel, QString(), 152, 40, 49, 16);
    LeftInnerRadio = MakeRadio(StartPanel, QString(), 32, 64, 57, 17);
    LeftOuterRadio = MakeRadio(StartPanel, QString(), 32, 88, 65, 17);
    RightInnerRadio = MakeRadio(StartPanel, QString(), 152, 64, 65, 17);
    RightOuterRadio = MakeRadio(StartPanel, QString(), 152, 88, 65, 17);
    DisplayPanel = MakePanel(RunPanel, 24, 134, 234, 115);
    DensityLabel = MakeLabel(DisplayPanel, QString(), 16, 16, 45, 16);
    // The up-down takes its range and default from the "updown" declaration at construction; its
    // place is set separately just below.
    DensityUpDown = new THorizontalUpDown(density.Range.Low, density.Range.High, density.Default, DisplayPanel);
    SetLayoutGeometry(DensityUpDown, QRect(112, 19, 65, 14));
    DensityEdit = MakeEdit(DisplayPanel, 184, 16, 33, 19);
    GrayScaleLabel = MakeLabel(DisplayPanel, QString(), 16, 50, 75, 16);
    GrayScaleOnRadio = MakeRadio(DisplayPanel, QString(), 120, 50, 41, 17);
    GrayScaleOffRadio = MakeRadio(DisplayPanel, QString(), 176, 50, 49, 17);
    BackgroundPanel = MakePanel(DisplayPanel, 8, 80, 217, 28, false);
    BackgroundLabel = MakeLabel(BackgroundPanel, QString(), 8, 4, 81, 16);
    // These captions are fixed digits outside tr, so SetCaptions never touches them.
    LightBackgroundRadio = MakeRadio(BackgroundPanel, QStringLiteral("1"), 112, 4, 28, 17, true);
    MediumBackgroundRadio = MakeRadio(BackgroundPanel, QStringLiteral("2"), 148, 4, 28, 17, true);
    DarkBackgroundRadio = MakeRadio(BackgroundPanel, QStringLiteral("3"), 184, 4, 28, 17, true);
    StartButton = MakeButton(RunPanel, QString(), 24, 264, 234, 25);
    AbortButton = MakeButton(RunPanel, QString(), 24, 304, 113, 25);
    ClearButton = MakeButton(RunPanel, QString(), 145, 304, 113, 25);
    InfoButton = MakeButton(RunPanel, QString(), 24, 344, 113, 25);
    EndButton = MakeButton(RunPanel, QString(), 145, 344, 113, 25);

    // The intro panel covers the whole 1020 by 722 window.
    IntroPanel = MakePanel(this, 0, 0, 1020, 722);
    IntroPicture = new QLabel(IntroPanel);
    SetLayoutGeometry(IntroPicture, QRect(11, 72, 997, 542));
    introLanguage_ = InterfaceLanguage();
    // If decoding gives a null image, the picture label stays empty and the rest of the intro
    // still shows.
    introImage_ = DecodeIntroImage(introLanguage_);
    if (!introImage_.isNull()) IntroPicture->setPixmap(QPixmap::fromImage(introImage_));
    CreditLabel = MakeLabel(IntroPanel, QString(), 860, 693, 145, 16, 13, false);
    ContinueButton = MakeButton(IntroPanel, QString(), 448, 648, 137, 28);

    // Each radio group is exclusive within its panel, and the arrow keys move
    // within it (Qt would otherwise also walk into a panel nested inside).
    for (const auto& group : {QList<QRadioButton*>{LeftPlateRadio, LeftSphereRadio, LeftNoneRadio},
                              QList<QRadioButton*>{RightPlateRadio, RightSphereRadio, RightNoneRadio},
                              QList<QRadioButton*>{LeftPositiveRadio, LeftNegativeRadio, LeftNeutralRadio},
                              QList<QRadioButton*>{RightPositiveRadio, RightNegativeRadio, RightNeutralRadio},
                              QList<QRadioButton*>{LeftInnerRadio, LeftOuterRadio, RightInnerRadio, RightOuterRadio},
                              QList<QRadioButton*>{GrayScaleOnRadio, GrayScaleOffRadio},
                              QList<QRadioButton*>{LightBackgroundRadio, MediumBackgroundRadio, DarkBackgroundRadio}}) {
        // Each group is owned by its panel, and QButtonGroup is exclusive by default. The four
        // start radios form one group, so checking RightOuterRadio unchecks LeftInnerRadio.
        auto* buttons = new QButtonGroup(group.front()->parentWidget());
        for (QRadioButton* b : group) buttons->addButton(b);
    }

    // Initial states; the handlers are connected afterwards, so none runs here.
    LeftPlateRadio->setChecked(true);
    RightPlateRadio->setChecked(true);
    LeftPositiveRadio->setChecked(true);
    RightNegativeRadio->setChecked(true);
    LeftInnerRadio->setChecked(true);
    // Both right start radios begin hidden, so at first only the left starts are offered.
    RightInnerRadio->hide();
    RightOuterRadio->hide();
    GrayScaleOnRadio->setChecked(true);
    LightBackgroundRadio->setChecked(true);
    // Start begins disabled; StartAllowed reports this state.
    StartButton->setEnabled(false);
    // Raised after every sibling is created, so the intro stays above the panels built before it.
    IntroPanel->raise();
    SetCaptions();
}

void TMainWindow::SetCaptions()
{
    setWindowTitle(tr("elektrische Brovantik "));
    ClipboardButton->setText(tr("Clipboard"));
    LeftKindLabel->setText(tr("Links"));
    LeftPlateRadio->setText(tr("Platte"));
    LeftSphereRadio->setText(tr("Kugel"));
    RightKindLabel->setText(tr("Rechts"));
    RightPlateRadio->setText(tr("Platte"));
    RightSphereRadio->setText(tr("Kugel"));
    LeftNoneRadio->setText(tr("keine"));
    RightNoneRadio->setText(tr("keine"));
    LeftPositiveRadio->setText(tr("positiv"));
    LeftNegativeRadio->setText(tr("negativ"));
    LeftNeutralRadio->setText(tr("neutral"));
    RightPositiveRadio->setText(tr("positiv"));
    RightNegativeRadio->setText(tr("negativ"));
    RightNeutralRadio->setText(tr("neutral"));
    LeftChargeLabel->setText(tr("Ladung"));
    LeftUnitsLabel->setText(tr("Ladungseinheiten"));
    RightChargeLabel->setText(tr("Ladung"));
    RightUnitsLabel->setText(tr("Ladungseinheiten"));
    StartLabel->setText(tr("Start der Brovantik"));
    StartLeftLabel->setText(tr("Links"));
    StartRightLabel->setText(tr("Rechts"));
    LeftOuterRadio->setText(tr("außen"));
    RightOuterRadio->setText(tr("außen"));
    DensityLabel->setText(tr("Dichte"));
    GrayScaleLabel->setText(tr("Graustufen"));
    GrayScaleOnRadio->setText(tr("ja"));
    GrayScaleOffRadio->setText(tr("nein"));
    BackgroundLabel->setText(tr("Hintergrund"));
    StartButton->setText(tr("Start"));
    AbortButton->setText(tr("Abbrechen"));
    ClearButton->setText(tr("Löschen"));
    InfoButton->setText(tr("Info"));
    EndButton->setText(tr("Ende"));
    CreditLabel->setText(tr("brovantik-Team, 2026"));
    ContinueButton->setText(tr("Weiter"));
    // A sphere's inner start has no caption (see UpdateStartOptions).
    LeftInnerRadio->setText(KindTraits(scene_.LeftKind).OuterStart ? tr("innen") : QString());
    RightInnerRadio->setText(KindTraits(scene_.RightKind).OuterStart ? tr("innen") : QString());
    // Caption lengths change with the language and the inner caption, so the captions are fitted
    // again at the current zoom_ after every text is set.
    RefitCaptions(this, zoom_);
}

}  // namespace brovantik
