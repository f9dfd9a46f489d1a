// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes for the preview's tests, described as the renderer's options
// describe them, and the exact run of such a scene on a freshly drawn sheet.
#pragma once

#include <cstdint>
#include <vector>

#include "Geometry.h"
#include "Scene.h"
#include "SceneSetup.h"
#include "ScenePictures.h"
#include "Sheet.h"
#include "StartRules.h"
#include "Tracer.h"

namespace brovantik::testkit {

struct TSceneSetup : TElectrodesSetup {
    TStartOption Start = soLeftInner;
    int32_t UpDown = 3;
    bool Gray = true;
    TBackground Background = bgLight;
    TChargeSetups Charges;
    bool AllPositive = false;
};

// The electrodes at (lx, ly) and (rx, ry), all else as in the initial scene.
inline TSceneSetup ElectrodesAt(const char* name, TElectrodeKind left, TElectrodeKind right, TPolarity lp, TPolarity rp,
                                int32_t lx, int32_t ly, int32_t rx, int32_t ry)
{
    TSceneSetup s;
    static_cast<TElectrodesSetup&>(s) = {name, left, right, lp, rp, lx, rx, ly, ry};
    return s;
}

// The scene as the controls would set it, positions read.
inline TScene SceneOf(const TSceneSetup& setup)
{
    TScene s;
    SetElectrodeControls(s, setup);
    s.Controls.DensityUpDownPosition = setup.UpDown;
    s.StartOption = setup.Start;
    s.GrayScale = setup.Gray;
    s.Background = setup.Background;
    AddCharges(s, setup.Charges);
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
