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

#include "Scene.h"
#include "Tracer.h"
#include "TracerPorts.h"

namespace brovantik {

// threads <= 1 is the one-thread run. stopPixels answers IsFreePixel as
// surface does, without anything else: the workers' copy is taken from it
// on this thread.
TRunOutcome TraceParallel(TTraceMode mode, TScene& scene, ITraceSurface& surface, const ITraceSurface& stopPixels,
                          IEventPump& pump, int threads);

// All the processor's cores.
int AllCores();

}  // namespace brovantik
