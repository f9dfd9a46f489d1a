// SPDX-License-Identifier: GPL-3.0-or-later
// A very small box-and-glue typesetter, enough for one formula: glyph runs
// (upright or slanted), rows, fractions with a rule, sub- and superscripts,
// vector arrows, a big operator with limits, and stretched delimiters.
//
// Every box has a width, a height above its baseline and a depth below it,
// and draws itself with its baseline starting at a given point.
#pragma once

#include <memory>
#include <vector>

#include <QFont>
#include <QPainter>
#include <QString>

namespace brovantik {

class TMathBox {
public:
    virtual ~TMathBox() = default;
    virtual void Draw(QPainter& painter, QPointF origin) const = 0;
    double Width = 0.0;
    double Height = 0.0;
    double Depth = 0.0;
};

using TMath = std::shared_ptr<const TMathBox>;

// The fonts and measures a formula is set with.
struct TMathStyle {
    QFont Font;          // main size
    QFont ScriptFont;    // sub- and superscripts, limits
    QFont OperatorFont;  // the big Σ
    double Axis = 0.0;   // height of fraction rules and operator centres above the baseline
    double Rule = 1.0;   // thickness of fraction rules, arrows and bars
};

// Boxes draw with the painter's pen colour.
TMathStyle MakeMathStyle(const QString& family, double pixelSize);

TMath Upright(const TMathStyle& style, const QString& text, const QFont& font);
TMath Italic(const TMathStyle& style, const QString& text, const QFont& font);
TMath Space(double width);
TMath Row(std::vector<TMath> items);
TMath Fraction(const TMathStyle& style, TMath numerator, TMath denominator);
TMath Scripts(const TMathStyle& style, TMath base, TMath sub, TMath sup);
TMath VectorArrow(const TMathStyle& style, TMath base);
TMath BigOperator(const TMathStyle& style, const QString& symbol, TMath below, TMath above);
// Absolute bars drawn as rules, and parentheses grown from the font's
// glyphs, around content.
TMath Bars(const TMathStyle& style, TMath content);
TMath Parens(const TMathStyle& style, TMath content);

}  // namespace brovantik
