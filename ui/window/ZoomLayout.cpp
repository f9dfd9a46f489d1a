// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomLayout.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>
#include <QWidget>

namespace brovantik {

namespace {

// The dynamic properties each control keeps its layout values in.
const char* const LayoutRect = "brovantikLayoutRect";
const char* const LayoutFontPixels = "brovantikLayoutFontPixels";
const char* const LayoutFitCaption = "brovantikLayoutFitCaption";
const char* const LayoutFontBold = "brovantikLayoutFontBold";
const char* const LayoutBorder = "brovantikLayoutBorder";

int Scaled(int layoutPixels, double zoom)
{
    return static_cast<int>(std::floor(layoutPixels * zoom + 0.5));
}

// Where w's remembered rectangle lies in the coordinates of the outermost
// remembered ancestor (the window's own layout coordinates).
QRect LayoutRectInWindow(const QWidget* w)
{
    QRect rect = w->property(LayoutRect).toRect();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const QVariant r = p->property(LayoutRect);
        if (!r.isValid()) break;
        rect.translate(r.toRect().topLeft());
    }
    return rect;
}

QRect ZoomedInWindow(const QRect& layout, double zoom)
{
    const int left = Scaled(layout.left(), zoom), top = Scaled(layout.top(), zoom);
    const int right = Scaled(layout.left() + layout.width(), zoom);
    const int bottom = Scaled(layout.top() + layout.height(), zoom);
    return QRect(left, top, right - left, bottom - top);
}

void ApplyFont(QWidget* w, double zoom)
{
    const QVariant pixels = w->property(LayoutFontPixels);
    if (!pixels.isValid()) return;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, Scaled(pixels.toInt(), zoom)));
    font.setBold(w->property(LayoutFontBold).toBool());
    // The layout's boxes were made for a narrower face: tighten the letters
    // of a caption that would otherwise be cut off.
    if (w->property(LayoutFitCaption).toBool()) {
        const auto* label = qobject_cast<const QLabel*>(w);
        const QString text = label ? label->text() : QString();
        const int width = ZoomedGeometry(w, zoom).width();
        for (int spacing = 100; spacing > 85 && QFontMetrics(font).horizontalAdvance(text) > width; spacing -= 2)
            font.setLetterSpacing(QFont::PercentageSpacing, spacing - 2);
    }
    // A radio button's box was made for its German word; a longer one of
    // another language is drawn narrower where it would be cut off (glyphs
    // condensed, which reads better than squeezed letters). A caption that
    // fits keeps the face exactly.
    if (const auto* radio = qobject_cast<const QRadioButton*>(w); radio && !radio->text().isEmpty()) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.rect.setSize(ZoomedGeometry(w, zoom).size());
        option.text = radio->text();
        const int room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
        for (int stretch = 100; stretch > 80 && QFontMetrics(font).horizontalAdvance(radio->text()) > room; stretch -= 2)
            font.setStretch(stretch - 2);
    }
    w->setFont(font);
}

void ApplyBorder(QWidget* w, double zoom)
{
    if (!w->property(LayoutBorder).toBool()) return;
    const int width = ZoomedWidth(1, zoom);
    if (auto* frame = qobject_cast<QFrame*>(w)) {
        if (frame->frameStyle() != QFrame::NoFrame) frame->setLineWidth(width);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // A flat border, not a sunken three-dimensional one.
        edit->setStyleSheet(
            QStringLiteral("QLineEdit { border: %1px solid black; background: white; color: black; }").arg(width));
    }
}

// Captions side by side in one box read as one face: where one of them had
// to be condensed, its neighbours are condensed alike.
void MatchCondensedNeighbours(QWidget* root)
{
    QHash<QWidget*, int> narrowest;
    const QList<QRadioButton*> radios = root->findChildren<QRadioButton*>();
    auto stretchOf = [](const QWidget* w) {
        return w->font().stretch() == QFont::AnyStretch ? 100 : w->font().stretch();
    };
    for (const QRadioButton* radio : radios) {
        QWidget* box = radio->parentWidget();
        narrowest[box] = std::min(narrowest.value(box, 100), stretchOf(radio));
    }
    for (QRadioButton* radio : radios) {
        const int stretch = narrowest.value(radio->parentWidget());
        if (stretch < 100 && stretchOf(radio) != stretch) {
            QFont font = radio->font();
            font.setStretch(stretch);
            radio->setFont(font);
        }
    }
}

}  // namespace

void SetLayoutGeometry(QWidget* w, const QRect& rect)
{
    w->setProperty(LayoutRect, rect);
    w->setGeometry(rect);
}

void SetLayoutFont(QWidget* w, int pixels, bool bold, bool fitCaption)
{
    w->setProperty(LayoutFontPixels, pixels);
    w->setProperty(LayoutFontBold, bold);
    w->setProperty(LayoutFitCaption, fitCaption);
    ApplyFont(w, 1.0);
}

void SetLayoutBorder(QWidget* w)
{
    w->setProperty(LayoutBorder, true);
    ApplyBorder(w, 1.0);
}

int ZoomedWidth(int layoutPixels, double zoom)
{
    return std::max(1, Scaled(layoutPixels, zoom));
}

QRect ZoomedGeometry(const QWidget* w, double zoom)
{
    const QRect own = ZoomedInWindow(LayoutRectInWindow(w), zoom);
    const QWidget* parent = w->parentWidget();
    if (!parent || !parent->property(LayoutRect).isValid()) return own;
    return own.translated(-ZoomedInWindow(LayoutRectInWindow(parent), zoom).topLeft());
}

void ApplyLayoutZoom(QWidget* root, double zoom, QPoint origin)
{
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        if (w->property(LayoutRect).isValid()) {
            QRect place = ZoomedGeometry(w, zoom);
            if (w->parentWidget() == root) place.translate(origin);
            w->setGeometry(place);
        }
        ApplyFont(w, zoom);
        ApplyBorder(w, zoom);
    }
    MatchCondensedNeighbours(root);
}

void RefitCaptions(QWidget* root, double zoom)
{
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->property(LayoutFitCaption).toBool() || qobject_cast<QRadioButton*>(w)) ApplyFont(w, zoom);
    MatchCondensedNeighbours(root);
}

}  // namespace brovantik
