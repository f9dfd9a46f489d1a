// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChargeLabelSvg.h"

#include "ChargeLabelPainter.h"

namespace brovantik {

std::vector<TSvgText> SvgTextsOf(const std::vector<TChargeLabel>& labels)
{
    std::vector<TSvgText> texts;
    for (const TChargeLabel& label : labels) {
        if (label.Mark) {
            TSvgText mark;
            mark.Text = label.Text;
            ChargeSignOrigin(label, mark.X, mark.Y);
            mark.Size = ChargeMarkPixelSize;
            mark.Rgb = ChargeLabelRgb(label.Polarity);
            mark.HaloRgb = ChargeLabelHaloRgb;
            mark.HaloWidth = 2 * ChargeLabelHalo;
            texts.push_back(mark);
            continue;
        }
        TSvgText sign;
        sign.Text = ChargeSignText(label.Polarity);
        ChargeSignOrigin(label, sign.X, sign.Y);
        sign.Size = ChargeSignPixelSize;
        sign.Rgb = ChargeSignRgb;
        sign.HaloWidth = 0.0;
        texts.push_back(sign);
        TSvgText text;
        text.Text = label.Text;
        ChargeLabelOrigin(label, text.X, text.Y);
        text.Size = ChargeLabelPixelSize;
        text.Rgb = ChargeLabelRgb(label.Polarity);
        text.HaloRgb = ChargeLabelHaloRgb;
        text.HaloWidth = 2 * ChargeLabelHalo;
        texts.push_back(text);
    }
    return texts;
}

}  // namespace brovantik
