// SPDX-License-Identifier: GPL-3.0-or-later
#include "Equipotentials.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>

#include "ConductorPotentialGrid.h"
#include "ConductorSolveCache.h"
#include "Field.h"
#include "ScenePictures.h"
#include "Sheet.h"

namespace brovantik {

namespace {

constexpr int32_t N = SheetSize;
constexpr size_t Cells = static_cast<size_t>(N) * N;

// Left sphere pictures are 24 pixels wide, right ones 25.
constexpr int32_t LeftSphereSize = 24;
constexpr int32_t RightSphereSize = 25;

// 1 / distance between whole model points, finite even on a charge (as if
// half a unit away): there the grid point is inside the electrode's box,
// never contoured, and only needs to stay a number. Every other distance
// squared is at least 1, so the floor changes nothing else; without a
// branch the loops run on SIMD registers.
inline double InverseDistance(double dx, double dy)
{
    return 1.0 / std::sqrt(std::max(dx * dx + dy * dy, 0.25));
}

// A plate's sum of 1 / distance over its 399 charges, for every row of one
// column, from prefix sums over the vertical offsets k: the charges seen
// from the row at model height y sit at offsets k = y - Y - 199 … y - Y + 199.
class TPlateColumn {
public:
    void Sum(const TSideCharges& plate, int32_t column, double* out)
    {
        const double dx = ModelXOfColumn(column) - plate.X;
        const int32_t kMin = ModelYOfRow(N - 1) - plate.Y - (PlateCharges - 1) / 2;
        const int32_t kMax = ModelYOfRow(0) - plate.Y + (PlateCharges - 1) / 2;
        const int32_t count = kMax - kMin + 1;
        terms_.resize(static_cast<size_t>(count));
        prefix_.resize(static_cast<size_t>(count) + 1);
        double* terms = terms_.data();
        const double k0 = kMin;
        for (int32_t j = 0; j < count; ++j) terms[j] = InverseDistance(dx, k0 + j);
        // Accumulated in extended precision, so that the difference of two
        // prefixes is the window's sum to double accuracy. Additions of
        // finite positive numbers raise no fault flag.
        long double running = 0.0L;
        prefix_[0] = 0.0;
        for (int32_t j = 0; j < count; ++j) {
            running += terms_[static_cast<size_t>(j)];
            prefix_[static_cast<size_t>(j) + 1] = static_cast<double>(running);
        }
        for (int32_t row = 0; row < N; ++row) {
            const int32_t first = ModelYOfRow(row) - plate.Y - (PlateCharges - 1) / 2 - kMin;
            out[row] = prefix_[static_cast<size_t>(first + PlateCharges)] - prefix_[static_cast<size_t>(first)];
        }
    }

private:
    std::vector<double> terms_;
    std::vector<double> prefix_;
};

void SphereColumn(const TSideCharges& sphere, int32_t column, double* out)
{
    const double dx = ModelXOfColumn(column) - sphere.X;
    const double top = ModelYOfRow(0) - sphere.Y;
    for (int32_t row = 0; row < N; ++row) out[row] = InverseDistance(dx, top - row);
}

// Columns [first, last) of the grid, each as left sum + right sum. Columns
// are summed a few at a time so that the grid is written a row of them at
// once, not one value per row and page.
void ComputeColumns(const TChargeLayout& charges, int32_t first, int32_t last, double* values)
{
    constexpr int32_t Block = 8;
    TPlateColumn plate;
    std::vector<double> left(static_cast<size_t>(Block) * N);
    std::vector<double> right(static_cast<size_t>(Block) * N);
    const auto side = [&](const TSideCharges& s, int32_t column, double* out) {
        if (!s.Charged) {
            std::fill(out, out + N, 0.0);
            return;
        }
        if (s.Plate)
            plate.Sum(s, column, out);
        else
            SphereColumn(s, column, out);
        const double weight = s.Weight;
        for (int32_t row = 0; row < N; ++row) out[row] *= weight;
    };
    for (int32_t start = first; start < last; start += Block) {
        const int32_t width = std::min(Block, last - start);
        for (int32_t i = 0; i < width; ++i) {
            side(charges.Left, start + i, left.data() + static_cast<size_t>(i) * N);
            side(charges.Right, start + i, right.data() + static_cast<size_t>(i) * N);
        }
        for (int32_t row = 0; row < N; ++row) {
            double* out = values + static_cast<size_t>(row) * N + start;
            for (int32_t i = 0; i < width; ++i)
                out[i] = left[static_cast<size_t>(i) * N + row] + right[static_cast<size_t>(i) * N + row];
        }
        // The point charges after the electrodes, one after another.
        for (int32_t p = 0; p < charges.PointCount; ++p) {
            for (int32_t i = 0; i < width; ++i) {
                side(charges.Points[p], start + i, left.data() + static_cast<size_t>(i) * N);
                for (int32_t row = 0; row < N; ++row)
                    values[static_cast<size_t>(row) * N + start + i] += left[static_cast<size_t>(i) * N + row];
            }
        }
    }
}

void BlockBox(std::vector<uint8_t>& blocked, const TPixelRect& box)
{
    const TPixelRect area = Intersection(box, TPixelRect{0, 0, N, N});
    for (int32_t row = area.Top; row < area.Bottom; ++row)
        std::fill(blocked.begin() + static_cast<ptrdiff_t>(row) * N + area.Left,
                  blocked.begin() + static_cast<ptrdiff_t>(row) * N + area.Right, uint8_t{1});
}

void ComputeBlocked(const TChargeLayout& charges, std::vector<uint8_t>& blocked)
{
    blocked.assign(Cells, 0);
    if (charges.Conductors) {
        for (const TLineCharge& line : charges.Problem.Lines)
            BlockBox(blocked, PointChargeBox(static_cast<int32_t>(std::lrint(line.At.X)),
                                             static_cast<int32_t>(std::lrint(line.At.Y))));
        return;
    }
    const auto side = [&](const TSideCharges& s, int32_t sphereSize) {
        if (!s.Charged) return;
        BlockBox(blocked, s.Plate ? PlateBox(s.X, s.Y) : SphereBox(s.X, s.Y, sphereSize));
    };
    side(charges.Left, LeftSphereSize);
    side(charges.Right, RightSphereSize);
    for (int32_t i = 0; i < charges.PointCount; ++i)
        BlockBox(blocked, PointChargeBox(charges.Points[i].X, charges.Points[i].Y));
}

// --- Marching squares -------------------------------------------------

// Edge numbers: the horizontal edge from (c, r) to (c + 1, r) is
// r * (N - 1) + c; the vertical edge from (c, r) to (c, r + 1) follows
// after all horizontal ones as HorizontalEdges + r * N + c.
constexpr int32_t HorizontalEdges = N * (N - 1);

inline int32_t HorizontalEdge(int32_t column, int32_t row) { return row * (N - 1) + column; }
inline int32_t VerticalEdge(int32_t column, int32_t row) { return HorizontalEdges + row * N + column; }

struct TSegment {
    int32_t A;
    int32_t B;
};

// The cell's sides, and which sides each corner case joins: bit 0 the top
// left corner above the level, bit 1 top right, bit 2 bottom right, bit 3
// bottom left. Saddles (5, 10) are split by the value at the centre.
enum TSide { sTop, sRight, sBottom, sLeft };
struct TCase {
    int Count;
    TSide Pairs[2][2];
};
constexpr TCase Cases[16] = {
    {0, {}},
    {1, {{sTop, sLeft}}},
    {1, {{sTop, sRight}}},
    {1, {{sLeft, sRight}}},
    {1, {{sRight, sBottom}}},
    {2, {{sTop, sLeft}, {sRight, sBottom}}},  // saddle, centre below
    {1, {{sTop, sBottom}}},
    {1, {{sLeft, sBottom}}},
    {1, {{sLeft, sBottom}}},
    {1, {{sTop, sBottom}}},
    {2, {{sTop, sRight}, {sLeft, sBottom}}},  // saddle, centre below
    {1, {{sRight, sBottom}}},
    {1, {{sLeft, sRight}}},
    {1, {{sTop, sRight}}},
    {1, {{sTop, sLeft}}},
    {0, {}},
};
// With the centre above the level the saddles join the other way.
constexpr TCase SaddleAbove5 = {2, {{sTop, sRight}, {sLeft, sBottom}}};
constexpr TCase SaddleAbove10 = {2, {{sTop, sLeft}, {sRight, sBottom}}};

inline int32_t EdgeOf(TSide side, int32_t column, int32_t row)
{
    switch (side) {
    case sTop: return HorizontalEdge(column, row);
    case sRight: return VerticalEdge(column + 1, row);
    case sBottom: return HorizontalEdge(column, row + 1);
    case sLeft: break;
    }
    return VerticalEdge(column, row);
}

// Where the level crosses an edge, in sheet pixel coordinates.
TSheetPoint Crossing(const TPotentialGrid& grid, int32_t edge, double level)
{
    int32_t c0, r0, c1, r1;
    if (edge < HorizontalEdges) {
        r0 = r1 = edge / (N - 1);
        c0 = edge % (N - 1);
        c1 = c0 + 1;
    } else {
        const int32_t e = edge - HorizontalEdges;
        r0 = e / N;
        c0 = c1 = e % N;
        r1 = r0 + 1;
    }
    const double v0 = grid.At(c0, r0);
    const double v1 = grid.At(c1, r1);
    const double t = (level - v0) / (v1 - v0);
    return {c0 + 0.5 + t * (c1 - c0), r0 + 0.5 + t * (r1 - r0)};
}

int32_t LevelSlot(int32_t levelIndex) { return levelIndex + MaxLevelIndex; }
constexpr int32_t LevelCount = 2 * MaxLevelIndex + 1;

// The lowest level index whose level is at or above v.
int32_t FirstLevelAtOrAbove(double v, double step)
{
    const double k = std::ceil(v / step);
    if (k < -MaxLevelIndex) return -MaxLevelIndex;
    if (k > MaxLevelIndex + 1) return MaxLevelIndex + 1;
    return static_cast<int32_t>(k);
}

// Joins one level's segments into polylines through the edges they share.
// Every edge crossing belongs to at most one segment of each of its two
// cells, so an edge has one or two segments; the pairs are found by sorting.
class TJoiner {
public:
    void Join(const TPotentialGrid& grid, const std::vector<TSegment>& segments, int32_t levelIndex,
              std::vector<TContourLine>& lines)
    {
        ends_.clear();
        for (size_t i = 0; i < segments.size(); ++i) {
            ends_.push_back({segments[i].A, static_cast<int32_t>(i)});
            ends_.push_back({segments[i].B, static_cast<int32_t>(i)});
        }
        std::sort(ends_.begin(), ends_.end());
        // For each segment's end A and B, the other segment at that edge, or -1.
        neighbourA_.assign(segments.size(), -1);
        neighbourB_.assign(segments.size(), -1);
        for (size_t i = 0; i + 1 < ends_.size(); ++i) {
            if (ends_[i].Edge != ends_[i + 1].Edge) continue;
            Link(segments, ends_[i].Edge, ends_[i].Segment, ends_[i + 1].Segment);
            Link(segments, ends_[i].Edge, ends_[i + 1].Segment, ends_[i].Segment);
            ++i;
        }
        used_.assign(segments.size(), 0);
        const double level = levelIndex * grid.Step;
        const auto follow = [&](int32_t start, bool fromA) {
            TContourLine line;
            line.LevelIndex = levelIndex;
            line.Level = level;
            line.Sign = levelIndex > 0 ? 1 : levelIndex < 0 ? -1 : 0;
            const int32_t firstEdge = fromA ? segments[static_cast<size_t>(start)].A : segments[static_cast<size_t>(start)].B;
            line.Points.push_back(Crossing(grid, firstEdge, level));
            int32_t segment = start;
            bool enteredAtA = fromA;
            int32_t edge = firstEdge;
            while (segment >= 0 && !used_[static_cast<size_t>(segment)]) {
                used_[static_cast<size_t>(segment)] = 1;
                const TSegment& s = segments[static_cast<size_t>(segment)];
                edge = enteredAtA ? s.B : s.A;
                line.Points.push_back(Crossing(grid, edge, level));
                const int32_t next = enteredAtA ? neighbourB_[static_cast<size_t>(segment)]
                                                : neighbourA_[static_cast<size_t>(segment)];
                if (next >= 0) enteredAtA = segments[static_cast<size_t>(next)].A == edge;
                segment = next;
            }
            line.Closed = edge == firstEdge && line.Points.size() > 2;
            lines.push_back(std::move(line));
        };
        // Open lines from their ends first, then the closed loops.
        for (size_t i = 0; i < segments.size(); ++i) {
            if (!used_[i] && neighbourA_[i] < 0) follow(static_cast<int32_t>(i), true);
            if (!used_[i] && neighbourB_[i] < 0) follow(static_cast<int32_t>(i), false);
        }
        for (size_t i = 0; i < segments.size(); ++i)
            if (!used_[i]) follow(static_cast<int32_t>(i), true);
    }

private:
    struct TEnd {
        int32_t Edge;
        int32_t Segment;
        friend bool operator<(const TEnd& a, const TEnd& b)
        {
            return a.Edge != b.Edge ? a.Edge < b.Edge : a.Segment < b.Segment;
        }
    };

    void Link(const std::vector<TSegment>& segments, int32_t edge, int32_t segment, int32_t other)
    {
        if (segments[static_cast<size_t>(segment)].A == edge)
            neighbourA_[static_cast<size_t>(segment)] = other;
        else
            neighbourB_[static_cast<size_t>(segment)] = other;
    }

    std::vector<TEnd> ends_;
    std::vector<int32_t> neighbourA_;
    std::vector<int32_t> neighbourB_;
    std::vector<uint8_t> used_;
};

}  // namespace

void ComputePotentialGrid(const TChargeLayout& charges, const TPotentialKey& key, TPotentialGrid& grid, int threads)
{
    grid.Key = key;
    grid.Values.resize(Cells);
    if (charges.Conductors) {
        grid.Step = ConductorEquipotentialStep;
        ComputeBlocked(charges, grid.Blocked);
        ConductorPotentialValues(*SolvedConductors(charges.Problem), grid.Values.data(), threads);
        return;
    }
    grid.Step = EquipotentialStep;
    threads = std::clamp(threads, 1, 16);
    std::vector<std::thread> helpers;
    const auto band = [&](int i) { return N * i / threads; };
    for (int i = 1; i < threads; ++i)
        helpers.emplace_back(ComputeColumns, std::cref(charges), band(i), band(i + 1), grid.Values.data());
    ComputeBlocked(charges, grid.Blocked);
    ComputeColumns(charges, band(0), band(1), grid.Values.data());
    for (std::thread& t : helpers) t.join();
}

void ComputePotentialGrid(const TScene& scene, TPotentialGrid& grid, int threads)
{
    ComputePotentialGrid(ChargeLayoutOf(scene), PotentialKeyOf(scene), grid, threads);
}

void ComputePotentialGridDirect(const TChargeLayout& charges, TPotentialGrid& grid)
{
    grid.Values.resize(Cells);
    ComputeBlocked(charges, grid.Blocked);
    if (charges.Conductors) {
        grid.Step = ConductorEquipotentialStep;
        const auto solution = SolvedConductors(charges.Problem);
        for (int32_t row = 0; row < N; ++row)
            for (int32_t column = 0; column < N; ++column) {
                const TVec2 p{static_cast<double>(ModelXOfColumn(column)), static_cast<double>(ModelYOfRow(row))};
                grid.Values[static_cast<size_t>(row) * N + column] = ConductorPotential(*solution, p);
            }
        return;
    }
    grid.Step = EquipotentialStep;
    const auto side = [](const TSideCharges& s, double x, double y) {
        if (!s.Charged) return 0.0;
        if (!s.Plate) return s.Weight * InverseDistance(x - s.X, y - s.Y);
        double sum = 0.0;
        for (int32_t i = 1; i <= PlateCharges; ++i) sum += InverseDistance(x - s.X, y - PlateChargeY(s.Y, i));
        return s.Weight * sum;
    };
    const auto all = [&](double x, double y) {
        double sum = side(charges.Left, x, y) + side(charges.Right, x, y);
        for (int32_t i = 0; i < charges.PointCount; ++i) sum += side(charges.Points[i], x, y);
        return sum;
    };
    for (int32_t row = 0; row < N; ++row) {
        for (int32_t column = 0; column < N; ++column) {
            const double x = ModelXOfColumn(column);
            const double y = ModelYOfRow(row);
            grid.Values[static_cast<size_t>(row) * N + column] = all(x, y);
        }
    }
}

TEquipotentials ContourLines(const TPotentialGrid& grid)
{
    TEquipotentials result;
    result.Key = grid.Key;
    result.Computed = true;
    if (grid.Values.size() != Cells) return result;

    std::vector<std::vector<TSegment>> segments(LevelCount);
    for (int32_t row = 0; row + 1 < N; ++row) {
        for (int32_t column = 0; column + 1 < N; ++column) {
            if (grid.IsBlocked(column, row) || grid.IsBlocked(column + 1, row) || grid.IsBlocked(column, row + 1) ||
                grid.IsBlocked(column + 1, row + 1))
                continue;
            const double a = grid.At(column, row);
            const double b = grid.At(column + 1, row);
            const double c = grid.At(column + 1, row + 1);
            const double d = grid.At(column, row + 1);
            const double low = std::min(std::min(a, b), std::min(c, d));
            const double high = std::max(std::max(a, b), std::max(c, d));
            // Levels L with low <= L < high cross the cell (a corner counts
            // as above the level when it is strictly greater).
            const int32_t firstLevel = FirstLevelAtOrAbove(low, grid.Step);
            for (int32_t k = firstLevel; k <= MaxLevelIndex; ++k) {
                const double level = k * grid.Step;
                if (!(level < high)) break;
                const int index = (a > level ? 1 : 0) | (b > level ? 2 : 0) | (c > level ? 4 : 0) | (d > level ? 8 : 0);
                const TCase* cell = &Cases[index];
                if (index == 5 || index == 10) {
                    const double centre = ((a + b) + (c + d)) / 4.0;
                    if (centre > level) cell = index == 5 ? &SaddleAbove5 : &SaddleAbove10;
                }
                for (int i = 0; i < cell->Count; ++i)
                    segments[static_cast<size_t>(LevelSlot(k))].push_back(
                        {EdgeOf(cell->Pairs[i][0], column, row), EdgeOf(cell->Pairs[i][1], column, row)});
            }
        }
    }
    TJoiner joiner;
    for (int32_t k = -MaxLevelIndex; k <= MaxLevelIndex; ++k)
        joiner.Join(grid, segments[static_cast<size_t>(LevelSlot(k))], k, result.Lines);
    return result;
}

TEquipotentials ComputeEquipotentials(const TScene& scene, int threads)
{
    TPotentialGrid grid;
    ComputePotentialGrid(scene, grid, threads);
    return ContourLines(grid);
}

bool TEquipotentialCache::Update(const TScene& scene, int threads)
{
    if (!NeedsUpdate(scene)) return false;
    ComputePotentialGrid(scene, grid_, threads);
    lines_ = ContourLines(grid_);
    return true;
}

}  // namespace brovantik
