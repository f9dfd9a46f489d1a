// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon: the field lines of a positive and a negative sphere,
// traced by the program's own engine, light on a rounded dark-purple tile.
#pragma once

#include <vector>

#include <QImage>

#include "FieldPicture.h"
#include "Scene.h"

namespace brovantik {

// How one size of the icon is drawn. Small sizes take fewer, thicker lines
// and larger spheres, so that the picture still reads at 16 pixels.
struct TIconStyle {
    int Size = 256;            // the icon is Size x Size pixels
    int Units = 100;           // charge units of both spheres in the traced run
    int DensityStep = 3;       // its up-down position
    int TileMargin = 16;       // transparent border around the tile
    int Spacing = 153;         // between the sphere centres, icon pixels; odd,
                               // so that the centres fall on pixel centres
    double LineWidth = 2.6;    // width of a field line, icon pixels
    double SphereDiameter = 36;  // icon pixels, outline included
    double Outline = 3.0;      // width of the sphere outlines, icon pixels
    double InkGain = 1.0;      // more than 1 lifts the faint outer lines
};

// The sizes of the hicolor theme that the icon comes in, smallest first.
const std::vector<int>& IconSizes();
TIconStyle IconStyle(int size);

// A positive sphere on the left, a negative one on the right, 200 pixels
// apart on the middle height, with the style's charge and line density.
TScene IconScene(const TIconStyle& style, bool grayScale);

// Draws one size from the two runs of IconScene(style): in grey levels, for
// the field strength along the lines, and plain, which shows every line
// pixel: where the field is weakest a grey-level line is as light as the
// sheet, and the icon would show gaps there.
QImage PaintIcon(const TFieldPicture& shaded, const TFieldPicture& plain, const TIconStyle& style);

}  // namespace brovantik
