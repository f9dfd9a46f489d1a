// SPDX-License-Identifier: GPL-3.0-or-later
// The bodies of a scene in the conductor model, and their outlines cut into
// straight panels.
//
// A plate is the strip its picture covers: 9 x 402 pixels, edges half a
// pixel outside its outermost pixel centres. A sphere is the cylinder of its
// disc picture, centred in its box, of half the box's width. A point charge
// is a line charge at its centre pixel. A body of u charge units carries
// u * ChargePerUnit charge units per pixel of its length; so does a line
// charge of u units.
//
// OutlinePanels cuts the outlines into straight panels of uniform density
// (graded towards a strip's corners, a cylinder's polygon widened to the
// circle's capacity): a simple picture of an outline. The solve itself uses
// the high-order elements of StripElements.h and the expansions of
// CylinderExpansion.h.
#pragma once

#include <cstdint>
#include <vector>

#include "LinePanel.h"
#include "Scene.h"

namespace brovantik {

// Chosen so that the initial capacitor's field midway between its plates
// equals the point-charge model's there, so both grey scales span alike.
constexpr double ChargePerUnit = 1.88;

enum TBodyShape { bsStrip, bsCylinder };

struct TConductorBody {
    TBodyShape Shape = bsStrip;
    // A strip's edges in model coordinates.
    double Left = 0.0, Right = 0.0, Bottom = 0.0, Top = 0.0;
    // A cylinder's centre and drawn radius.
    TVec2 Centre;
    double Radius = 0.0;
    double Charge = 0.0;  // per pixel of the body's length
    bool LeftSide = true;
};

struct TLineCharge {
    TVec2 At;
    double Lambda = 0.0;
    int32_t Units = 0;
};

struct TConductorProblem {
    std::vector<TConductorBody> Bodies;  // the left electrode first
    std::vector<TLineCharge> Lines;      // in the scene's order
};

// The bodies of a scene with its positions, kinds, polarities and units
// (LeftUnits and RightUnits, as a run fixes them).
TConductorProblem ConductorProblemOf(const TScene& scene);

// A disc picture's box for a side and radius, centred on the sphere's
// pixel as the point-charge model's sphere pictures are.
struct TDiscBox {
    int32_t Left = 0, Top = 0, Size = 0;
};
TDiscBox CylinderDiscBox(int32_t x, int32_t y, bool left, int32_t radius);

// True when p lies inside the body's outline.
bool InsideBody(const TConductorBody& body, TVec2 p);

// True when the pixel belongs to the body's picture (its centre inside the
// strip, or inside or on the cylinder's circle, as the sheet draws discs).
bool PixelInBody(const TConductorBody& body, int32_t column, int32_t row);

// In the conductor model: the two bodies' pictures share or touch a pixel,
// a cylinder's disc reaches the frame or beyond it, or a line charge's disc
// shares or touches a pixel of a body's picture.
bool ConductorBodiesOverlap(const TScene& scene);

// The panels of every outline, body after body, each counter-clockwise
// (a strip from its bottom left corner, a cylinder from its lowest point).
// A fineness of 2 halves every panel.
std::vector<TLinePanel> OutlinePanels(const TConductorProblem& problem, double fineness = 1.0);

}  // namespace brovantik
