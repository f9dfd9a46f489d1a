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
#include "conductors/GaussLegendre.h"

namespace brovantik {

namespace {

using TComplex = std::complex<double>;
constexpr int P = ConductorGridOrder;
constexpr int N = SheetSize;
// With 680 pixels a side this gives 85 tiles per row and column; the assert rules out a partial
// tile at the edge.
constexpr int Tile = 8;
constexpr int Tiles = N / Tile;
static_assert(Tiles * Tile == N, "the tiles cover the sheet");
// Half the diagonal between a tile's outermost pixel centres.
const double TileRadius = 0.5 * (Tile - 1) * std::sqrt(2.0);

// A run of strip elements along one outline, a cylinder, or a line
// charge. Its potential far away is Re[A[0] log w + sum A[k] w^-k],
// w = z - Centre.
struct TRun {
    // For element runs, the centre of the bounding box of the elements' end points; for a cylinder
    // or line charge, its own centre.
    TComplex Centre;
    // Greatest distance from Centre to any element end point; zero for a line charge.
    double Radius = 0.0;
    int First = 0, Last = 0;  // its elements; none for a cylinder or a line charge
    int Cylinder = -1;        // the cylinder it is, or -1
    int Line = -1;            // the line charge it is, or -1
    // Both -1 on a leaf; the traversal in One relies on Children[0] < 0 to detect it.
    int Children[2] = {-1, -1};
    std::array<TComplex, P + 1> A{};
};

TComplex ComplexOf(TVec2 v) { return {v.X, v.Y}; }

// Gauss-Legendre points on [-1, 1], exact for the polynomials of degree
// 3 P + ElementOrder a corner element's moments need.
constexpr int MomentPoints = 48;
struct TMomentRule {
    std::array<double, MomentPoints> Point{}, Weight{};
    TMomentRule() { GaussLegendreDescending(MomentPoints, Point.data(), Weight.data()); }
};

const TMomentRule& MomentRule()
{
    // Built once on first use; C++11 static-local initialisation is thread-safe.
    static const TMomentRule rule;
    return rule;
}

class TRunTree {
public:
    // Roots come in three groups: one tree per stretch of consecutive elements of the same body,
    // then one leaf per cylinder, then one leaf per line charge.
    explicit TRunTree(const TConductorSolution& s) : s_(s)
    {
        const int elements = static_cast<int>(s.Elements.size());
        for (int first = 0; first < elements;) {
            int last = first;
            while (last < elements && s.Elements[last].Body == s.Elements[first].Body) ++last;
            Roots.push_back(Build(first, last));
            first = last;
        }
        for (int c = 0; c < static_cast<int>(s.Cylinders.size()); ++c) {
            const TCylinderNodes& nodes = s.Cylinders[c];
            const TSolvedCylinder& solved = s.CylinderDensity[c];
            TRun run;
            run.Centre = ComplexOf(nodes.Centre);
            run.Radius = nodes.Radius;
            run.Cylinder = c;
            // Its Laurent series is the field's, conj(E) = sum L_k a^k w^-(k+1),
            // and E = -grad phi: A_0 = -L_0, A_k = L_k a^k / k.
            TComplex power = 1.0;
            // The series stops at P or at the last Laurent coefficient the solver supplied,
            // whichever comes first.
            for (int k = 0; k <= P && k < static_cast<int>(solved.Laurent.size()); ++k) {
                run.A[k] = k == 0 ? -solved.Laurent[0] : solved.Laurent[k] * power / static_cast<double>(k);
                power *= nodes.Radius;
            }
            Roots.push_back(static_cast<int>(Runs.size()));
            Runs.push_back(run);
        }
        for (int i = 0; i < static_cast<int>(s.Problem.Lines.size()); ++i) {
            TRun line;
            line.Centre = ComplexOf(s.Problem.Lines[i].At);
            line.Line = i;
            // A line charge's potential is -lambda log r^2 = -2 lambda log r, as At sums it near
            // by, so its only term is A[0] = -2 lambda.
            line.A[0] = -2.0 * s.Problem.Lines[i].Lambda;
            Roots.push_back(static_cast<int>(Runs.size()));
            Runs.push_back(line);
        }
    }

    std::vector<TRun> Runs;
    std::vector<int> Roots;

private:
    // Runs are stored parent first, so index is fixed before the children are built; the children
    // are then set through Runs[index], not a reference, because the recursive push_back calls may
    // reallocate Runs.
    int Build(int first, int last)
    {
        TRun run;
        run.First = first;
        run.Last = last;
        // first < last always holds here, so the sentinels are always replaced by real extents.
        double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
        for (int j = first; j < last; ++j) {
            const TStripElement& e = s_.Elements[j];
            for (const TVec2 v : {e.A, e.B}) {
                left = std::min(left, v.X);
                right = std::max(right, v.X);
                bottom = std::min(bottom, v.Y);
                top = std::max(top, v.Y);
            }
        }
        run.Centre = {0.5 * (left + right), 0.5 * (bottom + top)};
        for (int j = first; j < last; ++j)
            for (const TVec2 v : {s_.Elements[j].A, s_.Elements[j].B})
                run.Radius = std::max(run.Radius, std::abs(ComplexOf(v) - run.Centre));
        Expand(run);
        const int index = static_cast<int>(Runs.size());
        Runs.push_back(run);
        // Leaves hold at most two elements; e.g. elements 0..5 split into [0,2) and [2,5), and the
        // latter into [2,3) and [3,5).
        if (last - first <= LeafElements) return index;
        const int middle = first + (last - first) / 2;
        const int a = Build(first, middle);
        const int b = Build(middle, last);
        Runs[index].Children[0] = a;
        Runs[index].Children[1] = b;
        return index;
    }

    // -2 int q(t) log(z - y(t)) dt = -2 Q log w + sum (2 / k) M_k w^-k with
    // M_k = int q(t) (y(t) - c)^k dt, q the charge per dt: sigma L / 2 on a
    // straight element, mu = sigma dr/dt on a corner one, both polynomials.
    void Expand(TRun& run) const
    {
        const TMomentRule& rule = MomentRule();
        for (int j = run.First; j < run.Last; ++j) {
            const TStripElement& e = s_.Elements[j];
            const TSolvedElement& solved = s_.ElementDensity[j];
            for (int g = 0; g < MomentPoints; ++g) {
                const double t = rule.Point[g];
                double q = 0.0;
                // Horner evaluation of the element's density polynomial at the Gauss point t.
                for (int n = ElementOrder - 1; n >= 0; --n) q = q * t + solved.Coefficient[n];
                // On a straight element dt covers L / 2 of length, so sigma is scaled; a corner
                // element's coefficients already carry dr/dt.
                if (!e.Corner) q *= 0.5 * e.Length;
                q *= rule.Weight[g];
                const TComplex y = ComplexOf(ElementPointAt(e, t)) - run.Centre;
                // A[0] gathers -2 Q, the log term; A[k] adds q times (y - c)^k times 2 / k.
                run.A[0] += -2.0 * q;
                TComplex power = 1.0;
                for (int k = 1; k <= P; ++k) {
                    power *= y;
                    run.A[k] += (2.0 / k) * q * power;
                }
            }
        }
    }

    static constexpr int LeafElements = 2;
    // A reference: the solution must outlive the tree.
    const TConductorSolution& s_;
};

// Pascal's triangle up to row 2 P covers l + k - 1 <= 2 P - 1.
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

// Each band of tile rows gets its own instance, so near_ and stack_ are private scratch; threads
// share only the read-only tree and write disjoint rows of values.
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
        // The tile's centre lies midway between its outermost pixel centres, taking one model unit
        // per pixel; the minus follows from model y going up as rows go down.
        const TComplex centre{ModelXOfColumn(column0) + 0.5 * (Tile - 1), ModelYOfRow(row0) - 0.5 * (Tile - 1)};
        std::array<TComplex, P + 1> local{};
        near_.clear();
        stack_.assign(tree_.Roots.begin(), tree_.Roots.end());
        while (!stack_.empty()) {
            const int index = stack_.back();
            stack_.pop_back();
            const TRun& run = tree_.Runs[index];
            const TComplex toRun = run.Centre - centre;
            // A run is far when its circle plus the tile's lies within half the distance between
            // centres; e.g. a run of radius 10 beside a tile (radius about 4.95) is expanded only
            // beyond a distance of about 29.9.
            if (run.Radius + TileRadius < ConductorGridSeparation * std::abs(toRun)) {
                AddFarRun(run, toRun, local);
            } else if (run.Children[0] < 0) {
                near_.push_back(index);
            } else {
                // Children[1] is pushed first so Children[0] is taken next; the order depends only
                // on the tile, so results do not vary with thread count.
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
        // Inside a body the body's potential is returned directly, skipping every sum.
        const int32_t body = BodyAt(s_, p);
        if (body >= 0) return s_.BodyPotential[body];
        const TComplex w = ComplexOf(p) - centre;
        TComplex far = local[P];
        // Horner evaluation of the local expansion at w.
        for (int l = P - 1; l >= 0; --l) far = far * w + local[l];
        double phi = far.real();
        for (const int index : near_) {
            const TRun& run = tree_.Runs[index];
            if (run.Line >= 0) {
                const TVec2 d = p - s_.Problem.Lines[run.Line].At;
                // The squared distance is floored at 0.25, so the line charge's own pixel reads as
                // half a pixel away instead of infinite.
                phi += -s_.Problem.Lines[run.Line].Lambda * std::log(std::max(Dot(d, d), 0.25));
            } else if (run.Cylinder >= 0) {
                phi += CylinderPotential(s_.Cylinders[run.Cylinder], s_.CylinderDensity[run.Cylinder], p);
            } else {
                for (int j = run.First; j < run.Last; ++j) phi += ElementPotential(s_.Elements[j], s_.ElementDensity[j], p);
            }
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
    // The tree is built once on the calling thread and only read afterwards.
    const TRunTree tree(solution);
    threads = std::clamp(threads, 1, 16);
    // Tile rows are split into contiguous bands; e.g. 85 tile rows over 2 threads give rows 0..41
    // and 42..84.
    const auto band = [&](int i) { return Tiles * i / threads; };
    const auto work = [&](int i) { TTileWork(solution, tree, values).Rows(band(i), band(i + 1)); };
    std::vector<std::thread> helpers;
    for (int i = 1; i < threads; ++i) helpers.emplace_back(work, i);
    // The calling thread works band 0 while the helpers work the others, then waits for all of
    // them.
    work(0);
    for (std::thread& t : helpers) t.join();
}

}  // namespace brovantik
