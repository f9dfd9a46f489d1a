// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortableRun.h"

#include "Geometry.h"
#include "ScenePictures.h"
#include "StartRules.h"

namespace brovantik {

namespace {

// Asking the page costs a call out of the run; a few thousand steps are
// well under a millisecond.
constexpr uint32_t StepsBetweenQuestions = 4096;

class TWatchPump final : public IEventPump {
public:
    TWatchPump(TScene& scene, const TRunWatch& watch) : scene_(scene), watch_(watch) {}

    bool PumpEvents() override
    {
        // When LineIndex moves on, the line before it is reported done; line_ starts at 0, so
        // nothing is reported before the first line.
        if (scene_.LineIndex != line_) {
            if (line_ > 0 && watch_.LineDone) watch_.LineDone(line_);
            line_ = scene_.LineIndex;
        }
        // Stop is asked only on every 4096th pump; 2^32 is a multiple of 4096, so the cadence
        // holds when steps_ wraps.
        if (watch_.Stop && ++steps_ % StepsBetweenQuestions == 0) {
            switch (watch_.Stop()) {
            case rsAbort:
                // Abort raises both StopLine and AbortRun, while Finish raises FinishRun alone.
                scene_.StopLine = true;
                scene_.AbortRun = true;
                break;
            case rsFinish: scene_.FinishRun = true; break;
            case rsGoOn: break;
            }
        }
        return false;
    }

private:
    TScene& scene_;
    const TRunWatch& watch_;
    int32_t line_ = 0;
    uint32_t steps_ = 0;
};

}  // namespace

bool SceneOfRecord(const TSceneRecord& record, TScene& scene, std::string& error)
{
    // The scene is reset so that nothing from an earlier scene survives into this one.
    scene = TScene{};
    ApplyRecordToScene(record, scene);
    CheckGeometry(scene);
    if (scene.GeometryInvalid) {
        error = "ungültige Anordnung";
        return false;
    }
    // A stored start option this scene does not offer is replaced by the default; with no default
    // it stays as read.
    if (!StartOptionOffered(scene, scene.StartOption)) {
        const auto option = DefaultStartOption(scene);
        if (option) scene.StartOption = *option;
    }
    if (!StartAllowed(scene)) {
        error = "keine positive Elektrode, an der Linien beginnen könnten";
        return false;
    }
    return true;
}

TRunOutcome RunScene(TScene& scene, TSheet& sheet, const TRunWatch& watch)
{
    DrawScene(scene, sheet);
    PrepareRun(scene);
    TWatchPump pump(scene, watch);
    const TRunOutcome outcome = TraceMode(ModeForKinds(scene), scene, sheet, pump);
    // The pump reports a line only when the next one begins, so the last line is reported here,
    // after the trace.
    if (watch.LineDone) watch.LineDone(scene.LineIndex);
    return outcome;
}

}  // namespace brovantik
