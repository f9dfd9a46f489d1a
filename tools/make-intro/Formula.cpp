// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formula.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainterPath>

namespace brovantik {

namespace {

// A point h pixels above the baseline moves 0.2·h to the right, so a glyph 15 pixels tall leans 3
// pixels.
constexpr double Slant = 0.2;  // shear of slanted glyphs, as for an italic

// Falls back to the point size when the font has no pixel size, so measures scaled by em work for
// either kind of font.
double Em(const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF(); }

// A run of text in one font, measured from its tight ink bounds: Height is the ink above the
// baseline and Depth the ink below, each clamped at zero, while Width is the advance.
class TGlyphs final : public TMathBox {
public:
    TGlyphs(const QString& text, const QFont& font, bool slanted) : text_(text), font_(font), slanted_(slanted)
    {
        const QFontMetricsF metrics(font);
        const QRectF ink = metrics.tightBoundingRect(text);
        Width = metrics.horizontalAdvance(text);
        Height = std::max(0.0, -ink.top());
        Depth = std::max(0.0, ink.bottom());
        // Adds half the lean at full height; for example Height 15 adds 0.2 · 15 · 0.5 = 1.5
        // pixels.
        if (slanted) Width += Slant * Height * 0.5;  // room for the slanted top
    }
    void Draw(QPainter& painter, QPointF origin) const override
    {
        painter.save();
        painter.setFont(font_);
        painter.translate(origin);
        // Combined after the translate, so the shear pivots on the baseline at origin: x' = x −
        // 0.2·y. Because y is negative above the baseline, the top leans right.
        if (slanted_) painter.setTransform(QTransform(1, 0, -Slant, 1, 0, 0), true);
        painter.drawText(QPointF(0, 0), text_);
        painter.restore();
    }

private:
    QString text_;
    QFont font_;
    bool slanted_;
};

// Glue of fixed width with zero height and depth; it draws nothing.
class TSpace final : public TMathBox {
public:
    explicit TSpace(double width) { Width = width; }
    void Draw(QPainter&, QPointF) const override {}
};

// Width is the sum of the items' widths, while Height and Depth are their maxima, so all items
// share one baseline; an empty row is a zero box.
class TRow final : public TMathBox {
public:
    explicit TRow(std::vector<TMath> items) : items_(std::move(items))
    {
        for (const TMath& item : items_) {
            Width += item->Width;
            Height = std::max(Height, item->Height);
            Depth = std::max(Depth, item->Depth);
        }
    }
    void Draw(QPainter& painter, QPointF origin) const override
    {
        for (const TMath& item : items_) {
            item->Draw(painter, origin);
            // Each item starts where the previous item's advance ends.
            origin.rx() += item->Width;
        }
    }

private:
    std::vector<TMath> items_;
};

// Rules take the pen's colour rather than the brush, so they match the glyph ink.
void FillRule(QPainter& painter, QRectF rect)
{
    painter.fillRect(rect, painter.pen().color());
}

class TFraction final : public TMathBox {
public:
    TFraction(const TMathStyle& style, TMath numerator, TMath denominator)
        : num_(std::move(numerator)), den_(std::move(denominator)), axis_(style.Axis), rule_(style.Rule)
    {
        const double em = Em(style.Font);
        gap_ = 0.16 * em;
        pad_ = 0.12 * em;
        Width = std::max(num_->Width, den_->Width) + 2 * pad_;
        // The numerator's baseline is raised so that its lowest ink sits gap_ above the top of the
        // rule, which is centred axis_ above the baseline. denShift_ likewise puts the
        // denominator's top ink gap_ below the rule's bottom. At em 21, gap_ is 3.36 and pad_ is
        // 2.52.
        numShift_ = axis_ + rule_ / 2 + gap_ + num_->Depth;
        denShift_ = rule_ / 2 + gap_ + den_->Height - axis_;
        Height = numShift_ + num_->Height;
        Depth = denShift_ + den_->Depth;
    }
    void Draw(QPainter& painter, QPointF origin) const override
    {
        num_->Draw(painter, origin + QPointF((Width - num_->Width) / 2, -numShift_));
        den_->Draw(painter, origin + QPointF((Width - den_->Width) / 2, denShift_));
        // The rule is inset by 0.4·pad_ at each end, so it overhangs the wider of numerator and
        // denominator by 0.6·pad_ on each side.
        FillRule(painter, QRectF(origin.x() + pad_ * 0.4, origin.y() - axis_ - rule_ / 2, Width - pad_ * 0.8, rule_));
    }

private:
    TMath num_, den_;
    double axis_, rule_, gap_ = 0, pad_ = 0, numShift_ = 0, denShift_ = 0;
};

class TScripts final : public TMathBox {
public:
    // Either script may be null and is then skipped. Both are set at the same x, one above the
    // other, and Width grows by the wider script plus 0.03 em.
    TScripts(const TMathStyle& style, TMath base, TMath sub, TMath sup)
        : base_(std::move(base)), sub_(std::move(sub)), sup_(std::move(sup))
    {
        const double em = Em(style.Font);
        kern_ = 0.04 * em;
        Width = base_->Width + kern_;
        Height = base_->Height;
        Depth = base_->Depth;
        double scripts = 0;
        if (sub_) {
            subShift_ = 0.24 * em;
            scripts = std::max(scripts, sub_->Width);
            Depth = std::max(Depth, subShift_ + sub_->Depth);
            Height = std::max(Height, sub_->Height - subShift_);
        }
        if (sup_) {
            // The superscript is raised at least 0.42 em, or higher so that its top stands 0.55 of
            // its own height above the base's top. For example, em 21, base Height 15 and
            // superscript Height 10 give max(8.82, 10.5) = 10.5.
            supShift_ = std::max(0.42 * em, base_->Height - 0.45 * sup_->Height);
            scripts = std::max(scripts, sup_->Width);
            Height = std::max(Height, supShift_ + sup_->Height);
        }
        Width += scripts + 0.03 * em;
    }
    void Draw(QPainter& painter, QPointF origin) const override
    {
        base_->Draw(painter, origin);
        const double x = origin.x() + base_->Width + kern_;
        if (sub_) sub_->Draw(painter, QPointF(x, origin.y() + subShift_));
        if (sup_) sup_->Draw(painter, QPointF(x, origin.y() - supShift_));
    }

private:
    TMath base_, sub_, sup_;
    double kern_ = 0, subShift_ = 0, supShift_ = 0;
};

// The arrow is at least 0.55 em long, centred over the base and pushed right by 0.45 of the lean
// to follow a slanted letter. Height adds the gap and 0.7 of the head size, while Width stays the
// base's.
class TVectorArrow final : public TMathBox {
public:
    TVectorArrow(const TMathStyle& style, TMath base) : base_(std::move(base)), rule_(style.Rule)
    {
        const double em = Em(style.Font);
        gap_ = 0.12 * em;
        head_ = 0.16 * em;
        length_ = std::max(base_->Width, 0.55 * em);
        lean_ = Slant * base_->Height;  // the arrow sits over the slanted top of the letter
        Width = base_->Width;
        Height = base_->Height + gap_ + head_ * 0.7;
        Depth = base_->Depth;
    }
    void Draw(QPainter& painter, QPointF origin) const override
    {
        base_->Draw(painter, origin);
        const double y = origin.y() - base_->Height - gap_ - head_ * 0.35;
        const double x0 = origin.x() + (base_->Width - length_) / 2 + lean_ * 0.45;
        const double x1 = x0 + length_;
        const QColor ink = painter.pen().color();
        // The shaft stops 0.6 head short of the tip, so its square end lies inside the head.
        FillRule(painter, QRectF(x0, y - rule_ / 2, length_ - head_ * 0.6, rule_));
        QPainterPath tip;
        tip.moveTo(x1, y);
        tip.lineTo(x1 - head_ * 1.05, y - head_ * 0.55);
        // The back of the head is a quadratic curve pulled toward the tip, giving a barbed point
        // rather than a plain triangle.
        tip.quadTo(x1 - head_ * 0.75, y, x1 - head_ * 1.05, y + head_ * 0.55);
        tip.closeSubpath();
        painter.fillPath(tip, ink);
    }

private:
    TMath base_;
    double rule_, gap_ = 0, head_ = 0, length_ = 0, lean_ = 0;
};

class TBigOperator final : public TMathBox {
public:
    // The symbol is set in OperatorFont with optional limits (null skips them). The limits are
    // stacked a gap of 0.1 em beyond the symbol's ink and centred on the box, and Width adds 0.1
    // em to the widest of ink and limits.
    TBigOperator(const TMathStyle& style, const QString& symbol, TMath below, TMath above)
        : symbol_(symbol), font_(style.OperatorFont), below_(std::move(below)), above_(std::move(above))
    {
        const QFontMetricsF metrics(font_);
        const QRectF ink = metrics.tightBoundingRect(symbol);
        const double gap = 0.1 * Em(style.Font);
        inkLeft_ = ink.left();
        inkWidth_ = ink.width();
        // Centre the symbol's ink on the axis.
        shift_ = -style.Axis - (ink.top() + ink.bottom()) / 2;
        const double top = -(shift_ + ink.top());        // height of the ink above the baseline
        const double bottom = shift_ + ink.bottom();     // depth of the ink below it
        Width = std::max({inkWidth_, below_ ? below_->Width : 0.0, above_ ? above_->Width : 0.0}) + 0.1 * Em(style.Font);
        Height = top;
        Depth = bottom;
        if (above_) {
            aboveShift_ = top + gap + above_->Depth;
            Height = aboveShift_ + above_->Height;
        }
        if (below_) {
            belowShift_ = bottom + gap + below_->Height;
            Depth = belowShift_ + below_->Depth;
        }
    }
    void Draw(QPainter& painter, QPointF origin) const override
    {
        painter.save();
        painter.setFont(font_);
        // Subtracting inkLeft_ removes the glyph's left bearing, so the ink itself, not the
        // advance, is centred in Width.
        painter.drawText(QPointF(origin.x() + (Width - inkWidth_) / 2 - inkLeft_, origin.y() + shift_), symbol_);
        painter.restore();
        if (above_) above_->Draw(painter, QPointF(origin.x() + (Width - above_->Width) / 2, origin.y() - aboveShift_));
        if (below_) below_->Draw(painter, QPointF(origin.x() + (Width - below_->Width) / 2, origin.y() + belowShift_));
    }

private:
    QString symbol_;
    QFont font_;
    TMath below_, above_;
    double inkLeft_ = 0, inkWidth_ = 0, shift_ = 0, aboveShift_ = 0, belowShift_ = 0;
};

// Content between two delimiters that reach a little beyond it.
class TDelimited : public TMathBox {
public:
    // The delimiters reach at least 0.72 em above and 0.2 em below the baseline, plus a further
    // 0.08 em, so short content still gets full-size delimiters. Derived classes draw into
    // side_-wide rectangles spanning top_ and bottom_.
    TDelimited(const TMathStyle& style, TMath content, double delimiterWidth, double padding)
        : content_(std::move(content)), rule_(style.Rule), side_(delimiterWidth), padding_(padding)
    {
        const double em = Em(style.Font);
        reach_ = 0.08 * em;
        top_ = std::max(content_->Height, 0.72 * em) + reach_;
        bottom_ = std::max(content_->Depth, 0.2 * em) + reach_;
        Width = content_->Width + 2 * (side_ + padding_);
        Height = top_;
        Depth = bottom_;
    }
    void Draw(QPainter& painter, QPointF origin) const override
    {
        // The content starts after one delimiter width and the padding.
        content_->Draw(painter, origin + QPointF(side_ + padding_, 0));
        const QRectF left(origin.x(), origin.y() - top_, side_, top_ + bottom_);
        const QRectF right(origin.x() + Width - side_, origin.y() - top_, side_, top_ + bottom_);
        DrawDelimiters(painter, left, right);
    }

protected:
    virtual void DrawDelimiters(QPainter& painter, QRectF left, QRectF right) const = 0;
    TMath content_;
    double rule_, side_, padding_, reach_ = 0, top_ = 0, bottom_ = 0;
};

class TBars final : public TDelimited {
public:
    // Each bar is 1.2 rules thick, with 0.1 em of padding between bar and content.
    TBars(const TMathStyle& style, TMath content)
        : TDelimited(style, std::move(content), style.Rule * 1.2, 0.1 * Em(style.Font))
    {
    }

protected:
    void DrawDelimiters(QPainter& painter, QRectF left, QRectF right) const override
    {
        FillRule(painter, left);
        FillRule(painter, right);
    }
};

// Parentheses are the font's own glyphs, set at the size that makes them
// reach over the content, and centred on it.
class TParens final : public TDelimited {
public:
    // The base constructor runs with zero delimiter width; side_, top_, bottom_ and Width are then
    // recomputed from the enlarged glyphs.
    TParens(const TMathStyle& style, TMath content)
        : TDelimited(style, std::move(content), 0.0, 0.06 * Em(style.Font)), font_(style.Font)
    {
        const double reach = top_ + bottom_;
        const QRectF plain = QFontMetricsF(font_).tightBoundingRect(QStringLiteral("("));
        // Scales the pixel size by the ratio of the wanted reach to the plain "(" ink height,
        // rounded, but never below the main size. For example, a reach of 24 and a "(" 20 pixels
        // tall at 21 pixels give 21 · 24 / 20 + 0.5, which becomes 25.
        font_.setPixelSize(std::max(font_.pixelSize(), static_cast<int>(font_.pixelSize() * reach / plain.height() + 0.5)));
        const QFontMetricsF metrics(font_);
        open_ = metrics.tightBoundingRect(QStringLiteral("("));
        close_ = metrics.tightBoundingRect(QStringLiteral(")"));
        side_ = std::max(open_.width(), close_.width());
        // Baseline of the glyphs below the formula's baseline, so that their
        // ink is centred on the middle of the reach.
        glyphBaseline_ = (bottom_ - top_) / 2 - (open_.top() + open_.bottom()) / 2;
        // After rounding, the glyph ink can pass the reach, so top_ and bottom_ grow to hold it.
        top_ = std::max(top_, -(glyphBaseline_ + open_.top()));
        bottom_ = std::max(bottom_, glyphBaseline_ + open_.bottom());
        // Width is recomputed because side_ changed after the base constructor set it.
        Width = content_->Width + 2 * (side_ + padding_);
        Height = top_;
        Depth = bottom_;
    }

protected:
    void DrawDelimiters(QPainter& painter, QRectF left, QRectF right) const override
    {
        painter.save();
        painter.setFont(font_);
        // left.top() + top_ is the formula's baseline, so the glyphs sit glyphBaseline_ below it.
        const double baseline = left.top() + top_ + glyphBaseline_;
        // Offsetting by the ink's own left and right edges makes each glyph's ink touch the outer
        // edge of its rectangle.
        painter.drawText(QPointF(left.left() - open_.left(), baseline), QStringLiteral("("));
        painter.drawText(QPointF(right.right() - close_.right(), baseline), QStringLiteral(")"));
        painter.restore();
    }

private:
    QFont font_;
    QRectF open_, close_;
    double glyphBaseline_ = 0;
};

}  // namespace

// Sizes are rounded to whole pixels: 21 gives a main font of 21, scripts of 15 (14.7 + 0.5) and an
// operator of 37 (36.75 + 0.5).
TMathStyle MakeMathStyle(const QString& family, double pixelSize)
{
    TMathStyle style;
    style.Font = QFont(family);
    style.Font.setPixelSize(static_cast<int>(pixelSize + 0.5));
    style.ScriptFont = style.Font;
    style.ScriptFont.setPixelSize(static_cast<int>(pixelSize * 0.7 + 0.5));
    style.OperatorFont = style.Font;
    style.OperatorFont.setPixelSize(static_cast<int>(pixelSize * 1.75 + 0.5));
    // The axis is the height of the minus sign's bar.
    const QRectF minus = QFontMetricsF(style.Font).tightBoundingRect(QStringLiteral("\u2212"));
    // The ink midpoint of the minus bar, negated because Qt's y runs downward.
    style.Axis = -(minus.top() + minus.bottom()) / 2;
    // The thickness scales with size but never drops under one pixel: 21 gives 1.3125 and 13 gives
    // 1.
    style.Rule = std::max(1.0, pixelSize / 16.0);
    return style;
}

// The style is not used; the glyphs take only the font passed in.
TMath Upright(const TMathStyle&, const QString& text, const QFont& font)
{
    return std::make_shared<TGlyphs>(text, font, false);
}

TMath Italic(const TMathStyle&, const QString& text, const QFont& font)
{
    return std::make_shared<TGlyphs>(text, font, true);
}

TMath Space(double width) { return std::make_shared<TSpace>(width); }
TMath Row(std::vector<TMath> items) { return std::make_shared<TRow>(std::move(items)); }

TMath Fraction(const TMathStyle& style, TMath numerator, TMath denominator)
{
    return std::make_shared<TFraction>(style, std::move(numerator), std::move(denominator));
}

TMath Scripts(const TMathStyle& style, TMath base, TMath sub, TMath sup)
{
    return std::make_shared<TScripts>(style, std::move(base), std::move(sub), std::move(sup));
}

TMath VectorArrow(const TMathStyle& style, TMath base)
{
    return std::make_shared<TVectorArrow>(style, std::move(base));
}

TMath BigOperator(const TMathStyle& style, const QString& symbol, TMath below, TMath above)
{
    return std::make_shared<TBigOperator>(style, symbol, std::move(below), std::move(above));
}

TMath Bars(const TMathStyle& style, TMath content) { return std::make_shared<TBars>(style, std::move(content)); }
TMath Parens(const TMathStyle& style, TMath content) { return std::make_shared<TParens>(style, std::move(content)); }

}  // namespace brovantik
