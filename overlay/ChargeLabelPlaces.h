// SPDX-License-Identifier: GPL-3.0-or-later
// Where the labels of "Beschriftung" stand: one per charged body, its
// sign inside it and its charge as "+50" or "−50" (a real minus sign), in a box beside the body
// that covers no line pixel, no body, no other label and stays inside the
// frame. Plain data from the scene and the sheet; the painter draws it,
// the SVG writer writes it as text.
//
// In the conductor model the induced charge is shown as well: a + or −
// mark for each of InducedChargeMarks.h's marks, in the labels' colours,
// along the outline of every conductor, the neutral ones included.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Scene.h"
#include "Sheet.h"

namespace brovantik {

struct TLabelSize {
    double Width = 0.0;
    double Height = 0.0;
};

struct TChargeLabel {
    std::string Text;  // UTF-8, "+50" or "−50"
    TPolarity Polarity = cpPositive;
    // The box in sheet pixel coordinates (halo included).
    double Left = 0.0;
    double Top = 0.0;
    double Width = 0.0;
    double Height = 0.0;
    // Plain fields, as a shape picture's are; the two describe other things.
    // The centre of the body, where its sign stands inside it.
    double BodyX = 0.0;
    double BodyY = 0.0;
    // False when no place was free and the label stands where it covers
    // the fewest occupied pixels.
    bool Free = true;
    // A mark of induced charge: only its sign, centred on (BodyX, BodyY)
    // beside the outline, in the label's colour on its halo; Text is the
    // sign, and the box holds the sign with its halo.
    bool Mark = false;
};

// "+50" for 50 positive units, "−50" (U+2212) for 50 negative ones.
std::string ChargeLabelText(TPolarity polarity, int32_t units);
// "+" or "−", the sign inside the body.
std::string ChargeSignText(TPolarity polarity);

// The labels of the charged bodies: the left electrode, the right one,
// then the point charges in their order; in the conductor model the marks
// of induced charge before them (the labels keep clear of the marks). measure gives a text's box (halo
// included) in sheet pixels.
std::vector<TChargeLabel> PlaceChargeLabels(const TScene& scene, const TSheet& sheet,
                                            const std::function<TLabelSize(const std::string&)>& measure);

}  // namespace brovantik
