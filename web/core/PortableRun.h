// SPDX-License-Identifier: GPL-3.0-or-later
// One run of a stored scene on a fresh sheet, on the calling thread, with
// no window around it: what the web page's worker and the portable
// renderer both do. The run reports each finished line and asks, every few
// thousand steps, whether to stop, so a page can show the lines as they grow
// and end the run after the line in progress.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Scene.h"
#include "SceneRecord.h"
#include "Sheet.h"
#include "Tracer.h"

namespace brovantik {

// What the person asked for during the run: Abbrechen ends the line in
// progress and the run; Löschen ends the run after the line in progress.
enum TRunStop { rsGoOn, rsAbort, rsFinish };

struct TRunWatch {
    // After each finished line, with the lines finished so far.
    std::function<void(int32_t lines)> LineDone;
    std::function<TRunStop()> Stop;
};

// The scene of record as the renderer sets it: the record's values, the
// geometry checked, the stored start while it is offered, else the default.
// False with a one-line German reason when nothing can be traced.
bool SceneOfRecord(const TSceneRecord& record, TScene& scene, std::string& error);

// Draws scene on sheet and traces one whole run.
TRunOutcome RunScene(TScene& scene, TSheet& sheet, const TRunWatch& watch = {});

}  // namespace brovantik
