// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes for the preview's tests, described as the renderer's options
// describe them, and the exact run of such a scene on a freshly drawn sheet.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Geometry.h"
#include "Scene.h"
#include "ScenePictures.h"
#include "Sheet.h"
#include "StartRules.h"
#include "Tracer.h"

namespace brovantik::testkit {

struct TSceneSetup {
    std::string Name;
    TElectrodeKind Left = ekPlate;
    TElectrodeKind Right = ekPlate;
    TPolarity LeftPolarity = cpPositive;
    TPolarity RightPolarity = cpNegative;
    int32_t LeftX = -100, RightX = 100, LeftY = 0, RightY = 0;
    int32_t LeftUnits = 100, RightUnits = 100;
    TStartOption Start = soLeftInner;
    int32_t UpDown = 3;
    bool Gray = true;
    TBackground Background = bgLight;
    // Point charges: x, y and units (negative for a negative charge).
    std::vector<std::array<int32_t, 3>> Charges;
    bool AllPositive = false;
};

inline std::ostream& operator<<(std::ostream& out, const TSceneSetup& setup)
{
    return out << setup.Name;
}

// The scene as the controls would set it, positions read.
inline TScene SceneOf(const TSceneSetup& setup)
{
    TScene s;
    s.LeftKind = setup.Left;
    s.RightKind = setup.Right;
    s.LeftPolarity = setup.LeftPolarity;
    s.RightPolarity = setup.RightPolarity;
    s.Controls.LeftXSliderPosition = setup.LeftX + 200;
    s.Controls.RightXSliderPosition = setup.RightX;
    s.Controls.LeftYSliderPosition = -setup.LeftY;
    s.Controls.RightYSliderPosition = -setup.RightY;
    s.Controls.LeftChargeSliderPosition = setup.LeftUnits;
    s.Controls.RightChargeSliderPosition = setup.RightUnits;
    s.Controls.DensityUpDownPosition = setup.UpDown;
    s.StartOption = setup.Start;
    s.GrayScale = setup.Gray;
    s.Background = setup.Background;
    for (const auto& c : setup.Charges) {
        TPointCharge& q = s.PointCharges[s.PointChargeCount++];
        q.X = c[0];
        q.Y = c[1];
        q.Polarity = c[2] < 0 ? cpNegative : cpPositive;
        q.Units = c[2] < 0 ? -c[2] : c[2];
    }
    s.LinesFromEveryPositive = setup.AllPositive;
    CheckGeometry(s);
    return s;
}

// The scene as Start leaves it just before the run operation.
inline TScene PreparedSceneOf(const TSceneSetup& setup)
{
    TScene s = SceneOf(setup);
    PrepareRun(s);
    return s;
}

// Notes which pixels a run painted, passing everything on to the sheet.
class TPaintedPixels final : public ITraceSurface {
public:
    explicit TPaintedPixels(ITraceSurface* sheet = nullptr) : sheet_(sheet), painted_(SheetSize * SheetSize, 0) {}
    bool IsFreePixel(int32_t column, int32_t row) const override
    {
        return sheet_ ? sheet_->IsFreePixel(column, row) : true;
    }
    void PaintPixel(int32_t column, int32_t row, uint32_t rgb) override
    {
        if (sheet_) sheet_->PaintPixel(column, row, rgb);
        if (column >= 0 && column < SheetSize && row >= 0 && row < SheetSize) painted_[row * SheetSize + column] = 1;
    }
    bool Painted(int32_t column, int32_t row) const
    {
        return column >= 0 && column < SheetSize && row >= 0 && row < SheetSize && painted_[row * SheetSize + column];
    }

private:
    ITraceSurface* sheet_;
    std::vector<uint8_t> painted_;
};

}  // namespace brovantik::testkit
