// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintSheet.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

#include "ChargeLabelPainter.h"
#include "FileMessageText.h"
#include "InterfaceLanguage.h"
#include "SheetImage.h"

namespace brovantik {

// The scene text comes from DescribeScene with the file words of the interface translator. The
// date format itself is a translated string, so each language writes the day its own way.
QString PrintCaption(const TSceneRecord& record, const QDate& printed)
{
    //: the day a worksheet was printed, as a format of QDate::toString (English month names)
    const QString dayFormat = QCoreApplication::translate("PrintSheet", "dd.MM.yyyy");
    return QString::fromStdString(DescribeScene(record, FileWords(InterfaceTranslator()))) +
           QCoreApplication::translate("PrintSheet", "; gedruckt am ") + printed.toString(dayFormat);
}

bool PrintSheet(QPrinter& printer, const QImage& picture, const QString& caption,
                const std::vector<TChargeLabel>& labels)
{
    QPainter painter;
    // If the painter cannot begin on the printer, nothing is drawn and the caller reports it.
    if (!painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(11);
    painter.setFont(font);
    // One sixtieth of the page height, but at least one pixel. It separates the picture from the
    // caption.
    const int gap = std::max(1, page.height() / 60);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

    // The caption wraps within the picture's width, and the picture takes
    // what the caption leaves: a few rounds settle both.
    int side = std::min(page.width(), page.height());
    QRect captionBox;
    // Start with a square as wide as the page's shorter side and shrink it to what the caption
    // leaves. For a 1000×1000 page with a 60-high caption and a gap of 16, the side becomes 924. A
    // narrower caption may wrap taller, so up to four rounds run.
    for (int round = 0; round < 4; ++round) {
        captionBox = painter.boundingRect(QRect(0, 0, side, page.height()), flags, caption);
        const int fitting = std::max(1, std::min(page.width(), page.height() - captionBox.height() - gap));
        if (fitting == side) break;
        side = fitting;
    }
    // The caption is measured again at the final side, since the loop may stop at its limit
    // without settling.
    captionBox = painter.boundingRect(QRect(0, 0, side, page.height()), flags, caption);
    const QRect target(page.left() + (page.width() - side) / 2, page.top(), side, side);
    // A whole-number enlargement between 1 and 4. For example, a 680-wide picture on a 4000-pixel
    // side gives 5, which is clamped to 4. With smoothing off, the blocks stay sharp when scaled
    // to the target.
    const int blocks = std::clamp(side / std::max(1, picture.width()), 1, 4);

    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, Enlarged(picture, blocks));
    if (!labels.empty()) {
        painter.save();
        painter.translate(target.topLeft());
        // Labels are given in picture pixels, so this scale maps them onto the printed square.
        painter.scale(static_cast<double>(side) / picture.width(), static_cast<double>(side) / picture.height());
        PaintChargeLabels(painter, labels, true);
        painter.restore();
    }
    painter.setPen(Qt::black);
    // QRect::bottom is the last row, so the caption starts one gap below the picture's lower edge.
    painter.drawText(QRect(target.left(), target.bottom() + 1 + gap, side, captionBox.height()), flags, caption);
    return painter.end();
}

}  // namespace brovantik
