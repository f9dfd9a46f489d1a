// SPDX-License-Identifier: GPL-3.0-or-later
// A run whose coming lines are traced ahead on worker threads.
//
// The run itself stays on the calling thread and does everything the
// one-thread run does, in the same order: it pumps events once in every
// step, asks the surface whether every newly reached pixel is free, paints
// it in the grey level of that step's shading and background, and ends
// lines and the run on the same tests. What it takes from the workers is
// only the arithmetic of the steps: each line's record (LineRecord.h),
// traced from the line's start on a copy of the scene and of the stop
// pixels. A record is used only while the run's inputs are those it was
// traced with and every pixel reads as the copy said; from the step where
// that no longer holds, the line goes on as the one-thread run would
// (TraceLine.h), and the records traced ahead for the old inputs are
// dropped. So the picture, the result and the scene's values at every line
// end are the one-thread run's, whatever the user does when.
#pragma once

#include <cstdint>

#include "Scene.h"
#include "Tracer.h"
#include "TracerPorts.h"

namespace brovantik {

// For tests: what the run did with the lines traced ahead, counted once
// per line, and a hold that makes both ways certain on any machine, also
// on one core. With HoldUntilAhead = n the run waits at every line start
// until the records of that line and the n - 1 after it (as far as the
// workers look ahead) are finished, so a record is there to be used, or to
// be dropped when the user changes what bends the lines.
//
// A worker that falls behind (descheduled on a busy machine) leaves its
// line to the run, which traces the rest itself, so that the window is not
// kept waiting. TakeOverLine / TakeOverStep make that happen at a chosen
// step of a line whose record is there.
struct TParallelProbe {
    int HoldUntilAhead = 0;  // 0: the run never waits for more than its own line
    int32_t TakeOverLine = 0;   // 0: none
    uint64_t TakeOverStep = 0;  // from 1: the run traces this step and on itself
    uint64_t Used = 0;       // lines drawn from their record to the line's end
    uint64_t Dropped = 0;    // lines whose record no longer held: traced again
    uint64_t TakenOver = 0;  // lines the run traced on by itself, the records ahead kept
};

// threads <= 1 is the one-thread run. stopPixels answers IsFreePixel as
// surface does, without anything else: the workers' copy is taken from it
// on this thread.
TRunOutcome TraceParallel(TTraceMode mode, TScene& scene, ITraceSurface& surface, const ITraceSurface& stopPixels,
                          IEventPump& pump, int threads, TParallelProbe* probe = nullptr);

// All the processor's cores.
int AllCores();

}  // namespace brovantik
