// SPDX-License-Identifier: GPL-3.0-or-later
// One run with its scripted user on the stand-in sheet: the pump plays the
// user at chosen steps, the log holds every paint and stop of the run.
#pragma once

#include "Scene.h"
#include "StandInSheet.h"
#include "TraceScript.h"
#include "Tracer.h"

namespace brovantik::testkit {

struct TScriptedRun {
    TScene Scene;
    TRunLog Log;
    TStandInSheet Sheet{Scene};
    TRecordingSurface Surface{Sheet, Scene, Log};
    TScriptedPump Pump{Scene, Log};
    TRunOutcome Outcome;
};

}  // namespace brovantik::testkit
