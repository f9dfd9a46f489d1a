// Traces one complete run of a scene on a freshly drawn sheet and writes
// the sheet as a PNG file, for worksheets and for tests.
//
//   brovantik-render [--left plate|sphere] [--right plate|sphere]
//                    [--lpol pos|neg|neu] [--rpol pos|neg|neu]
//                    [--lx N] [--rx N] [--ly N] [--ry N] [--lunits N] [--runits N]
//                    [--start li|lo|ri|ro] [--updown 1..6] [--gray 1|0] [--bg 1|2|3]
//                    [--stats] --out FILE.png
//
// Exit codes: 0 written, 2 bad command line (nothing written), 3 the run
// ended on a floating-point fault (the picture as it stood is written),
// 1 the file could not be written.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Field.h"
#include "RenderOptions.h"
#include "RunMessages.h"
#include "ScenePictures.h"
#include "SheetImage.h"
#include "StartRules.h"
#include "Tracer.h"

using namespace brovantik;

int main(int argc, char** argv)
{
    TRenderRequest request;
    std::string error;
    if (!ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc), request, error)) {
        std::fprintf(stderr, "brovantik-render: %s\n", error.c_str());
        return 2;
    }
    TScene& scene = request.Scene;
    TSheet sheet;
    DrawScene(scene, sheet);
    PrepareRun(scene);

    TNoEvents noEvents;
    const TTraceMode mode = ModeForKinds(scene);
    const auto started = std::chrono::steady_clock::now();
    const TRunOutcome outcome = TraceMode(mode, scene, sheet, noEvents);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;

    if (request.Stats)
        std::fprintf(stderr, "lines %d\nsteps %llu\ncontributions %llu\nseconds %.3f\n", scene.LineCount,
                     static_cast<unsigned long long>(outcome.Steps),
                     static_cast<unsigned long long>(outcome.Steps * ContributionsPerEvaluation(mode)),
                     seconds.count());
    if (IsFault(outcome.Result)) std::fprintf(stderr, "brovantik-render: %s\n", FaultMessage(outcome.Result));
    if (!SaveSheetPng(sheet, QString::fromStdString(request.OutPath))) {
        std::fprintf(stderr, "brovantik-render: cannot write %s\n", request.OutPath.c_str());
        return 1;
    }
    return IsFault(outcome.Result) ? 3 : 0;
}
