// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChargeLabelSvg.h"

#include "ChargeLabelPainter.h"

namespace brovantik {

namespace {

// A label's own text, or a mark's sign, in the label's colour on its halo.
TSvgText HaloedText(const TChargeLabel& label, double size)
{
    TSvgText text;
    text.Text = label.Text;
    text.Size = size;
    text.Rgb = ChargeLabelRgb(label.Polarity);
    text.HaloRgb = ChargeLabelHaloRgb;
    text.HaloWidth = 2 * ChargeLabelHalo;
    return text;
}

}  // namespace

std::vector<TSvgText> SvgTextsOf(const std::vector<TChargeLabel>& labels)
{
    std::vector<TSvgText> texts;
    for (const TChargeLabel& label : labels) {
        // A mark gives a single text, its own Text at mark size, placed at the sign's origin.
        if (label.Mark) {
            TSvgText mark = HaloedText(label, ChargeMarkPixelSize);
            ChargeSignOrigin(label, mark.X, mark.Y);
            texts.push_back(mark);
            continue;
        }
        // A plain label gives two texts in this order: the polarity sign without halo, then the
        // haloed label text at the label's own origin. So n plain labels and m marks give 2 n + m
        // texts.
        TSvgText sign;
        sign.Text = ChargeSignText(label.Polarity);
        ChargeSignOrigin(label, sign.X, sign.Y);
        sign.Size = ChargeSignPixelSize;
        sign.Rgb = ChargeSignRgb;
        sign.HaloWidth = 0.0;
        texts.push_back(sign);
        TSvgText text = HaloedText(label, ChargeLabelPixelSize);
        ChargeLabelOrigin(label, text.X, text.Y);
        texts.push_back(text);
    }
    return texts;
}

}  // namespace brovantik
