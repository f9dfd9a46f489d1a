// SPDX-License-Identifier: GPL-3.0-or-later
// Equipotential lines over the whole sheet.
//
// The potential (Potential.h) is computed at the centre of every sheet pixel,
// which is a whole model point (SheetCoordinates.h), and its contour lines
// are found by marching squares between those centres, with linear
// interpolation along the cell edges.
//
// Levels: phi = k * EquipotentialStep for every whole k with
// |k| <= MaxLevelIndex, zero included (the zero line is where the positive
// and the negative charges balance, the mirror plane of a symmetric scene).
// The step is the same for every scene, so equal settings always give the
// same lines and more charge shows as more lines. The initial scene (two
// plates of 100 units at x = -100 and x = 100, phi about +-700 next to a
// plate) shows all 13 levels; the cap on |k| keeps the rings round a
// sphere, where phi grows as 1/r, from merging into a solid disc, and keeps
// a plate's highest level from breaking into scraps at its picture's edge.
//
// Lines are not drawn inside a charged electrode's picture: a cell with a
// corner in a charged electrode's box is skipped, so no contour ever
// reaches a point charge (where phi is infinite).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Potential.h"
#include "Scene.h"
#include "SheetCoordinates.h"

namespace brovantik {

constexpr double EquipotentialStep = 100.0;
constexpr int32_t MaxLevelIndex = 6;

constexpr double EquipotentialLevel(int32_t levelIndex) { return levelIndex * EquipotentialStep; }

// The conductor model's step. Its potential is logarithmic and has no
// natural zero but the one of its units (phi = -2 lambda ln r with r in
// pixels); the initial capacitor's plates stand at about +-340, so its 13
// levels stand evenly spaced between them, as in a textbook's capacitor.
constexpr double ConductorEquipotentialStep = 50.0;

// phi at every pixel centre, row by row (row 0 at the top), and which
// pixels lie inside a charged electrode's picture box (there Values hold
// whatever the sum gave, never NaN, and must not be contoured).
struct TPotentialGrid {
    TPotentialKey Key;
    double Step = EquipotentialStep;  // between neighbouring levels
    std::vector<double> Values;    // SheetSize * SheetSize, or empty before the first computation
    std::vector<uint8_t> Blocked;  // 1 inside a charged electrode's box
    double At(int32_t column, int32_t row) const { return Values[static_cast<std::size_t>(row) * 680 + column]; }
    bool IsBlocked(int32_t column, int32_t row) const { return Blocked[static_cast<std::size_t>(row) * 680 + column] != 0; }
};

// Fills grid for the scene as it stands (the charges of Potential.h). In
// the conductor model the values are ConductorPotentialGrid.h's, the step
// ConductorEquipotentialStep, and only the line charges' discs are
// blocked: a conductor holds its own potential, which no other level
// reaches, and lines pass around it.
// threads: how many threads share the rows (1 computes on the calling
// thread only). Any thread count gives the same values bit for bit.
void ComputePotentialGrid(const TScene& scene, TPotentialGrid& grid, int threads = 2);
void ComputePotentialGrid(const TChargeLayout& charges, const TPotentialKey& key, TPotentialGrid& grid, int threads = 2);

// The same values by the plain double loop over every single charge, one
// thread: the reference for the tests and the benchmark.
void ComputePotentialGridDirect(const TChargeLayout& charges, TPotentialGrid& grid);

// One contour line: a polyline in sheet pixel coordinates. Closed lines
// repeat their first point at the end.
struct TContourLine {
    int32_t LevelIndex = 0;  // phi = LevelIndex times the grid's step: EquipotentialLevel(LevelIndex)
                             // in the point-charge model
    double Level = 0.0;
    int32_t Sign = 0;        // +1 positive level, -1 negative, 0 the zero line
    bool Closed = false;
    std::vector<TSheetPoint> Points;
};

struct TEquipotentials {
    TPotentialKey Key;
    bool Computed = false;
    std::vector<TContourLine> Lines;  // by level index, then in sheet order
};

// Contour lines of a computed grid at every level.
TEquipotentials ContourLines(const TPotentialGrid& grid);

// Grid and lines in one call.
TEquipotentials ComputeEquipotentials(const TScene& scene, int threads = 2);

// Keeps the last lines and computes again only when the potential's key
// changed. Not thread-safe: one owner calls it.
class TEquipotentialCache {
public:
    // True if the lines were computed again.
    bool Update(const TScene& scene, int threads = 2);
    bool NeedsUpdate(const TScene& scene) const { return !lines_.Computed || !(PotentialKeyOf(scene) == lines_.Key); }
    const TEquipotentials& Lines() const { return lines_; }
    void Invalidate() { lines_ = TEquipotentials{}; }

private:
    TPotentialGrid grid_;
    TEquipotentials lines_;
};

}  // namespace brovantik
