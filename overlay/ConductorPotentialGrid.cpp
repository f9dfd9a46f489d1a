// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConductorPotentialGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <thread>
#include <vector>

#include "Sheet.h"
#include "SheetCoordinates.h"

namespace brovantik {

namespace {

using TComplex = std::complex<double>;
constexpr int P = ConductorGridOrder;
constexpr int N = SheetSize;
constexpr int Tile = 8;
constexpr int Tiles = N / Tile;
static_assert(Tiles * Tile == N, "the tiles cover the sheet");
constexpr int LeafPanels = 8;
// Half the diagonal between a tile's outermost pixel centres.
const double TileRadius = 0.5 * (Tile - 1) * std::sqrt(2.0);

// A run of panels along one outline, or a line charge. Its potential far
// away is Re[A[0] log w + sum A[k] w^-k], w = z - Centre.
struct TRun {
    TComplex Centre;
    double Radius = 0.0;
    int First = 0, Last = 0;  // its panels; none for a line charge
    int Line = -1;            // the line charge it is, or -1
    int Children[2] = {-1, -1};
    std::array<TComplex, P + 1> A{};
};

TComplex ComplexOf(TVec2 v) { return {v.X, v.Y}; }

class TRunTree {
public:
    explicit TRunTree(const TConductorSolution& s) : s_(s)
    {
        const int panels = static_cast<int>(s.Panels.size());
        for (int first = 0; first < panels;) {
            int last = first;
            while (last < panels && s.Panels[last].Body == s.Panels[first].Body) ++last;
            Roots.push_back(Build(first, last));
            first = last;
        }
        for (int i = 0; i < static_cast<int>(s.Problem.Lines.size()); ++i) {
            TRun line;
            line.Centre = ComplexOf(s.Problem.Lines[i].At);
            line.Line = i;
            line.A[0] = -2.0 * s.Problem.Lines[i].Lambda;
            Roots.push_back(static_cast<int>(Runs.size()));
            Runs.push_back(line);
        }
    }

    std::vector<TRun> Runs;
    std::vector<int> Roots;

private:
    int Build(int first, int last)
    {
        TRun run;
        run.First = first;
        run.Last = last;
        double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
        double length = 0.0;
        for (int j = first; j < last; ++j) {
            const TLinePanel& p = s_.Panels[j];
            for (const TVec2 v : {p.A, p.B}) {
                left = std::min(left, v.X);
                right = std::max(right, v.X);
                bottom = std::min(bottom, v.Y);
                top = std::max(top, v.Y);
            }
            length += p.Length;
        }
        run.Centre = {0.5 * (left + right), 0.5 * (bottom + top)};
        for (int j = first; j < last; ++j)
            for (const TVec2 v : {s_.Panels[j].A, s_.Panels[j].B})
                run.Radius = std::max(run.Radius, std::abs(ComplexOf(v) - run.Centre));
        Expand(run);
        const int index = static_cast<int>(Runs.size());
        Runs.push_back(run);
        if (last - first <= LeafPanels) return index;
        // Split where half the run's outline lies behind.
        int middle = first;
        double behind = 0.0;
        while (middle < last - 1 && behind + 0.5 * s_.Panels[middle].Length < 0.5 * length)
            behind += s_.Panels[middle++].Length;
        middle = std::clamp(middle, first + 1, last - 1);
        const int a = Build(first, middle);
        const int b = Build(middle, last);
        Runs[index].Children[0] = a;
        Runs[index].Children[1] = b;
        return index;
    }

    // -2 sigma int log(z - y) ds = -2 Q log w + sum (2 / k) M_k w^-k with
    // M_k = sigma int (y - c)^k ds, which on a straight panel is
    // sigma ((B - c)^(k+1) - (A - c)^(k+1)) / ((k + 1) t).
    void Expand(TRun& run) const
    {
        for (int j = run.First; j < run.Last; ++j) {
            const TLinePanel& p = s_.Panels[j];
            const double sigma = s_.Density[j];
            run.A[0] += -2.0 * sigma * p.Length;
            const TComplex a = ComplexOf(p.A) - run.Centre, b = ComplexOf(p.B) - run.Centre;
            const TComplex perTangent = sigma / ComplexOf(p.Tangent);
            TComplex powA = a, powB = b;
            for (int k = 1; k <= P; ++k) {
                powA *= a;
                powB *= b;
                run.A[k] += (2.0 / k) * perTangent * (powB - powA) / static_cast<double>(k + 1);
            }
        }
    }

    const TConductorSolution& s_;
};

struct TBinomials {
    // C(l + k - 1, k - 1) for 1 <= l, k <= P.
    std::array<std::array<double, P + 1>, P + 1> Of{};
    TBinomials()
    {
        std::array<std::array<double, 2 * P + 1>, 2 * P + 1> c{};
        for (int n = 0; n <= 2 * P; ++n) {
            c[n][0] = 1.0;
            for (int k = 1; k <= n; ++k) c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0.0);
        }
        for (int l = 1; l <= P; ++l)
            for (int k = 1; k <= P; ++k) Of[l][k] = c[l + k - 1][k - 1];
    }
};

const TBinomials& Binomials()
{
    static const TBinomials b;
    return b;
}

// The local expansion about a tile's centre of the runs far from it:
// phi(z) = Re sum L[l] (z - centre)^l.
void AddFarRun(const TRun& run, TComplex toRun, std::array<TComplex, P + 1>& local)
{
    const TBinomials& binomial = Binomials();
    const TComplex inverse = 1.0 / toRun;
    std::array<TComplex, P + 1> t{};
    TComplex power = 1.0;
    TComplex constant = run.A[0] * std::log(std::abs(toRun));
    for (int k = 1; k <= P; ++k) {
        power *= -inverse;
        t[k] = run.A[k] * power;
        constant += t[k];
    }
    local[0] += constant;
    TComplex inversePower = 1.0;
    for (int l = 1; l <= P; ++l) {
        inversePower *= inverse;
        TComplex sum = -run.A[0] / static_cast<double>(l);
        for (int k = 1; k <= P; ++k) sum += t[k] * binomial.Of[l][k];
        local[l] += inversePower * sum;
    }
}

class TTileWork {
public:
    TTileWork(const TConductorSolution& s, const TRunTree& tree, double* values)
        : s_(s), tree_(tree), values_(values)
    {
    }

    void Rows(int firstTileRow, int lastTileRow)
    {
        for (int tr = firstTileRow; tr < lastTileRow; ++tr)
            for (int tc = 0; tc < Tiles; ++tc) One(tc, tr);
    }

private:
    void One(int tileColumn, int tileRow)
    {
        const int column0 = tileColumn * Tile, row0 = tileRow * Tile;
        const TComplex centre{ModelXOfColumn(column0) + 0.5 * (Tile - 1), ModelYOfRow(row0) - 0.5 * (Tile - 1)};
        std::array<TComplex, P + 1> local{};
        near_.clear();
        stack_.assign(tree_.Roots.begin(), tree_.Roots.end());
        while (!stack_.empty()) {
            const int index = stack_.back();
            stack_.pop_back();
            const TRun& run = tree_.Runs[index];
            const TComplex toRun = run.Centre - centre;
            if (run.Radius + TileRadius < ConductorGridSeparation * std::abs(toRun)) {
                AddFarRun(run, toRun, local);
            } else if (run.Children[0] < 0) {
                near_.push_back(index);
            } else {
                stack_.push_back(run.Children[1]);
                stack_.push_back(run.Children[0]);
            }
        }
        for (int r = 0; r < Tile; ++r) {
            for (int c = 0; c < Tile; ++c) {
                const int column = column0 + c, row = row0 + r;
                const TVec2 p{static_cast<double>(ModelXOfColumn(column)), static_cast<double>(ModelYOfRow(row))};
                values_[static_cast<std::size_t>(row) * N + column] = At(p, centre, local);
            }
        }
    }

    double At(TVec2 p, TComplex centre, const std::array<TComplex, P + 1>& local) const
    {
        const int32_t body = BodyAt(s_, p);
        if (body >= 0) return s_.BodyPotential[body];
        const TComplex w = ComplexOf(p) - centre;
        TComplex far = local[P];
        for (int l = P - 1; l >= 0; --l) far = far * w + local[l];
        double phi = far.real();
        for (const int index : near_) {
            const TRun& run = tree_.Runs[index];
            if (run.Line >= 0) {
                const TVec2 d = p - s_.Problem.Lines[run.Line].At;
                phi += -s_.Problem.Lines[run.Line].Lambda * std::log(std::max(Dot(d, d), 0.25));
                continue;
            }
            for (int j = run.First; j < run.Last; ++j) phi += -2.0 * s_.Density[j] * PanelLogIntegral(s_.Panels[j], p);
        }
        return phi;
    }

    const TConductorSolution& s_;
    const TRunTree& tree_;
    double* values_;
    std::vector<int> near_;
    std::vector<int> stack_;
};

}  // namespace

void ConductorPotentialValues(const TConductorSolution& solution, double* values, int threads)
{
    const TRunTree tree(solution);
    threads = std::clamp(threads, 1, 16);
    const auto band = [&](int i) { return Tiles * i / threads; };
    const auto work = [&](int i) { TTileWork(solution, tree, values).Rows(band(i), band(i + 1)); };
    std::vector<std::thread> helpers;
    for (int i = 1; i < threads; ++i) helpers.emplace_back(work, i);
    work(0);
    for (std::thread& t : helpers) t.join();
}

}  // namespace brovantik
