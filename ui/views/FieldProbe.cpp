// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldProbe.h"

#include "BodyUnderPixel.h"
#include "BodyWords.h"
#include "Geometry.h"
#include "InterfaceLanguage.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QStringList>
#include <QCursor>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "Sheet.h"
#include "SheetCoordinates.h"
#include "SheetView.h"
#include "MainWindow.h"

namespace brovantik {

namespace {

// The probe's marks, in sheet pixels, and its arrow keys' steps.
constexpr double ArrowLength = 18.0;
constexpr double HeadLength = 6.0;
// Bounds reaches ArrowLength + HeadHalfWidth + 3 pixels around the centre, so a longer arrow or
// wider head grows the repainted area with it.
constexpr double HeadHalfWidth = 3.0;
constexpr double CrossHalf = 5.0;
constexpr double PinRadius = 4.0;
constexpr double LabelOffset = 12.0;
constexpr double LabelPadding = 3.0;
// Arrow keys move the cross by FineStep pixels, or by CoarseStep pixels with Shift (see
// KeyPressed).
constexpr int FineStep = 1;
constexpr int CoarseStep = 10;

// The interface language's decimal separator, without grouping.
QLocale ProbeNumbers()
{
    QLocale numbers = NumberLocale();
    // Without grouping, 1234.0 (decimals 0) reads "1234" rather than with a thousands separator.
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return numbers;
}

// The model coordinates of a sheet pixel, as passed to SampleProbe and Voltage and as spoken in
// the readout.
int32_t ModelX(QPoint pixel) { return ModelXOfColumn(pixel.x()); }
int32_t ModelY(QPoint pixel) { return ModelYOfRow(pixel.y()); }

// The middle of a sheet pixel, where the marks are drawn: pixel (10, 20) gives (10.5, 20.5).
QPointF Centre(QPoint pixel) { return QPointF(pixel.x() + 0.5, pixel.y() + 0.5); }

// The pixel under a point of the sheet view.
QPoint Clamped(QPoint pixel)
{
    // Keeps a point on the sheet, 0 to SheetSize − 1 on each axis: a Left key at column 0 asks for
    // column −1 and stays at 0.
    return QPoint(std::clamp(pixel.x(), 0, SheetSize - 1), std::clamp(pixel.y(), 0, SheetSize - 1));
}

}  // namespace

QString ProbeNumber(double value)
{
    // A NaN sample is shown as a dash; infinities as signed infinity signs.
    if (std::isnan(value)) return QStringLiteral("–");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("∞") : QStringLiteral("−∞");
    const double magnitude = std::fabs(value);
    // Three significant digits: decimals = 2 − floor(log10 |value|), clamped to 0…4. 5.678 gives
    // floor 0, so 2 decimals, "5,68"; 123.4 gives 0 decimals, "123"; 0.01234 gives 4 decimals,
    // "0,0123". Zero has no logarithm, so it takes 0 decimals.
    const int decimals = magnitude > 0.0 ? std::clamp(2 - static_cast<int>(std::floor(std::log10(magnitude))), 0, 4) : 0;
    // Used to test whether the shown digits are all zero: −0.00004 gets 4 decimals (7 clamped),
    // and 0.4 rounds to 0, so it reads "0".
    const double scale = std::pow(10.0, decimals);
    // Whatever rounds to zero is shown as 0, never as -0.
    if (std::round(magnitude * scale) == 0.0) return QStringLiteral("0");
    return ProbeNumbers().toString(value, 'f', decimals);
}

TFieldProbe::TFieldProbe(TMainWindow& form) : form_(form), sheet_(*form.SheetWidget)
{
    // LabelRect measures the readout with this same font, so the box drawn in Paint fits the text
    // drawn in it.
    font_.setPixelSize(12);
    // Keeps the sheet's accessible name and the drawn readout in the current interface language.
    form.Hooks.LanguageChanged.push_back([this] { LanguageChanged(); });
}

TFieldProbe::~TFieldProbe() = default;

void TFieldProbe::SetOn(bool on)
{
    // A repeated call returns at once, so the saved name and mouse tracking are not overwritten
    // with the probe's own settings.
    if (on == on_) return;
    TSheetView* sheet = &sheet_;
    on_ = on;
    if (on_) {
        sheetName_ = sheet->accessibleName();
        sheetTracked_ = sheet->hasMouseTracking();
        sheet->setMouseTracking(true);
        sheet->setFocusPolicy(Qt::StrongFocus);
        sheet->installEventFilter(this);
        // If the pointer already rests on the sheet, the cross appears without waiting for a mouse
        // move.
        const QPoint under = sheet->mapFromGlobal(QCursor::pos());
        if (sheet->rect().contains(under)) MoveTo(sheet->SheetPixelAt(under));
        return;
    }
    // Hide repaints the last drawn area before the filter is removed; dropping the pin means a
    // later switch-on starts without one.
    Hide();
    hasPin_ = false;
    sheet->removeEventFilter(this);
    // The sheet may follow the pointer for others as well (the drag's hand).
    sheet->setMouseTracking(sheetTracked_);
    // Default tab order without the probe: the focus goes where Tab from
    // the sheet would take it.
    if (sheet->hasFocus()) form_.OptionsButton->setFocus(Qt::OtherFocusReason);
    // Focus is moved away first, since a sheet with NoFocus leaves the tab order.
    sheet->setFocusPolicy(Qt::NoFocus);
    // Restores the name saved on switch-on, dropping any readout appended to it.
    sheet->setAccessibleName(sheetName_);
    readoutNamed_ = false;
}

void TFieldProbe::MoveTo(QPoint pixel, bool announce)
{
    // Changed measures at the new point and repaints both the old and the new marks; announce is
    // true only for keyboard moves.
    point_ = Clamped(pixel);
    hasPoint_ = true;
    Changed(announce);
}

void TFieldProbe::PinAt(QPoint pixel, bool announce)
{
    pin_ = Clamped(pixel);
    hasPin_ = true;
    Changed(announce);
}

void TFieldProbe::Unpin(bool announce)
{
    // Without a pin there is nothing to repaint or announce.
    if (!hasPin_) return;
    hasPin_ = false;
    Changed(announce);
}

void TFieldProbe::Hide()
{
    // The pin is kept; only the cross, arrow and label are erased by repainting drawn_.
    if (!hasPoint_) return;
    hasPoint_ = false;
    sheet_.UpdateSheetArea(drawn_);
    drawn_ = QRect();
}

void TFieldProbe::SceneChanged()
{
    // The point stays where it is while its values follow the scene; they are spoken only when the
    // sheet has the keyboard focus.
    if (on_ && hasPoint_) Changed(sheet_.hasFocus());
}

void TFieldProbe::Measure()
{
    const TScene& scene = form_.Scene();
    sample_ = SampleProbe(scene, ModelX(point_), ModelY(point_));
    // Qualified because the member Voltage() hides the free function inside this class. Without a
    // pin the voltage is 0.
    voltage_ = hasPin_ ? brovantik::Voltage(scene, ModelX(pin_), ModelY(pin_), ModelX(point_), ModelY(point_)) : 0.0;
}

void TFieldProbe::Changed(bool announce)
{
    if (!on_) return;
    // Measure must come before Bounds, which sizes the label from the readout text built from
    // sample_.
    if (hasPoint_) Measure();
    const QRect bounds = hasPoint_ ? Bounds() : QRect();
    // Repainting the union erases the marks at the old place and draws the new ones in one update.
    sheet_.UpdateSheetArea(drawn_.united(bounds));
    drawn_ = bounds;
    if (announce && hasPoint_) NameSheetWithReadout();
}

void TFieldProbe::NameSheetWithReadout()
{
    // A new name is sent to the screen reader as a name change, which it
    // reads out for the focused sheet.
    sheet_.setAccessibleName(sheetName_ + QCoreApplication::translate("FieldProbe", ", Feldsonde: ") + SpokenReadout());
    // Lets LanguageChanged know the name must be rebuilt in the new language.
    readoutNamed_ = true;
}

void TFieldProbe::LanguageChanged()
{
    if (!on_) return;
    // The screen reader's support attaches before the views, so its hook
    // has named the sheet in the new language already.
    sheetName_ = sheet_.accessibleName();
    // Only a name that already carries the readout is rebuilt, so a language change alone
    // announces nothing new.
    if (readoutNamed_ && hasPoint_) NameSheetWithReadout();
    // The readout at the pointer is drawn again in the new words.
    sheet_.UpdateSheetArea(drawn_);
}

QString TFieldProbe::BodyUnderProbe() const
{
    // Looks up the body by sheet pixel, not by model coordinates.
    const std::optional<TBodyRef> body = BodyUnderPixel(form_.Scene(), point_.x(), point_.y());
    if (body) return PlaceOnBody(form_.Scene(), *body);
    // No body, and still no value: the field vanishes here.
    return sample_.Valid ? QString() : QCoreApplication::translate("FieldProbe", "kein Feld");
}

// The values, their units (the field the grey levels show, in charge units
// per pixel², the potential Σ q / r in charge units per pixel), the body
// under the probe, the voltage.
QString TFieldProbe::Readout() const
{
    QStringList lines;
    if (sample_.Valid) {
        lines << QStringLiteral("|E| = %1  φ = %2").arg(ProbeNumber(sample_.Strength), ProbeNumber(sample_.Potential));
        lines << QCoreApplication::translate("FieldProbe", "(|E| in LE/px², φ und U in LE/px)");
    }
    const QString body = BodyUnderProbe();
    // An empty body text (over no body, where the field is valid) adds no line.
    if (!body.isEmpty()) lines << body;
    QString text = lines.join(QLatin1Char('\n'));
    // The voltage line carries its own leading newline in the translated text.
    if (hasPin_) text += QCoreApplication::translate("FieldProbe", "\nSpannung U = %1").arg(ProbeNumber(voltage_));
    return text;
}

QString TFieldProbe::SpokenReadout() const
{
    // Starts with the model coordinates, so each keyboard move is heard with its place.
    QString text = QStringLiteral("x = %1, y = %2, ").arg(ModelX(point_)).arg(ModelY(point_));
    QStringList parts;
    if (sample_.Valid)
        parts << QCoreApplication::translate("FieldProbe",
                                             "Feldstärke %1 Ladungseinheiten pro Pixel im Quadrat, Potential %2 "
                                             "Ladungseinheiten pro Pixel")
                     .arg(ProbeNumber(sample_.Strength), ProbeNumber(sample_.Potential));
    const QString body = BodyUnderProbe();
    if (!body.isEmpty()) parts << body;
    text += parts.join(QStringLiteral(", "));
    if (hasPin_)
        text += QCoreApplication::translate("FieldProbe", "; Festpunkt x = %1, y = %2, Spannung %3")
                    .arg(ModelX(pin_))
                    .arg(ModelY(pin_))
                    .arg(ProbeNumber(voltage_));
    return text;
}

QRectF TFieldProbe::LabelRect() const
{
    const QFontMetricsF metrics(font_);
    // With flags 0, a newline in the readout starts a new line, so the size covers every line.
    const QSizeF text = metrics.size(0, Readout());
    const QSizeF size(text.width() + 2 * LabelPadding, text.height() + 2 * LabelPadding);
    const QPointF at = Centre(point_);
    // Below right of the pointer, turned over where the sheet ends.
    double left = at.x() + LabelOffset;
    double top = at.y() + LabelOffset;
    // If the label would run past the right edge, it moves to the left of the pointer; the same
    // holds for the bottom edge and above the pointer.
    if (left + size.width() > SheetSize) left = at.x() - LabelOffset - size.width();
    if (top + size.height() > SheetSize) top = at.y() - LabelOffset - size.height();
    // A label too big for either side is kept at 0 so its top-left corner stays on the sheet.
    return QRectF(QPointF(std::max(left, 0.0), std::max(top, 0.0)), size);
}

QRect TFieldProbe::Bounds() const
{
    // Arrow, head and 3 pixels for halo and antialiasing: 18 + 3 + 3 = 24, a 48 by 48 box around
    // the centre.
    const double reach = ArrowLength + HeadHalfWidth + 3.0;
    const QPointF at = Centre(point_);
    QRectF box(at - QPointF(reach, reach), at + QPointF(reach, reach));
    // The 2 extra pixels cover the label's rounded border.
    box = box.united(LabelRect().adjusted(-2, -2, 2, 2));
    if (hasPin_) {
        const QPointF pin = Centre(pin_);
        // The pin circle plus 3 pixels on each side of the dashed link's bounding box.
        box = box.united(QRectF(pin, at).normalized().adjusted(-PinRadius - 3, -PinRadius - 3, PinRadius + 3, PinRadius + 3));
    }
    // Rounds outwards to whole pixels, so no antialiased edge is left behind after a repaint.
    return box.toAlignedRect();
}

void TFieldProbe::Paint(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = form_.Scene().Background == bgDark;
    const QColor ink = dark ? QColor(255, 255, 255) : QColor(20, 20, 20);
    const QColor halo = dark ? QColor(0, 0, 0, 190) : QColor(255, 255, 255, 210);
    const QPointF at = Centre(point_);

    // The halo, 2 pixels wider, is drawn first, so the ink shows on dark and light field lines
    // alike.
    auto stroke = [&](const QPainterPath& path, double width, Qt::PenStyle style = Qt::SolidLine) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(halo, width + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
        painter.setPen(QPen(ink, width, style, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    };

    if (hasPin_) {
        const QPointF pin = Centre(pin_);
        QPainterPath link;
        link.moveTo(pin);
        link.lineTo(at);
        stroke(link, 1.0, Qt::DashLine);
        QPainterPath marker;
        marker.addEllipse(pin, PinRadius, PinRadius);
        marker.addEllipse(pin, 1.0, 1.0);
        stroke(marker, 1.2);
    }

    QPainterPath cross;
    cross.moveTo(at - QPointF(CrossHalf, 0));
    cross.lineTo(at + QPointF(CrossHalf, 0));
    cross.moveTo(at - QPointF(0, CrossHalf));
    cross.lineTo(at + QPointF(0, CrossHalf));
    stroke(cross, 1.0);

    const QPointF direction(sample_.SheetDirectionX, sample_.SheetDirectionY);
    // A zero direction has no arrow, only the cross.
    if (sample_.Valid && (direction.x() != 0.0 || direction.y() != 0.0)) {
        const QPointF tip = at + direction * ArrowLength;
        const QPointF base = tip - direction * HeadLength;
        // Perpendicular to the direction; the head's base corners lie HeadHalfWidth along it on
        // each side.
        const QPointF across(-direction.y(), direction.x());
        QPainterPath shaft;
        shaft.moveTo(at);
        shaft.lineTo(base);
        stroke(shaft, 1.5);
        QPolygonF head({tip, base + across * HeadHalfWidth, base - across * HeadHalfWidth});
        painter.setPen(QPen(halo, 1.0));
        painter.setBrush(ink);
        painter.drawPolygon(head);
    }

    const QRectF label = LabelRect();
    painter.setPen(QPen(dark ? QColor(200, 200, 200) : QColor(90, 90, 90), 1.0));
    painter.setBrush(dark ? QColor(30, 30, 30, 225) : QColor(255, 255, 255, 225));
    painter.drawRoundedRect(label, 3, 3);
    painter.setFont(font_);
    painter.setPen(ink);
    // The text is inset by LabelPadding, the same padding LabelRect added to its measured size.
    painter.drawText(label.adjusted(LabelPadding, LabelPadding, -LabelPadding, -LabelPadding), Qt::AlignLeft | Qt::AlignTop,
                     Readout());
}

bool TFieldProbe::KeyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    const int step = (modifiers & Qt::ShiftModifier) ? CoarseStep : FineStep;
    // Without a point, steps start from the sheet's centre: Shift+Left from nothing goes to
    // (SheetSize/2 − 10, SheetSize/2).
    const QPoint from = hasPoint_ ? point_ : QPoint(SheetSize / 2, SheetSize / 2);
    switch (key) {
    case Qt::Key_Left: MoveTo(from + QPoint(-step, 0), true); return true;
    case Qt::Key_Right: MoveTo(from + QPoint(step, 0), true); return true;
    case Qt::Key_Up: MoveTo(from + QPoint(0, -step), true); return true;
    case Qt::Key_Down: MoveTo(from + QPoint(0, step), true); return true;
    case Qt::Key_Home: MoveTo(QPoint(SheetSize / 2, SheetSize / 2), true); return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a point the cross is first placed silently at the centre, so PinAt announces
        // only once.
        if (!hasPoint_) MoveTo(from);
        PinAt(point_, true);
        return true;
    case Qt::Key_Backspace: Unpin(true); return true;
    // While the probe is on, the sheet sits in the tab order between
    // "Rechts auf Höhe 0" and "Optionen"; its own focus never reaches a
    // position slider, whose focus would clear the picture.
    case Qt::Key_Tab:
        // Ctrl+Tab and Alt+Tab are left to other handlers.
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) return false;
        if (modifiers & Qt::ShiftModifier) form_.Control(crRightHeightZero)->setFocus(Qt::BacktabFocusReason);
        else form_.OptionsButton->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Backtab: form_.Control(crRightHeightZero)->setFocus(Qt::BacktabFocusReason); return true;
    // Returning false lets the sheet handle the key as usual.
    default: return false;
    }
}

bool TFieldProbe::eventFilter(QObject* watched, QEvent* event)
{
    // Only the events handled here reach the window: the sheet also sees
    // events while the window is being destroyed, when the window's own
    // members are gone already.
    if (!on_ || watched != &sheet_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Mouse moves are not announced; only keyboard moves and focus changes speak.
        MoveTo(sheet_.SheetPixelAt(mouse->position()));
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Ctrl+left click moves the probe and pins the same pixel; the press is consumed, so the
        // sheet does not act on it.
        if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::ControlModifier)) {
            const QPoint pixel = sheet_.SheetPixelAt(mouse->position());
            MoveTo(pixel);
            PinAt(pixel);
            return true;
        }
        break;
    }
    case QEvent::Leave:
        // Hide touches only the sheet view.
        if (!sheet_.hasFocus()) Hide();
        break;
    case QEvent::FocusIn:
        // The first focus places the cross at the centre; later focus speaks the readout at the
        // current point.
        if (!hasPoint_) MoveTo(QPoint(SheetSize / 2, SheetSize / 2), true);
        else Changed(true);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only keys KeyPressed handles are consumed.
        if (KeyPressed(key->key(), key->modifiers())) return true;
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace brovantik
