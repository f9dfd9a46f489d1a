// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConductorSolveCache.h"

#include <array>
#include <mutex>

namespace brovantik {

namespace {

bool SameBody(const TConductorBody& a, const TConductorBody& b)
{
    return a.Shape == b.Shape && a.Left == b.Left && a.Right == b.Right && a.Bottom == b.Bottom && a.Top == b.Top &&
           a.Centre.X == b.Centre.X && a.Centre.Y == b.Centre.Y && a.Radius == b.Radius && a.Charge == b.Charge &&
           a.LeftSide == b.LeftSide;
}

bool SameLine(const TLineCharge& a, const TLineCharge& b)
{
    return a.At.X == b.At.X && a.At.Y == b.At.Y && a.Lambda == b.Lambda && a.Units == b.Units;
}

// The probe and the labels on the window's thread and the lines on theirs
// may each be on a scene of their own for a moment (during a drag).
constexpr std::size_t Kept = 4;

struct TKept {
    std::mutex Lock;
    std::array<std::shared_ptr<const TConductorSolution>, Kept> Solutions;
    std::size_t Next = 0;
};

TKept& KeptSolutions()
{
    static TKept kept;
    return kept;
}

}  // namespace

bool SameConductorProblem(const TConductorProblem& a, const TConductorProblem& b)
{
    if (a.Bodies.size() != b.Bodies.size() || a.Lines.size() != b.Lines.size()) return false;
    for (std::size_t i = 0; i < a.Bodies.size(); ++i)
        if (!SameBody(a.Bodies[i], b.Bodies[i])) return false;
    for (std::size_t i = 0; i < a.Lines.size(); ++i)
        if (!SameLine(a.Lines[i], b.Lines[i])) return false;
    return true;
}

std::shared_ptr<const TConductorSolution> SolvedConductors(const TConductorProblem& problem)
{
    TKept& kept = KeptSolutions();
    {
        const std::lock_guard<std::mutex> hold(kept.Lock);
        for (const auto& s : kept.Solutions)
            if (s && SameConductorProblem(s->Problem, problem)) return s;
    }
    // Solved outside the lock, so a thread asking for another scene waits
    // for nobody's solve but its own.
    auto solved = std::make_shared<const TConductorSolution>(SolveConductors(problem));
    const std::lock_guard<std::mutex> hold(kept.Lock);
    kept.Solutions[kept.Next] = solved;
    kept.Next = (kept.Next + 1) % Kept;
    return solved;
}

}  // namespace brovantik
