// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntroArtwork.h"

#include <algorithm>
#include <vector>

#include <QBrush>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "FieldPicture.h"
#include "Formula.h"
#include "IntroWords.h"

namespace brovantik {

namespace {

// The intro's palette, one colour a line; the icon takes a few of them
// (IconArtwork.cpp), named after what it draws.
// Colours.
const QColor BandDark(38, 6, 44);
const QColor BandLight(78, 20, 86);
const QColor TitleInk(255, 255, 255);
const QColor SubtitleInk(222, 200, 230);
const QColor FieldInkColour(236, 222, 242);
const QColor PositiveInk(255, 96, 96);
const QColor NegativeInk(112, 152, 255);
const QColor Paper(248, 246, 249);
const QColor TextInk(42, 36, 48);
const QColor Accent(110, 32, 116);
const QColor Hairline(222, 212, 228);
const QColor FormulaPaper(255, 255, 255);

// Geometry.
constexpr int BandHeight = 112;
// Left edge of the title, the subtitle and the left column.
constexpr int Margin = 40;
// Baseline of the column headings; column text starts 12 pixels below it.
constexpr int ColumnTop = 144;
// The right column starts at Margin + LeftWidth + Gutter = 620, and the divider runs midway in the
// gutter.
constexpr int LeftWidth = 536;
constexpr int Gutter = 44;
constexpr int BottomMargin = 24;
// The line step as a multiple of the font's height.
constexpr double Leading = 1.45;
// The traced sheet in the title band: its scale and where it starts.
constexpr double FieldScale = 0.42;
// The scaled sheet, 680 · 0.42 = 285.6 pixels wide, sits flush against the right edge.
constexpr double FieldLeft() { return IntroWidth - 680 * FieldScale; }

// Every font is set at a whole pixel size, unhinted and with kerning.
QFont MakeFont(const QString& family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

// A paragraph: plain text with <b>…</b> for bold, set ragged right.
class TParagraph {
public:
    // Scans the markup: "<b>" records where bold starts in the plain text, "</b>" closes a bold
    // range from there, and any other character is copied. Tags do not nest, and only the latest
    // "<b>" counts.
    TParagraph(const QString& markup, const QFont& font, double width)
    {
        QString plain;
        QList<QTextLayout::FormatRange> formats;
        int boldFrom = -1;
        for (qsizetype i = 0; i < markup.size();) {
            if (markup.mid(i, 3) == u"<b>") {
                boldFrom = static_cast<int>(plain.size());
                i += 3;
            } else if (markup.mid(i, 4) == u"</b>") {
                QTextLayout::FormatRange range;
                range.start = boldFrom;
                range.length = static_cast<int>(plain.size()) - boldFrom;
                range.format.setFontWeight(QFont::Bold);
                formats.append(range);
                i += 4;
            } else {
                plain.append(markup[i]);
                ++i;
            }
        }
        layout_.setText(plain);
        layout_.setFont(font);
        layout_.setFormats(formats);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout_.setTextOption(option);
        const QFontMetricsF metrics(font);
        const double step = metrics.height() * Leading;
        double y = 0;
        layout_.beginLayout();
        // Lines are placed one step of 1.45 font heights apart, each centred in its step. With a
        // font height of 16, the step is 23.2 and each line sits 3.6 below the top of its step.
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y + (step - metrics.height()) / 2));
            y += step;
        }
        layout_.endLayout();
        // Height counts whole steps, so it includes the half-leading below the last line.
        height_ = y;
        // The first line's baseline measured from the paragraph's top, used to align the bullets
        // in the right column.
        firstBaseline_ = (step - metrics.height()) / 2 + metrics.ascent();
    }
    double Height() const { return height_; }
    double FirstBaseline() const { return firstBaseline_; }
    void Draw(QPainter& painter, QPointF topLeft) const
    {
        // The pen is set on every draw, so paragraphs ignore any colour left by earlier painting.
        painter.setPen(TextInk);
        layout_.draw(&painter, topLeft);
    }

private:
    QTextLayout layout_;
    double height_ = 0;
    double firstBaseline_ = 0;
};

// A small spaced-out heading over a column.
void DrawHeading(QPainter& painter, const QString& text, const QFont& font, QPointF baseline)
{
    // Absolute letter spacing of 1.4 pixels and all capitals, in the accent colour; the point
    // given is the start of the baseline.
    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
    spaced.setCapitalization(QFont::AllUppercase);
    painter.setFont(spaced);
    painter.setPen(Accent);
    painter.drawText(baseline, text);
}

// Returns the right end of the title.
double PaintBand(QPainter& painter, const TIntroFonts& fonts, const TIntroWords& words, const TFieldPicture& fieldLines)
{
    // The band's ground runs from dark at the left to light at the right.
    const QRectF band(0, 0, IntroWidth, BandHeight);
    QLinearGradient ground(band.topLeft(), band.topRight());
    ground.setColorAt(0.0, BandDark);
    ground.setColorAt(1.0, BandLight);
    painter.fillRect(band, ground);

    // The traced picture, reduced, as light ink that fades out towards the
    // title, with the charged spheres drawn over it as glowing discs.
    constexpr double Scale = FieldScale;
    // Crops a strip of the 680-pixel sheet centred on row 340 that fills BandHeight once scaled.
    // That is 112 / 0.42 = 266.7 sheet rows starting at 340 − 133.3 = 206.7, truncated to 266 rows
    // from row 206 for the copy.
    const double sheetTop = 340 - BandHeight / Scale / 2;
    const double left = FieldLeft();
    QImage layer(static_cast<int>(680 * Scale), BandHeight, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Reduced by area averaging, so that thin lines fade rather than break up.
        const QImage ink = FieldInk(fieldLines, FieldInkColour)
                               .copy(0, static_cast<int>(sheetTop), 680, static_cast<int>(BandHeight / Scale))
                               .scaled(layer.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawImage(QPointF(0, 0), ink);
        // Scaling and translating map sheet coordinates onto the layer the same way as the crop,
        // so the electrode marks land over the reduced ink.
        p.scale(Scale, Scale);
        p.translate(0, -sheetTop);
        for (const TElectrodeMark& mark : fieldLines.Electrodes) {
            // Neutral electrodes are not drawn; positive ones take PositiveInk and negative ones
            // NegativeInk.
            if (mark.Polarity == cpNeutral) continue;
            const QColor core = mark.Polarity == cpPositive ? PositiveInk : NegativeInk;
            switch (mark.Kind) {
            case ekSphere: {
                const QPointF centre = mark.Box.center();
                const double r = mark.Box.width() / 2;
                // The halo reaches 2.4 radii and fades from alpha 110 to none; the core is drawn
                // at 0.95 radii, slightly inside the sphere's box.
                QRadialGradient glow(centre, r * 2.4);
                QColor halo = core;
                halo.setAlpha(110);
                glow.setColorAt(0.0, halo);
                halo.setAlpha(0);
                glow.setColorAt(1.0, halo);
                p.setPen(Qt::NoPen);
                p.setBrush(glow);
                p.drawEllipse(centre, r * 2.4, r * 2.4);
                p.setBrush(core);
                p.drawEllipse(centre, r * 0.95, r * 0.95);
                break;
            }
            case ekPlate:
                p.setPen(Qt::NoPen);
                p.setBrush(core);
                p.drawRoundedRect(mark.Box, 3, 3);
                break;
            case ekNone: break;
            }
        }
        // DestinationIn keeps the layer's colour and multiplies its alpha by the gradient's. The
        // layer is therefore transparent at its left edge, fully kept from 36% to 90% of its
        // width, and fades out again at the right edge.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // The reset makes the fade cover the layer in its own pixels rather than in sheet
        // coordinates.
        p.resetTransform();
        QLinearGradient fade(0, 0, layer.width(), 0);
        fade.setColorAt(0.0, QColor(0, 0, 0, 0));
        fade.setColorAt(0.36, QColor(0, 0, 0, 255));
        fade.setColorAt(0.9, QColor(0, 0, 0, 255));
        fade.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(layer.rect(), fade);
    }
    painter.drawImage(QPointF(left, 0), layer);

    const QString& title = words.Title;
    const QFont titleFont = MakeFont(fonts.Serif, 30, true);
    painter.setPen(TitleInk);
    painter.setFont(titleFont);
    painter.drawText(QPointF(Margin, 58), title);
    const QString& subtitle = words.Subtitle;
    const QFont subtitleFont = MakeFont(fonts.Sans, 15);
    painter.setPen(SubtitleInk);
    painter.setFont(subtitleFont);
    painter.drawText(QPointF(Margin + 1, 88), subtitle);
    // The subtitle starts one pixel further right, so that pixel is added to its width before
    // taking the larger end.
    return Margin + std::max(QFontMetricsF(titleFont).horizontalAdvance(title),
                             1 + QFontMetricsF(subtitleFont).horizontalAdvance(subtitle));
}

// F = 1/(4π ε₀) · Σ_{i=1}^{n} q_i·q_p / |r_p − r_i|³ · (r_p − r_i)
TMath CoulombSum(const TMathStyle& m)
{
    const QFont& f = m.Font;
    const QFont& s = m.ScriptFont;
    // em is the main font's pixel size, and every space below is a fraction of it.
    const double em = f.pixelSize();
    auto italic = [&](const QString& t, const QFont& font) { return Italic(m, t, font); };
    auto upright = [&](const QString& t, const QFont& font) { return Upright(m, t, font); };
    auto thin = [&] { return Space(0.17 * em); };
    auto medium = [&] { return Space(0.22 * em); };
    auto thick = [&] { return Space(0.28 * em); };
    // A vector is an italic letter under an arrow. r(index, slanted) adds a subscript to r, italic
    // for i and upright for p.
    auto vec = [&](const QString& t) { return VectorArrow(m, italic(t, f)); };
    auto sub = [&](TMath base, TMath index) { return Scripts(m, std::move(base), std::move(index), nullptr); };
    auto r = [&](const QString& index, bool slanted) {
        return sub(vec(QStringLiteral("r")), slanted ? italic(index, s) : upright(index, s));
    };
    // Each call builds the difference anew; it appears twice, once inside the bars and once inside
    // the parentheses.
    auto difference = [&] {
        return Row({r(QStringLiteral("p"), false), medium(), upright(QStringLiteral("\u2212"), f), medium(),
                    r(QStringLiteral("i"), true)});
    };
    auto dot = [&] { return Row({thin(), upright(QStringLiteral("\u00b7"), f), thin()}); };

    TMath force = vec(QStringLiteral("F"));
    TMath constant = Fraction(m, upright(QStringLiteral("1"), f),
                              Row({upright(QStringLiteral("4\u03c0"), f), Space(0.1 * em),
                                   sub(italic(QStringLiteral("\u03b5"), f), upright(QStringLiteral("0"), s))}));
    // Σ with "i = 1" below it, thin spaces around the equals sign, and n above it, both limits in
    // the script font.
    TMath sum = BigOperator(m, QStringLiteral("\u03a3"),
                            Row({italic(QStringLiteral("i"), s), upright(QStringLiteral("\u2009=\u20091"), s)}),
                            italic(QStringLiteral("n"), s));
    TMath charges = Row({sub(italic(QStringLiteral("q"), f), italic(QStringLiteral("i"), s)), dot(),
                         sub(italic(QStringLiteral("q"), f), upright(QStringLiteral("p"), s))});
    // The bars carry only a superscript 3; the subscript is null.
    TMath distance = Scripts(m, Bars(m, difference()), nullptr, upright(QStringLiteral("3"), s));
    return Row({force, thick(), upright(QStringLiteral("="), f), thick(), constant, dot(), sum, thin(),
                Fraction(m, charges, distance), dot(), Parens(m, difference())});
}

// "q_i Punktladungen, q_p Probeladung, …" under the formula.
TMath Legend(const TMathStyle& m, const QFont& wordsFont, const TIntroWords& words)
{
    const QFont& f = m.Font;
    const QFont& s = m.ScriptFont;
    auto text = [&](const QString& t) { return Upright(m, t, wordsFont); };
    // The gap between legend entries is 0.9 of the legend's main pixel size, 11.7 at 13 pixels.
    auto gap = [&] { return Space(0.9 * f.pixelSize()); };
    auto sub = [&](TMath base, TMath index) { return Scripts(m, std::move(base), std::move(index), nullptr); };
    return Row({sub(Italic(m, QStringLiteral("q"), f), Italic(m, QStringLiteral("i"), s)),
                text(words.PointCharges), gap(),
                sub(Italic(m, QStringLiteral("q"), f), Upright(m, QStringLiteral("p"), s)),
                text(words.TestCharge), gap(),
                sub(VectorArrow(m, Italic(m, QStringLiteral("r"), f)), Upright(m, QStringLiteral("p"), s)),
                text(words.Between),
                sub(VectorArrow(m, Italic(m, QStringLiteral("r"), f)), Italic(m, QStringLiteral("i"), s)),
                text(words.Places)});
}

double PaintLeftColumn(QPainter& painter, const TIntroFonts& fonts, const TIntroWords& words, double x, double top,
                       double width)
{
    const QFont body = MakeFont(fonts.Sans, 13);
    DrawHeading(painter, words.LeftHeading, MakeFont(fonts.Sans, 12, true), QPointF(x, top));
    // Paragraphs start 12 pixels below the heading's baseline and are 8 pixels apart.
    double y = top + 12;

    for (const QString& text : words.BeforeFormula) {
        const TParagraph paragraph(text, body, width);
        paragraph.Draw(painter, QPointF(x, y));
        y += paragraph.Height() + 8;
    }

    // The formula on a card of its own.
    const TMathStyle math = MakeMathStyle(fonts.Serif, 21);
    const TMath formula = CoulombSum(math);
    const TMathStyle small = MakeMathStyle(fonts.Serif, 13);
    const TMath legend = Legend(small, MakeFont(fonts.Sans, 12), words);
    const double padY = 12;
    // The card holds 12 of padding, the formula's full height and depth, a 10-pixel gap, the
    // legend's full height and depth, and 12 of padding again.
    const double cardHeight = padY + formula->Height + formula->Depth + 10 + legend->Height + legend->Depth + padY;
    const QRectF card(x, y, width, cardHeight);
    QPainterPath shape;
    shape.addRoundedRect(card, 8, 8);
    painter.fillPath(shape, FormulaPaper);
    painter.setPen(QPen(Hairline, 1));
    painter.drawPath(shape);
    // An accent strip 3 pixels wide runs down the card's left edge, inset 8 from top and bottom so
    // it stays clear of the rounded corners.
    painter.fillRect(QRectF(card.left(), card.top() + 8, 3, card.height() - 16), Accent);
    painter.setPen(TextInk);
    // The formula's baseline lies its Height below the top padding, so its highest ink meets the
    // padding. The formula and the legend are each centred in the column width.
    const double formulaBaseline = y + padY + formula->Height;
    formula->Draw(painter, QPointF(x + (width - formula->Width) / 2, formulaBaseline));
    painter.setPen(QColor(96, 86, 104));
    legend->Draw(painter, QPointF(x + (width - legend->Width) / 2,
                                  formulaBaseline + formula->Depth + 10 + legend->Height));
    y += cardHeight + 10;

    const TParagraph third(words.AfterFormula, body, width);
    third.Draw(painter, QPointF(x, y));
    // Returns the bottom of the last paragraph, which PaintIntro checks against the bottom margin.
    return y + third.Height();
}

double PaintRightColumn(QPainter& painter, const TIntroFonts& fonts, const TIntroWords& words, double x, double top,
                        double width)
{
    const QFont body = MakeFont(fonts.Sans, 13);
    DrawHeading(painter, words.RightHeading, MakeFont(fonts.Sans, 12, true), QPointF(x, top));
    double y = top + 12;
    const double indent = 20;
    // Each point is a paragraph indented 20 pixels, with a bullet disc of radius 3.2 centred 5
    // right of x and 4.5 above the first line's baseline; points are 9 pixels apart.
    for (const QString& point : words.Points) {
        const TParagraph paragraph(point, body, width - indent);
        const double baseline = y + paragraph.FirstBaseline();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Accent);
        painter.drawEllipse(QPointF(x + 5, baseline - 4.5), 3.2, 3.2);
        paragraph.Draw(painter, QPointF(x + indent, y));
        y += paragraph.Height() + 9;
    }
    return y;
}

}  // namespace

bool PaintIntro(const TIntroFonts& fonts, const TIntroWords& words, const TFieldPicture& fieldLines, QImage& image,
                QString& problem, int scale)
{
    // The image is scale times larger and the painter is scaled to match, so all layout works in
    // unscaled intro pixels.
    image = QImage(IntroWidth * scale, IntroHeight * scale, QImage::Format_RGB32);
    image.fill(Paper);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    const double titleEnd = PaintBand(painter, fonts, words, fieldLines);
    // The right column fills from x = 620 to the right margin.
    const double rightX = Margin + LeftWidth + Gutter;
    const double rightWidth = IntroWidth - Margin - rightX;
    const double leftBottom = PaintLeftColumn(painter, fonts, words, Margin, ColumnTop, LeftWidth);
    const double rightBottom = PaintRightColumn(painter, fonts, words, rightX, ColumnTop, rightWidth);
    // The divider hairline stands midway in the gutter at x = 598 and runs from 12 above ColumnTop
    // down to the bottom of the longer column.
    painter.fillRect(QRectF(Margin + LeftWidth + Gutter / 2.0, ColumnTop - 12, 1,
                            std::max(leftBottom, rightBottom) - ColumnTop + 12),
                     Hairline);
    painter.end();

    // Text edits must not push anything into the picture of the field or
    // off the bottom edge.
    if (titleEnd > FieldLeft() + 680 * FieldScale * 0.3)
        problem = QStringLiteral("the title runs into the field-line picture");
    else if (std::max(leftBottom, rightBottom) > IntroHeight - BottomMargin)
        problem = QStringLiteral("the columns run %1 pixels into the bottom margin")
                      .arg(std::max(leftBottom, rightBottom) - (IntroHeight - BottomMargin), 0, 'f', 0);
    // The image is painted whether or not a check fails. The title may reach only 30% into the
    // field picture, that is FieldLeft() + 85.68, and the columns must end above IntroHeight − 24.
    // problem is only ever set, never cleared, so it must come in empty for a true result.
    return problem.isEmpty();
}

}  // namespace brovantik
