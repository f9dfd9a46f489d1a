// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of state that the whole program shares.
//
// Model coordinates: X grows to the right, Y grows upwards, one unit is one
// pixel of the drawing sheet, and the origin is the sheet's centre, so a
// model point (X, Y) lies on sheet column round(X) + 340 and row
// 340 - round(Y). All model arithmetic is done in Real (Real.h: x87
// extended precision on the desktop) and rounds ties to even.
#pragma once

#include <array>
#include <cstdint>

#include "Real.h"
#include "conductors/ConductorInputs.h"

namespace brovantik {

// ekNone ("keine"): the side has no electrode at all. It is not drawn,
// stops no line, overlaps nothing and adds nothing to the field, whatever
// its polarity and units say; the controls keep those for when the side
// has an electrode again.
enum TElectrodeKind { ekPlate, ekSphere, ekNone };
enum TPolarity { cpPositive, cpNegative, cpNeutral };
enum TStartOption { soLeftInner, soLeftOuter, soRightInner, soRightOuter };
enum TBackground { bgLight, bgMedium, bgDark };
enum TTraceMode { tmPlates, tmSpheres, tmMixed };

struct TModelPoint {
    Real X = 0.0_r;
    Real Y = 0.0_r;
};

// Positions of the controls the model reads its numbers from. The window
// keeps them equal to its sliders and up-down; without a window they are
// plain inputs.
struct TControlInputs {
    int32_t LeftXSliderPosition = 100;  // left electrode, horizontal, 0 … 200
    int32_t RightXSliderPosition = 100;  // right electrode, horizontal, 0 … 200
    int32_t LeftYSliderPosition = 0;    // left electrode, vertical (down is positive)
    int32_t RightYSliderPosition = 0;    // right electrode, vertical
    int32_t LeftChargeSliderPosition = 100;  // left charge units, 25 … 100
    int32_t RightChargeSliderPosition = 100;  // right charge units, 25 … 100
    int32_t DensityUpDownPosition = 3;       // line density, 1 … 6
};

// A point charge anywhere on the sheet besides the two electrodes. Its field
// is that of a sphere carrying its units in the run's mode; its picture is a
// small disc in the stop colours, so lines end on it as on a sphere.
constexpr int32_t MaxPointCharges = 12;
constexpr int32_t PointChargeMinUnits = 1;
constexpr int32_t PointChargeMaxUnits = 100;

struct TPointCharge {
    int32_t X = 0;                     // model coordinates of its centre
    int32_t Y = 0;
    TPolarity Polarity = cpPositive;   // positive or negative, never neutral
    int32_t Units = 50;                // PointChargeMinUnits … PointChargeMaxUnits
    Real Charge = 0.0_r;         // set at the start of every run (SetCharges)
};

// What the user sets, and only that: every value here has its entry in
// the declaration of the scene's inputs (SceneInputs.h), which the file
// record, the renderer's options, undo and every "what does this picture
// depend on" key loop over. A value added here needs its entry there.
struct TSceneInputs {
    // The sliders' and the up-down's positions: the electrodes' places and
    // units, the density.
    TControlInputs Controls;

    // The electrodes.
    TElectrodeKind LeftKind = ekPlate;
    TElectrodeKind RightKind = ekPlate;
    TPolarity LeftPolarity = cpPositive;
    TPolarity RightPolarity = cpNegative;

    // Point charges: the first PointChargeCount entries count, in this
    // order everywhere (field sum, line groups, pictures, files). Their
    // Charge is the run's, set at its start.
    std::array<TPointCharge, MaxPointCharges> PointCharges{};
    int32_t PointChargeCount = 0;
    // Lines from every positive body: a positive electrode the start
    // option does not name emits its own lines too.
    bool LinesFromEveryPositive = false;

    TStartOption StartOption = soLeftInner;
    bool GrayScale = true;
    TBackground Background = bgLight;

    // The second field model and its inputs (conductors/ConductorInputs.h);
    // unread while Model is the point-charge model.
    TConductorInputs Conductors;
};

// What the rules and the start of a run derive from the inputs: the
// electrodes where the geometry check placed them, the units and charges a
// run took, the density of the up-down's position, the start flags.
struct TDerivedValues {
    int32_t LeftX = -100;
    int32_t RightX = 100;
    int32_t LeftY = 0;
    int32_t RightY = 0;
    int32_t LeftUnits = 100;
    int32_t RightUnits = 100;
    Real LeftCharge = 0.0_r;
    Real RightCharge = 0.0_r;
    double Density = 1.0;
    bool GeometryInvalid = false;
    bool StartLeftPlate = false;
    bool StartRightPlate = false;
    bool StartLeftSphere = false;
    bool StartRightSphere = false;
};

// Where a run stands: its line count, its line, the flags that end it.
struct TRunState {
    int32_t LineCount = 0;
    int32_t LineIndex = 0;
    bool StopLine = false;
    bool AbortRun = false;
    // Set by Clear and Info: the run ends after the line it is tracing,
    // whatever its line count, while that line itself goes on.
    bool FinishRun = false;
};

// The tracer's working values between two steps.
struct TTracerWorkingValues {
    TModelPoint Probe;
    TModelPoint Field;
    TModelPoint HalfField;
    Real StepParam = 0.0_r;
    Real PathSum = 0.0_r;
    Real PlateTopY = 0.0_r;
};

// The whole scene. Its parts are reachable as one object each
// (static_cast<TSceneInputs&>(scene)); their fields as scene.LeftKind.
struct TScene : TSceneInputs, TDerivedValues, TRunState, TTracerWorkingValues {};

// True when the scene has nothing beyond the two electrodes: it then runs,
// draws and saves exactly as a scene without these features always did.
inline bool OnlyElectrodes(const TScene& s)
{
    return s.PointChargeCount == 0 && !s.LinesFromEveryPositive;
}

// The charge units the charge sliders stand at now; LeftUnits and
// RightUnits take them only when a run starts.
inline int32_t LeftUnitsChosen(const TScene& s) { return s.Controls.LeftChargeSliderPosition; }
inline int32_t RightUnitsChosen(const TScene& s) { return s.Controls.RightChargeSliderPosition; }

inline bool AnyStartFlag(const TScene& s)
{
    return s.StartLeftPlate || s.StartRightPlate || s.StartLeftSphere || s.StartRightSphere;
}

}  // namespace brovantik
