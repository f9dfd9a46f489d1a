// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of state that the whole program shares.
//
// Model coordinates: X grows to the right, Y grows upwards, one unit is one
// pixel of the drawing sheet, and the origin is the sheet's centre, so a
// model point (X, Y) lies on sheet column round(X) + 340 and row
// 340 - round(Y). All model arithmetic is done in x87 extended precision
// (long double, 64-bit significand) and rounds ties to even.
#pragma once

#include <cstdint>

namespace brovantik {

enum TElectrodeKind { ekPlate, ekSphere };
enum TPolarity { cpPositive, cpNegative, cpNeutral };
enum TStartOption { soLeftInner, soLeftOuter, soRightInner, soRightOuter };
enum TBackground { bgLight, bgMedium, bgDark };
enum TTraceMode { tmPlates, tmSpheres, tmMixed };

struct TModelPoint {
    long double X = 0.0L;
    long double Y = 0.0L;
};

// Positions of the controls the model reads its numbers from. The window
// keeps them equal to its sliders and up-down; without a window they are
// plain inputs.
struct TControlInputs {
    int32_t ScrollBar1Position = 100;  // left electrode, horizontal, 0 … 200
    int32_t ScrollBar2Position = 100;  // right electrode, horizontal, 0 … 200
    int32_t ScrollBar3Position = 0;    // left electrode, vertical (down is positive)
    int32_t ScrollBar4Position = 0;    // right electrode, vertical
    int32_t ScrollBar5Position = 100;  // left charge units, 25 … 100
    int32_t ScrollBar6Position = 100;  // right charge units, 25 … 100
    int32_t UpDown1Position = 3;       // line density, 1 … 6
};

struct TScene {
    TControlInputs Controls;

    // The electrodes.
    TElectrodeKind LeftKind = ekPlate;
    TElectrodeKind RightKind = ekPlate;
    TPolarity LeftPolarity = cpPositive;
    TPolarity RightPolarity = cpNegative;
    int32_t LeftX = -100;
    int32_t RightX = 100;
    int32_t LeftY = 0;
    int32_t RightY = 0;
    int32_t LeftUnits = 100;
    int32_t RightUnits = 100;
    long double LeftCharge = 0.0L;
    long double RightCharge = 0.0L;

    // Run controls and choices.
    TStartOption StartOption = soLeftInner;
    double Density = 1.0;
    bool GrayScale = true;
    TBackground Background = bgLight;
    bool GeometryInvalid = false;
    bool StartLeftPlate = false;
    bool StartRightPlate = false;
    bool StartLeftSphere = false;
    bool StartRightSphere = false;
    int32_t LineCount = 0;
    int32_t LineIndex = 0;
    bool StopLine = false;
    bool AbortRun = false;
    // Set by Clear and Info: the run ends after the line it is tracing,
    // whatever its line count, while that line itself goes on.
    bool FinishRun = false;

    // Tracer working values.
    TModelPoint Probe;
    TModelPoint Field;
    TModelPoint HalfField;
    long double StepParam = 0.0L;
    long double PathSum = 0.0L;
    long double PlateTopY = 0.0L;
};

inline bool AnyStartFlag(const TScene& s)
{
    return s.StartLeftPlate || s.StartRightPlate || s.StartLeftSphere || s.StartRightSphere;
}

}  // namespace brovantik
