// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChargeLabelPainter.h"

#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace brovantik {

namespace {

QPainterPath LetterPath(const QString& text, double pixelSize = ChargeLabelPixelSize)
{
    QPainterPath path;
    // addText puts the baseline at y = 0, so the path's bounding box has a negative top; the
    // origin functions subtract that box's corner to move the letters into place.
    path.addText(0.0, 0.0, ChargeLabelFont(pixelSize), text);
    return path;
}

QPainterPath SignPath(const TChargeLabel& label)
{
    return LetterPath(QString::fromStdString(ChargeSignText(label.Polarity)),
                      label.Mark ? ChargeMarkPixelSize : ChargeSignPixelSize);
}

QColor ColourOf(uint32_t rgb)
{
    // The colours carry no alpha byte; setting it to 0xFF makes every colour fully opaque.
    return QColor::fromRgb(static_cast<QRgb>(rgb | 0xFF000000u));
}

}  // namespace

uint32_t ChargeLabelRgb(TPolarity polarity)
{
    return polarity == cpNegative ? 0x0030A0u : 0xA40000u;
}

QFont ChargeLabelFont(double pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Outlines are forced so the filled path and the printed text use the same glyph shapes.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferAntialias));
    return font;
}

TLabelSize MeasureChargeLabel(const std::string& text)
{
    const QRectF letters = LetterPath(QString::fromStdString(text)).boundingRect();
    // Whole pixels, so a box and its halo fall on the same pixels at 1×.
    return {std::ceil(letters.width() + 2 * ChargeLabelHalo), std::ceil(letters.height() + 2 * ChargeLabelHalo)};
}

void ChargeLabelOrigin(const TChargeLabel& label, double& x, double& y)
{
    const QRectF letters = LetterPath(QString::fromStdString(label.Text)).boundingRect();
    // Centres the letters inside the box less its halo; e.g. Left 100, Width 40, halo 2, letters
    // left 1 and width 30 give x = 100 + 2 - 1 + (40 - 4 - 30) / 2 = 104.
    x = label.Left + ChargeLabelHalo - letters.left() + (label.Width - 2 * ChargeLabelHalo - letters.width()) / 2.0;
    y = label.Top + ChargeLabelHalo - letters.top() + (label.Height - 2 * ChargeLabelHalo - letters.height()) / 2.0;
}

void ChargeSignOrigin(const TChargeLabel& label, double& x, double& y)
{
    const QRectF letters = SignPath(label).boundingRect();
    // Puts the centre of the sign's own bounding box, not its baseline, on the body point.
    x = label.BodyX - letters.center().x();
    y = label.BodyY - letters.center().y();
}

std::vector<TChargeLabel> ChargeLabelsOf(const TScene& scene, const TSheet& sheet)
{
    return PlaceChargeLabels(scene, sheet, [](const std::string& text) {
        // A mark's sign is measured at its own size.
        if (text == ChargeSignText(cpPositive) || text == ChargeSignText(cpNegative)) {
            const QRectF letters = LetterPath(QString::fromStdString(text), ChargeMarkPixelSize).boundingRect();
            return TLabelSize{std::ceil(letters.width() + 2 * ChargeLabelHalo),
                              std::ceil(letters.height() + 2 * ChargeLabelHalo)};
        }
        return MeasureChargeLabel(text);
    });
}

void PaintChargeLabels(QPainter& painter, const std::vector<TChargeLabel>& labels, bool realText)
{
    // Saving and restoring keeps the hints, pen and font set here from leaking into the caller's
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const TChargeLabel& label : labels) {
        double x = 0.0, y = 0.0;
        ChargeSignOrigin(label, x, y);
        if (label.Mark) {
            const QPainterPath sign = SignPath(label).translated(x, y);
            // The halo is stroked first at twice the halo width, so it reaches one halo width
            // beyond the outline on every side; the fill then covers the stroke's inner half.
            painter.strokePath(sign, QPen(ColourOf(ChargeLabelHaloRgb), 2 * ChargeLabelHalo, Qt::SolidLine,
                                          Qt::RoundCap, Qt::RoundJoin));
            painter.fillPath(sign, ColourOf(ChargeLabelRgb(label.Polarity)));
            continue;
        }
        // The body's own sign gets no halo, only white letters on the body's colour.
        painter.fillPath(SignPath(label).translated(x, y), ColourOf(ChargeSignRgb));
        const QString text = QString::fromStdString(label.Text);
        // x and y are reused: the sign's origin is overwritten by the text's.
        ChargeLabelOrigin(label, x, y);
        const QPainterPath letters = LetterPath(text).translated(x, y);
        QPen halo(ColourOf(ChargeLabelHaloRgb), 2 * ChargeLabelHalo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.strokePath(letters, halo);
        // Both branches draw at the same baseline; the path fill keeps the picture identical at
        // every scale, while drawText leaves real text for a printer.
        if (realText) {
            painter.setPen(ColourOf(ChargeLabelRgb(label.Polarity)));
            painter.setFont(ChargeLabelFont());
            painter.drawText(QPointF(x, y), text);
        } else {
            painter.fillPath(letters, ColourOf(ChargeLabelRgb(label.Polarity)));
        }
    }
    painter.restore();
}

}  // namespace brovantik
