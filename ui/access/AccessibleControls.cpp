// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleControls.h"

#include "InterfaceLanguage.h"

#include <optional>

#include <QAccessible>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <QToolButton>

#include "Announcer.h"
#include "Seeding.h"
#include "SliderCoordinates.h"
#include "MainWindow.h"
#include "UpDown.h"

namespace brovantik {

// When the form gives no position slider for the bar, the position passes through unchanged as the
// value.
int SliderValue(const TMainWindow& form, const QScrollBar* bar, int position)
{
    const auto slider = form.PositionSliderOf(bar);
    return slider ? CoordinateOfSlider(*slider, position) : position;
}

// Inverse of SliderValue: maps a coordinate back to the bar position that shows it, or passes it
// through when the bar has no position slider.
int SliderPosition(const TMainWindow& form, const QScrollBar* bar, int value)
{
    const auto slider = form.PositionSliderOf(bar);
    return slider ? SliderForCoordinate(*slider, value) : value;
}

namespace {

// Chosen once per widget by WindowControlFactory; it decides the role, which interfaces are
// offered and where values come from.
enum class TKind { Plain, Grouping, Slider, Density, Notification };

QString DensityText(double density)
{
    return NumberLocale().toString(density, 'g', QLocale::FloatingPointShortest);
}

// A control of the window as a screen reader sees it. It answers through
// the interface Qt made for the widget and changes only what the window
// needs: the role, the value of sliders and the density, the children of
// the density control (its arrows are not separate controls), and the
// showing state of everything under the intro panel.
class TControlAccessible final : public QAccessibleInterface,
                                 public QAccessibleValueInterface,
                                 public QAccessibleTextInterface {
public:
    // Only ever built by the factory for a widget, so the cast of inner->object() to QWidget
    // holds.
    TControlAccessible(QAccessibleInterface* inner, TMainWindow* form, TKind kind)
        : inner_(inner), form_(form), widget_(static_cast<QWidget*>(inner->object())), kind_(kind)
    {
    }

    // Turns invalid as soon as the widget or window is gone, so Qt drops the interface instead of
    // calling into a dead object.
    bool isValid() const override { return widget_ && Form() && inner_->isValid(); }
    QObject* object() const override { return widget_; }
    QWindow* window() const override { return inner_->window(); }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return inner_->relations(match);
    }
    // For the density control the children vanish: no focus child, none at a point, count 0 and
    // index -1, so its two arrow buttons are never reported.
    QAccessibleInterface* focusChild() const override { return OneControl() ? nullptr : inner_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return OneControl() ? nullptr : inner_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return inner_->parent(); }
    QAccessibleInterface* child(int index) const override { return OneControl() ? nullptr : inner_->child(index); }
    int childCount() const override { return OneControl() ? 0 : inner_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return OneControl() ? -1 : inner_->indexOfChild(child);
    }
    // Slider and density values come from Current, not from Qt's interface; a slider value of -3.0
    // reads "-3".
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value && (kind_ == TKind::Slider || kind_ == TKind::Density))
            return kind_ == TKind::Density ? DensityText(Current()) : QString::number(Current());
        // The cast holds because only a TAnnouncer is given the Notification kind.
        if (t == QAccessible::Name && kind_ == TKind::Notification)
            return static_cast<const TAnnouncer*>(widget_.data())->LastText();
        return inner_->text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override { inner_->setText(t, text); }
    QRect rect() const override { return inner_->rect(); }

    QAccessible::Role role() const override
    {
        switch (kind_) {
        case TKind::Grouping: return QAccessible::Grouping;
        case TKind::Slider: return QAccessible::Slider;
        case TKind::Density: return QAccessible::SpinBox;
        case TKind::Notification: return QAccessible::Notification;
        case TKind::Plain: break;
        }
        // Plain controls keep whatever role Qt gave them.
        return inner_->role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = inner_->state();
        if (Covered()) s.offscreen = true;
        // Marked read-only so a screen reader offers no editing of the density's text.
        if (kind_ == TKind::Density) s.readOnly = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The value interface is offered only to sliders and the density, the text interface only
        // to the density, and the density offers no actions; every other request goes to Qt's
        // interface.
        if (type == QAccessible::ValueInterface && (kind_ == TKind::Slider || kind_ == TKind::Density))
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface && kind_ == TKind::Density)
            return static_cast<QAccessibleTextInterface*>(this);
        if (OneControl() && type == QAccessible::ActionInterface) return nullptr;
        return inner_->interface_cast(type);
    }

    // ---- Value: the coordinate of a position slider, the density.
    QVariant currentValue() const override { return Current(); }
    // A slider takes the rounded value mapped back to a bar position. The density picks the
    // highest of positions 1 to 6 whose DensityTable entry is at most the value, or 1 when none
    // is, then clicks the arrows until the up-down stands there, so each step runs OnClick as a
    // user's click would.
    void setCurrentValue(const QVariant& value) override
    {
        if (!Form()) return;
        if (kind_ == TKind::Slider) {
            Bar()->setValue(SliderPosition(*Form(), Bar(), qRound(value.toDouble())));
            return;
        }
        THorizontalUpDown* upDown = UpDown();
        int target = 1;
        for (int p = 1; p <= 6; ++p)
            if (DensityTable[p - 1] <= value.toDouble()) target = p;
        while (upDown->Position() < target) upDown->UpButton()->click();
        while (upDown->Position() > target) upDown->DownButton()->click();
    }
    // Both ends come from Range, computed afresh on each call.
    QVariant maximumValue() const override { return Range().second; }
    QVariant minimumValue() const override { return Range().first; }
    QVariant minimumStepSize() const override
    {
        // A slider steps by its bar's singleStep; the density reports 0.05.
        return kind_ == TKind::Slider ? QVariant(Bar()->singleStep()) : QVariant(0.05);
    }

    // ---- Text of the density control: the density as the window shows it.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    // The density text has no selection and no cursor; the calls that would change them do
    // nothing.
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // A negative end offset means up to the end: with text "0.5", offsets 1 and -1 give ".5",
        // and 0 and 2 give "0.".
        return DensityText(Current()).mid(startOffset, endOffset < 0 ? -1 : endOffset - startOffset);
    }
    int characterCount() const override { return int(DensityText(Current()).size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // One run without attributes that spans the whole text.
        return QString();
    }

private:
    bool OneControl() const { return kind_ == TKind::Density; }
    // Null once the window is being destroyed.
    TMainWindow* Form() const { return dynamic_cast<TMainWindow*>(form_.data()); }
    // Valid only for Slider and Density kinds respectively, as the factory assigned them.
    QScrollBar* Bar() const { return static_cast<QScrollBar*>(widget_.data()); }
    THorizontalUpDown* UpDown() const { return static_cast<THorizontalUpDown*>(widget_.data()); }

    // Zero once the window is gone; the density comes from the scene, a slider's value from its
    // bar position through SliderValue.
    double Current() const
    {
        const TMainWindow* form = Form();
        if (!form) return 0;
        if (kind_ == TKind::Density) return form->Scene().Density;
        return SliderValue(*form, Bar(), Bar()->value());
    }

    std::pair<double, double> Range() const
    {
        // The density, or a slider once the window is gone, spans DensityTable's first to sixth
        // entry.
        if (kind_ == TKind::Density || !Form()) return {DensityTable[0], DensityTable[5]};
        // The mapping may run against the bar: if the minimum maps to 100 and the maximum to -100,
        // the range is -100 to 100.
        const double a = SliderValue(*Form(), Bar(), Bar()->minimum());
        const double b = SliderValue(*Form(), Bar(), Bar()->maximum());
        return {std::min(a, b), std::max(a, b)};
    }

    // The intro panel lies over every other control of the window.
    bool Covered() const
    {
        const TMainWindow* form = Form();
        const QWidget* intro = form ? form->Control(crIntro) : nullptr;
        // Nothing is covered without a visible intro, and the announcer never is, so announcements
        // go on while the intro is up.
        if (!intro || !intro->isVisible() || kind_ == TKind::Notification) return false;
        // The intro and everything inside it stay showing; all other controls report offscreen.
        return widget_ != intro && !intro->isAncestorOf(widget_);
    }

    // Owned by Qt's cache of interfaces, like this one.
    QAccessibleInterface* inner_;
    QPointer<QWidget> form_;
    // Guarded, so a widget destroyed before its interface turns widget_ null and isValid false.
    QPointer<QWidget> widget_;
    TKind kind_;
};

// queryAccessibleInterface asks every factory, this one too; while set, this factory declines so
// Qt builds its own interface instead of recursing.
bool creatingInner = false;

// Returning null leaves the object to Qt's other factories.
QAccessibleInterface* WindowControlFactory(const QString& className, QObject* object)
{
    if (creatingInner || !object || !object->isWidgetType()) return nullptr;
    // Once per object, at its own class.
    if (className != QLatin1String(object->metaObject()->className())) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    auto* form = dynamic_cast<TMainWindow*>(widget->window());
    // Only controls inside a TMainWindow are wrapped, never the window itself.
    if (!form || widget == form) return nullptr;

    // Since className is the object's own class, "QFrame" matches only plain QFrame objects;
    // subclasses of QFrame stay Plain.
    TKind kind = TKind::Plain;
    if (dynamic_cast<TAnnouncer*>(widget)) kind = TKind::Notification;
    else if (dynamic_cast<THorizontalUpDown*>(widget)) kind = TKind::Density;
    else if (qobject_cast<QScrollBar*>(widget)) kind = TKind::Slider;
    else if (className == QLatin1String("QFrame")) kind = TKind::Grouping;

    // The interface Qt itself makes for the widget.
    creatingInner = true;
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
    creatingInner = false;
    // If Qt has no interface for the widget, none is wrapped.
    return inner ? new TControlAccessible(inner, form, kind) : nullptr;
}

}  // namespace

void InstallAccessibleControls()
{
    // The factory installed last is asked first.
    QAccessible::installFactory(WindowControlFactory);
}

}  // namespace brovantik
