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
#include "SheetView.h"
#include "Unit1.h"
#include "UpDown.h"
#include "ZoomLayout.h"

namespace brovantik {

namespace {

const QColor WindowBack(75, 75, 75);
const QColor PanelBack(60, 0, 60);

// A text colour while the control is enabled; disabled, it keeps the
// style's own (grey), so an unavailable control looks unavailable.
void SetEnabledText(QPalette& p, QPalette::ColorRole role, const QColor& text)
{
    p.setColor(QPalette::Active, role, text);
    p.setColor(QPalette::Inactive, role, text);
}

void SetColours(QWidget* w, const QColor& back, const QColor& text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    SetEnabledText(p, QPalette::WindowText, text);
    w->setPalette(p);
}

QFrame* MakePanel(QWidget* parent, int x, int y, int w, int h, bool bevel = true)
{
    auto* panel = new QFrame(parent);
    SetLayoutGeometry(panel, QRect(x, y, w, h));
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, PanelBack);
    SetEnabledText(p, QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Dark, QColor(128, 128, 128));
    panel->setPalette(p);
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
    SetColours(label, PanelBack, Qt::white);
    return label;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& text, int x, int y, int w, int h, bool bold = false)
{
    auto* radio = new QRadioButton(text, parent);
    SetLayoutGeometry(radio, QRect(x, y, w, h));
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
    SetEnabledText(p, QPalette::ButtonText, Qt::black);
    button->setPalette(p);
    return button;
}

// Qt's horizontal scroll bars move against their arrow keys; these move the
// handle the way the arrow points, and the wheel keeps its usual direction.
class TNaturalArrowKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
        static_cast<QScrollBar*>(watched)->triggerAction(key == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                             : QAbstractSlider::SliderSingleStepAdd);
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
    bar->setFocusPolicy(Qt::WheelFocus);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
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

void TForm1::BuildControls()
{
    setAutoFillBackground(true);
    SetColours(this, WindowBack, Qt::white);
    SetLayoutFont(this, 11, false);

    PaintBox1 = new TSheetView(sheet_, this);
    SetLayoutGeometry(PaintBox1, QRect(30, 0, SheetSize, SheetSize));

    Panel10 = MakePanel(this, 1, 0, 29, 722);
    ScrollBar3 = MakeScrollBar(Panel10, Qt::Vertical, 8, 24, 12, 641, -137, 137, 0, 1, 1);
    Button8 = MakeButton(Panel10, QStringLiteral("0"), 5, 680, 20, 25);

    Panel13 = MakePanel(this, 710, 0, 29, 722);
    ScrollBar4 = MakeScrollBar(Panel13, Qt::Vertical, 8, 24, 12, 641, -137, 137, 0, 1, 1);
    Button7 = MakeButton(Panel13, QStringLiteral("0"), 5, 680, 20, 25);

    Panel7 = MakePanel(this, 29, 680, 682, 42);
    ScrollBar1 = MakeScrollBar(Panel7, Qt::Horizontal, 112, 15, 225, 12, 0, 200, 100, 1, 5);
    ScrollBar2 = MakeScrollBar(Panel7, Qt::Horizontal, 344, 15, 225, 12, 0, 200, 100, 1, 5);
    Button6 = MakeButton(this, QString(), 617, 691, 75, 21, 11);

    Panel8 = MakePanel(this, 738, 0, 282, 337);
    Panel5 = MakePanel(Panel8, 24, 16, 105, 100);
    Label5 = MakeLabel(Panel5, QString(), 24, 8, 37, 16);
    RadioButton11 = MakeRadio(Panel5, QString(), 16, 40, 65, 17);
    RadioButton12 = MakeRadio(Panel5, QString(), 16, 64, 65, 17);
    Panel6 = MakePanel(Panel8, 153, 16, 105, 100);
    Label6 = MakeLabel(Panel6, QString(), 24, 8, 49, 16);
    RadioButton13 = MakeRadio(Panel6, QString(), 16, 40, 65, 17);
    RadioButton14 = MakeRadio(Panel6, QString(), 16, 64, 57, 17);
    Panel1 = MakePanel(Panel8, 24, 115, 105, 100);
    RadioButton1 = MakeRadio(Panel1, QString(), 16, 16, 65, 17);
    RadioButton2 = MakeRadio(Panel1, QString(), 16, 40, 65, 17);
    RadioButton3 = MakeRadio(Panel1, QString(), 16, 64, 65, 17);
    Panel2 = MakePanel(Panel8, 153, 115, 105, 100);
    RadioButton4 = MakeRadio(Panel2, QString(), 16, 16, 65, 17);
    RadioButton5 = MakeRadio(Panel2, QString(), 16, 40, 65, 17);
    RadioButton6 = MakeRadio(Panel2, QString(), 16, 64, 65, 17);
    Panel12 = MakePanel(Panel8, 24, 214, 105, 104);
    Label9 = MakeLabel(Panel12, QString(), 24, 8, 52, 16);
    ScrollBar5 = MakeScrollBar(Panel12, Qt::Horizontal, 8, 40, 89, 10, 25, 100, 100, 1, 10);
    Edit1 = MakeEdit(Panel12, 35, 60, 35, 19);
    Label11 = MakeLabel(Panel12, QString(), 10, 84, 84, 13, 11, false);
    Panel14 = MakePanel(Panel8, 153, 214, 105, 104);
    Label10 = MakeLabel(Panel14, QString(), 24, 8, 52, 16);
    ScrollBar6 = MakeScrollBar(Panel14, Qt::Horizontal, 8, 40, 89, 10, 25, 100, 100, 1, 10);
    Edit2 = MakeEdit(Panel14, 35, 60, 35, 19);
    Label12 = MakeLabel(Panel14, QString(), 10, 84, 84, 13, 11, false);

    Panel4 = MakePanel(this, 738, 336, 282, 386);
    Panel3 = MakePanel(Panel4, 24, 18, 234, 119);
    Label1 = MakeLabel(Panel3, QString(), 48, 8, 132, 16);
    Label3 = MakeLabel(Panel3, QString(), 32, 40, 37, 16);
    Label4 = MakeLabel(Panel3, QString(), 152, 40, 49, 16);
    RadioButton7 = MakeRadio(Panel3, QString(), 32, 64, 57, 17);
    RadioButton8 = MakeRadio(Panel3, QString(), 32, 88, 65, 17);
    RadioButton9 = MakeRadio(Panel3, QString(), 152, 64, 65, 17);
    RadioButton10 = MakeRadio(Panel3, QString(), 152, 88, 65, 17);
    Panel9 = MakePanel(Panel4, 24, 134, 234, 115);
    Label7 = MakeLabel(Panel9, QString(), 16, 16, 45, 16);
    UpDown1 = new THorizontalUpDown(1, 6, 3, Panel9);
    SetLayoutGeometry(UpDown1, QRect(112, 19, 65, 14));
    Edit3 = MakeEdit(Panel9, 184, 16, 33, 19);
    Label2 = MakeLabel(Panel9, QString(), 16, 50, 75, 16);
    RadioButton15 = MakeRadio(Panel9, QString(), 120, 50, 41, 17);
    RadioButton16 = MakeRadio(Panel9, QString(), 176, 50, 49, 17);
    Panel15 = MakePanel(Panel9, 8, 80, 217, 28, false);
    Label13 = MakeLabel(Panel15, QString(), 8, 4, 81, 16);
    RadioButton17 = MakeRadio(Panel15, QStringLiteral("1"), 112, 4, 28, 17, true);
    RadioButton18 = MakeRadio(Panel15, QStringLiteral("2"), 148, 4, 28, 17, true);
    RadioButton19 = MakeRadio(Panel15, QStringLiteral("3"), 184, 4, 28, 17, true);
    Button1 = MakeButton(Panel4, QString(), 24, 264, 234, 25);
    Button3 = MakeButton(Panel4, QString(), 24, 304, 113, 25);
    Button4 = MakeButton(Panel4, QString(), 145, 304, 113, 25);
    Button5 = MakeButton(Panel4, QString(), 24, 344, 113, 25);
    Button2 = MakeButton(Panel4, QString(), 145, 344, 113, 25);

    Panel11 = MakePanel(this, 0, 0, 1020, 722);
    Image2 = new QLabel(Panel11);
    SetLayoutGeometry(Image2, QRect(11, 72, 997, 542));
    introLanguage_ = InterfaceLanguage();
    introImage_ = DecodeIntroImage(introLanguage_);
    if (!introImage_.isNull()) Image2->setPixmap(QPixmap::fromImage(introImage_));
    Label8 = MakeLabel(Panel11, QString(), 860, 693, 145, 16, 13, false);
    Button9 = MakeButton(Panel11, QString(), 448, 648, 137, 28);

    // Each radio group is exclusive within its panel, and the arrow keys move
    // within it (Qt would otherwise also walk into a panel nested inside).
    for (const auto& group : {QList<QRadioButton*>{RadioButton11, RadioButton12},
                              QList<QRadioButton*>{RadioButton13, RadioButton14},
                              QList<QRadioButton*>{RadioButton1, RadioButton2, RadioButton3},
                              QList<QRadioButton*>{RadioButton4, RadioButton5, RadioButton6},
                              QList<QRadioButton*>{RadioButton7, RadioButton8, RadioButton9, RadioButton10},
                              QList<QRadioButton*>{RadioButton15, RadioButton16},
                              QList<QRadioButton*>{RadioButton17, RadioButton18, RadioButton19}}) {
        auto* buttons = new QButtonGroup(group.front()->parentWidget());
        for (QRadioButton* b : group) buttons->addButton(b);
    }

    // Initial states; the handlers are connected afterwards, so none runs here.
    RadioButton11->setChecked(true);
    RadioButton13->setChecked(true);
    RadioButton1->setChecked(true);
    RadioButton5->setChecked(true);
    RadioButton7->setChecked(true);
    RadioButton9->hide();
    RadioButton10->hide();
    RadioButton15->setChecked(true);
    RadioButton17->setChecked(true);
    Button1->setEnabled(false);
    Panel11->raise();
    SetCaptions();
}

void TForm1::SetCaptions()
{
    setWindowTitle(tr("elektrische Brovantik "));
    Button6->setText(tr("Clipboard"));
    Label5->setText(tr("Links"));
    RadioButton11->setText(tr("Platte"));
    RadioButton12->setText(tr("Kugel"));
    Label6->setText(tr("Rechts"));
    RadioButton13->setText(tr("Platte"));
    RadioButton14->setText(tr("Kugel"));
    RadioButton1->setText(tr("positiv"));
    RadioButton2->setText(tr("negativ"));
    RadioButton3->setText(tr("neutral"));
    RadioButton4->setText(tr("positiv"));
    RadioButton5->setText(tr("negativ"));
    RadioButton6->setText(tr("neutral"));
    Label9->setText(tr("Ladung"));
    Label11->setText(tr("Ladungseinheiten"));
    Label10->setText(tr("Ladung"));
    Label12->setText(tr("Ladungseinheiten"));
    Label1->setText(tr("Start der Brovantik"));
    Label3->setText(tr("Links"));
    Label4->setText(tr("Rechts"));
    RadioButton8->setText(tr("außen"));
    RadioButton10->setText(tr("außen"));
    Label7->setText(tr("Dichte"));
    Label2->setText(tr("Graustufen"));
    RadioButton15->setText(tr("ja"));
    RadioButton16->setText(tr("nein"));
    Label13->setText(tr("Hintergrund"));
    Button1->setText(tr("Start"));
    Button3->setText(tr("Abbrechen"));
    Button4->setText(tr("Löschen"));
    Button5->setText(tr("Info"));
    Button2->setText(tr("Ende"));
    Label8->setText(tr("brovantik-Team, 2026"));
    Button9->setText(tr("Weiter"));
    // A sphere's inner start has no caption (see UpdateStartOptions).
    RadioButton7->setText(KindTraits(scene_.LeftKind).OuterStart ? tr("innen") : QString());
    RadioButton9->setText(KindTraits(scene_.RightKind).OuterStart ? tr("innen") : QString());
    RefitCaptions(this, zoom_);
}

}  // namespace brovantik
