// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConductorSolveCache.h"

#include <array>
#include <exception>
#include <future>
#include <mutex>
#include <optional>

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

using TFuture = std::shared_future<std::shared_ptr<const TConductorSolution>>;

struct TEntry {
    TConductorProblem Problem;
    TFuture Solution;
};

struct TKept {
    std::mutex Lock;
    std::array<std::optional<TEntry>, Kept> Entries;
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
    std::promise<std::shared_ptr<const TConductorSolution>> promise;
    TFuture found;
    {
        const std::lock_guard<std::mutex> hold(kept.Lock);
        for (const auto& entry : kept.Entries)
            if (entry && SameConductorProblem(entry->Problem, problem)) found = entry->Solution;
        if (!found.valid()) {
            kept.Entries[kept.Next] = TEntry{problem, promise.get_future().share()};
            kept.Next = (kept.Next + 1) % Kept;
        }
    }
    // Solved, or being solved by another thread: its result, once there.
    if (found.valid()) return found.get();
    // Solved outside the lock, so a thread asking for another scene waits
    // for nobody's solve but its own.
    try {
        auto solved = std::make_shared<const TConductorSolution>(SolveConductors(problem));
        promise.set_value(solved);
        return solved;
    } catch (...) {
        promise.set_exception(std::current_exception());
        throw;
    }
}

}  // namespace brovantik
