// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the user during a run, and recording what the run did.
//
// TScriptedPump stands in for the window's event pump: it counts the steps
// of a run (its n-th call happens in step n, after the field evaluation and
// before the move) and runs the actions a test has scheduled, which change
// the scene the way the window's handlers would. TRecordingSurface sits
// between the tracer and a real or stand-in sheet and notes every painted
// pixel and every stop with the step and line it happened in.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Scene.h"
#include "TracerPorts.h"

namespace brovantik::testkit {

// What the pump saw in one step.
struct TStepRecord {
    int32_t Line = 0;       // LineIndex during the step
    TModelPoint Probe;      // where the step starts
    TModelPoint Field;      // the field evaluated for it
    long double PathSum = 0.0L;  // before the step adds its own length
};

struct TPaintRecord {
    int32_t Column = 0;
    int32_t Row = 0;
    uint32_t Rgb = 0;
    uint64_t Step = 0;
    int32_t Line = 0;
};

struct TRunLog {
    uint64_t Step = 0;                // steps begun so far: the step in progress
    bool KeepSteps = true;            // off for runs of millions of steps
    std::vector<TStepRecord> Steps;   // Steps[n - 1] is step n
    std::vector<TPaintRecord> Paints;
    std::vector<TPaintRecord> Stops;  // pixels that ended a line (Rgb unused)

    std::vector<TPaintRecord> PaintsOfLine(int32_t line) const
    {
        std::vector<TPaintRecord> out;
        for (const TPaintRecord& p : Paints)
            if (p.Line == line) out.push_back(p);
        return out;
    }
    uint64_t StepsOfLine(int32_t line) const
    {
        uint64_t n = 0;
        for (const TStepRecord& s : Steps) n += s.Line == line;
        return n;
    }
    bool StepPainted(uint64_t step) const
    {
        for (const TPaintRecord& p : Paints)
            if (p.Step == step) return true;
        return false;
    }
};

class TScriptedPump final : public IEventPump {
public:
    using TAction = std::function<void(TScene&)>;
    using TCondition = std::function<bool(const TScene&, uint64_t step)>;

    TScriptedPump(TScene& scene, TRunLog& log) : scene_(scene), log_(log) {}

    // Runs action in the pump of the given step (counted from 1 over the run).
    TScriptedPump& At(uint64_t step, TAction action)
    {
        return Once([step](const TScene&, uint64_t now) { return now == step; }, std::move(action));
    }
    // Runs action in the first pump for which the condition holds.
    TScriptedPump& Once(TCondition when, TAction action)
    {
        once_.push_back({std::move(when), std::move(action), false});
        return *this;
    }
    // Runs action in every pump.
    TScriptedPump& Always(std::function<void(TScene&, uint64_t step)> action)
    {
        always_.push_back(std::move(action));
        return *this;
    }

    bool PumpEvents() override
    {
        const uint64_t step = ++log_.Step;
        if (log_.KeepSteps) log_.Steps.push_back({scene_.LineIndex, scene_.Probe, scene_.Field, scene_.PathSum});
        for (TOnce& o : once_) {
            if (!o.Done && o.When(scene_, step)) {
                o.Done = true;
                o.Action(scene_);
            }
        }
        for (auto& a : always_) a(scene_, step);
        return true;
    }

private:
    struct TOnce {
        TCondition When;
        TAction Action;
        bool Done;
    };
    TScene& scene_;
    TRunLog& log_;
    std::vector<TOnce> once_;
    std::vector<std::function<void(TScene&, uint64_t)>> always_;
};

class TRecordingSurface final : public ITraceSurface {
public:
    TRecordingSurface(ITraceSurface& inner, const TScene& scene, TRunLog& log)
        : inner_(inner), scene_(scene), log_(log)
    {
    }
    bool IsFreePixel(int32_t column, int32_t row) const override
    {
        const bool free = inner_.IsFreePixel(column, row);
        if (!free) log_.Stops.push_back({column, row, 0, log_.Step, scene_.LineIndex});
        return free;
    }
    void PaintPixel(int32_t column, int32_t row, uint32_t rgb) override
    {
        log_.Paints.push_back({column, row, rgb, log_.Step, scene_.LineIndex});
        inner_.PaintPixel(column, row, rgb);
    }

private:
    ITraceSurface& inner_;
    const TScene& scene_;
    TRunLog& log_;
};

// The Abort button: the current line ends at the end of this step unless
// the step reaches a new free pixel, and no further line starts.
inline void PressAbort(TScene& s)
{
    s.StopLine = true;
    s.AbortRun = true;
}

}  // namespace brovantik::testkit

// The script's names at once, for the tests that drive runs with it
// (`using namespace brovantik::scripted;`).
namespace brovantik::scripted {
using testkit::PressAbort;
using testkit::TPaintRecord;
using testkit::TRecordingSurface;
using testkit::TRunLog;
using testkit::TScriptedPump;
}  // namespace brovantik::scripted
