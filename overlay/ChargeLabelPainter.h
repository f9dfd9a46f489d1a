// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the labels of "Beschriftung" (ChargeLabelPlaces.h) onto a QPainter
// in sheet pixel coordinates: bold letters in the body's colour on a white
// halo that follows the letters, over everything else. The letters are
// filled outlines without hinting, so a picture is the same at every
// painter scale and from every program that draws it; a printer gets
// real text, so the page can be searched and read aloud.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ChargeLabelPlaces.h"

class QFont;
class QPainter;

namespace brovantik {

// The letters' size in sheet pixels: readable at the back of a classroom
// at 100 %, and larger with every zoom and every magnification.
constexpr double ChargeLabelPixelSize = 16.0;
// The halo on every side of the letters, sheet pixels.
constexpr double ChargeLabelHalo = 2.0;
constexpr uint32_t ChargeLabelHaloRgb = 0xFFFFFF;
// A mark of induced charge: a sign of this size in the label's colour.
constexpr double ChargeMarkPixelSize = 13.0;
// The sign inside a body: white on the body's own colour.
constexpr double ChargeSignPixelSize = 11.0;
constexpr uint32_t ChargeSignRgb = 0xFFFFFF;

// The label's letters: dark red for positive, dark blue for negative.
uint32_t ChargeLabelRgb(TPolarity polarity);
QFont ChargeLabelFont(double pixelSize = ChargeLabelPixelSize);
// A text's box, halo included.
TLabelSize MeasureChargeLabel(const std::string& text);
// Where the text's baseline begins inside its label's box.
void ChargeLabelOrigin(const TChargeLabel& label, double& x, double& y);
// Where the sign's baseline begins, centred on the body (on the mark's
// place for a mark).
void ChargeSignOrigin(const TChargeLabel& label, double& x, double& y);

// The labels of the scene on this sheet, placed.
std::vector<TChargeLabel> ChargeLabelsOf(const TScene& scene, const TSheet& sheet);

void PaintChargeLabels(QPainter& painter, const std::vector<TChargeLabel>& labels, bool realText = false);

}  // namespace brovantik
