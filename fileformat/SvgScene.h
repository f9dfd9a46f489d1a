// SPDX-License-Identifier: GPL-3.0-or-later
// The picture as SVG, 680 x 680 (viewBox 0 0 680 680), for print: the frame
// and the electrodes as rectangles and circles in their colours, every
// traced line as vector strokes through the centres of the pixels it
// painted, optional overlays, and the scene in the <metadata>.
//
// Each traced line is one <g class="field-line"> holding one <polyline>
// per run of pixels of the same colour (the grey level shows the field
// strength, so it is kept, not averaged). A line is broken where a pixel it
// painted no longer shows its colour on the sheet (a later line crossed
// it, a picture was redrawn over it), where it left the sheet, and where
// one step jumped more than one pixel: the vector picture shows the same
// pixels as the raster, no more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <QString>

#include "SceneRecord.h"
#include "Sheet.h"
#include "TracedPaths.h"

namespace brovantik {

// Overlays as plain data, in sheet pixel coordinates (0 … 680, y down).
struct TSvgPoint {
    double X = 0.0;
    double Y = 0.0;
};

struct TSvgPolyline {
    uint32_t Rgb = 0;  // 0xRRGGBB
    double Width = 1.0;
    std::vector<TSvgPoint> Points;
};

struct TSvgTriangle {
    uint32_t Rgb = 0;
    TSvgPoint Corners[3];
};

// A line of text with a halo in the colour HaloRgb, HaloWidth wide, behind
// its letters (none when HaloWidth is 0); (X, Y) is where its baseline
// begins.
struct TSvgText {
    std::string Text;  // UTF-8
    double X = 0.0;
    double Y = 0.0;
    double Size = 16.0;  // font size, sheet pixels
    bool Bold = true;
    uint32_t Rgb = 0;
    uint32_t HaloRgb = 0xFFFFFF;
    double HaloWidth = 4.0;
};

struct TSvgOverlays {
    std::vector<TSvgPolyline> Polylines;  // e.g. equipotential lines
    std::vector<TSvgTriangle> Triangles;  // e.g. direction arrows
    // e.g. the charges' labels, last, over everything, in <g id="labels">
    // as <text> a drawing program can edit
    std::vector<TSvgText> Texts;
    // The field lines' stroke width in sheet pixels: 1 is the raster's own
    // line, wider ones are drawn smooth with round ends.
    double FieldLineWidth = 1.0;
};

// The SVG document of the sheet's pictures (TSheet::Picture), the traced
// paths as the sheet still shows them, the overlays over everything and
// the scene; its title and description in the language of words (German
// unless told otherwise).
std::string SceneSvg(const TSheet& sheet, const TTracedPaths& paths, const TSceneRecord& record,
                     const TSvgOverlays& overlays = {}, const TFileWords& words = {});

bool WriteSceneSvg(const QString& path, const TSheet& sheet, const TTracedPaths& paths,
                   const TSceneRecord& record, const TSvgOverlays& overlays, TFileMessage& error,
                   const TFileWords& words = {});
bool WriteSceneSvg(const QString& path, const TSheet& sheet, const TTracedPaths& paths,
                   const TSceneRecord& record, const TSvgOverlays& overlays, std::string& error);

constexpr std::size_t MaxSvgFileSize = 64u * 1024u * 1024u;

// The scene of an SVG file written by this program; anything else, or a
// document that is not well-formed XML, is refused with a message (in
// German as a std::string).
bool ReadSceneSvg(const uint8_t* data, std::size_t size, TSceneRecord& record, TFileMessage& error);
bool ReadSceneSvg(const uint8_t* data, std::size_t size, TSceneRecord& record, std::string& error);

}  // namespace brovantik
