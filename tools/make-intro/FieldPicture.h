// SPDX-License-Identifier: GPL-3.0-or-later
// A field-line picture traced by the program's own engine, for the artwork.
#pragma once

#include <vector>

#include <QColor>
#include <QImage>
#include <QRectF>

#include "Scene.h"

namespace brovantik {

// Where a charged body stands on the sheet, in sheet pixels.
struct TElectrodeMark {
    TElectrodeKind Kind = ekSphere;
    TPolarity Polarity = cpNeutral;
    QRectF Box;  // the sphere's disc or the plate's bar, outline included
};

struct TFieldPicture {
    QImage Sheet;  // 680 x 680, as the window would show it after the run
    std::vector<TElectrodeMark> Electrodes;
};

// A positive sphere on the left and a negative one on the right, 200 pixels
// apart, lines starting around the positive one: the picture of the intro's
// title band and of the icon.
TScene DipoleScene();

// Runs the scene headless on a fresh sheet. False if the electrodes overlap
// or the run ended on a floating-point fault.
bool TraceScenePicture(TScene scene, TFieldPicture& picture);

// The traced lines alone, as ink for a dark ground: every traced pixel
// becomes lineColour with a coverage that grows with the field strength its
// grey level shows. The frame, the background and the electrodes (fill and
// outline) are transparent; draw the electrodes from their marks.
QImage FieldInk(const TFieldPicture& picture, QColor lineColour);

}  // namespace brovantik
