// SPDX-License-Identifier: GPL-3.0-or-later
// Traces one complete run of a scene on a freshly drawn sheet and writes
// the sheet as a PNG file, for worksheets and for tests.
//
//   brovantik-render [--left plate|sphere] [--right plate|sphere]
//                    [--lpol pos|neg|neu] [--rpol pos|neg|neu]
//                    [--lx N] [--rx N] [--ly N] [--ry N] [--lunits N] [--runits N]
//                    [--start li|lo|ri|ro] [--updown 1..6] [--gray 1|0] [--bg 1|2|3]
//                    [--scene SAVED.png|SAVED.svg] [--stats] [--out FILE.png] [--svg FILE.svg]
//                    [--equipotentials] [--arrows] [--labels] [--preview] [--threads N]
//                    [--model charges|conductors] [--radius-left N] [--radius-right N]
//   brovantik-render --help | --version
//
// --scene starts from the scene stored in a picture the program saved; the
// other options change it. At least one of --out and --svg is needed. The
// PNG carries the scene in its text chunks, the SVG in its metadata.
// --equipotentials and --arrows draw those overlays over the picture (both
// off by default), --labels the charges' labels as the window's Beschriftung;
// the traced raster under them is the same either way.
// --preview paints the live preview's lines instead of tracing the exact run.
// --threads N traces the exact run's coming lines ahead on N cores (all by
// default; 1 traces on this thread alone); the picture is the same.
//
// Exit codes: 0 written, 2 bad command line (nothing written), 3 the run
// ended on a floating-point fault (the picture as it stood is written),
// 1 a file could not be written (one line with the reason; an older file of
// that name is left as it was).
//
// The messages follow the locale as --help does; the picture's title and
// description follow the desktop as the window's do: English under an
// English locale, German otherwise.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <memory>

#include <QGuiApplication>
#include <QTranslator>

#include "Field.h"
#include "HelpLanguage.h"
#include "ParallelRun.h"
#include "PngScene.h"
#include "Preview.h"
#include "RenderHelp.h"
#include "RenderOptions.h"
#include "RenderOverlays.h"
#include "FileMessageText.h"
#include "RunFaultText.h"
#include "ScenePictures.h"
#include "SheetImage.h"
#include "StartRules.h"
#include "SvgScene.h"
#include "TracedPaths.h"
#include "Tracer.h"
#include "Translations.h"
#include "conductors/ConductorLines.h"
#include "VersionText.h"

using namespace brovantik;

namespace {

// The preview on both cores, painted line by line under each line's number,
// so that the path record knows the lines as after an exact run.
void PaintPreviewRun(TScene& scene, ITraceSurface& surface)
{
    const TPreviewPicture picture = TracePreview(scene, 2);
    TPreviewPicture one;
    one.CornerPixels = picture.CornerPixels;
    one.Lines.resize(1);
    for (std::size_t i = 0; i < picture.Lines.size(); ++i) {
        scene.LineIndex = static_cast<int32_t>(i + 1);
        one.Lines[0] = picture.Lines[i];
        PaintPreview(one, surface);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Every message in the language of --help: English for an English
    // locale, German for every other and for C.
    const THelpLanguage language = HelpLanguageFromEnvironment();
    QTranslator english;
    const QTranslator* translator = language == hlEnglish && LoadEnglishTexts(english) ? &english : nullptr;
    TRenderRequest request;
    std::string error;
    if (!ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc), request, error, language, translator)) {
        std::fprintf(stderr, "brovantik-render: %s\n", error.c_str());
        return 2;
    }
    if (request.Answer != TRenderRequest::raPicture) {
        const std::string text = request.Answer == TRenderRequest::raHelp
                                     ? RenderHelp(language)
                                     : VersionText("brovantik-render", language);
        std::fputs(text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    TScene& scene = request.Scene;
    // Overlays asked for, or shown with the stored picture.
    const bool storedEquipotentials = request.StoredScene && request.StoredScene->Equipotentials;
    const bool storedArrows = request.StoredScene && request.StoredScene->Arrows;
    const TRenderOverlays overlays{request.Views.Equipotentials || storedEquipotentials,
                                   request.Views.Arrows || storedArrows, request.Views.Labels};
    // The labels' letters come from the font database, which needs an
    // application object; without a display, as the renderer runs.
    std::unique_ptr<QGuiApplication> fonts;
    if (request.Views.Labels) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int qtArgc = 1;
        fonts = std::make_unique<QGuiApplication>(qtArgc, argv);
    }
    TSceneRecord record = RecordOfScene(scene);
    record.Equipotentials = overlays.Equipotentials;
    record.Arrows = overlays.Arrows;
    TSheet sheet;
    DrawScene(scene, sheet);
    PrepareRun(scene);

    TNoEvents noEvents;
    const TTraceMode mode = ModeForKinds(scene);
    const auto started = std::chrono::steady_clock::now();
    // The vector picture needs the paths the lines took; recording them
    // paints exactly what the sheet alone would.
    TTracedPaths paths;
    TRecordingSurface recorder(sheet, scene, paths);
    const bool recordPaths = !request.SvgPath.empty() || overlays.Arrows;
    ITraceSurface& surface = recordPaths ? static_cast<ITraceSurface&>(recorder) : sheet;
    TRunOutcome outcome;
    if (request.Preview)
        PaintPreviewRun(scene, surface);
    else if (scene.Conductors.Model == fmConductors)
        outcome = TraceConductors(scene, surface, noEvents);
    else
        outcome = TraceParallel(mode, scene, surface, sheet, noEvents,
                                request.Threads > 0 ? request.Threads : AllCores());
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;

    // Beside point charges or with lines from every positive body, the
    // run's lines are more than the start electrode's LineCount.
    const bool conductors = scene.Conductors.Model == fmConductors;
    const int32_t lines = OnlyElectrodes(scene) && !conductors ? scene.LineCount : scene.LineIndex;
    if (request.Stats && request.Preview)
        std::fprintf(stderr, "lines %d\nseconds %.3f\n", lines, seconds.count());
    else if (request.Stats && conductors)
        std::fprintf(stderr, "lines %d\nsteps %llu\nseconds %.3f\n", lines,
                     static_cast<unsigned long long>(outcome.Steps), seconds.count());
    else if (request.Stats)
        std::fprintf(stderr, "lines %d\nsteps %llu\ncontributions %llu\nseconds %.3f\n", lines,
                     static_cast<unsigned long long>(outcome.Steps),
                     static_cast<unsigned long long>(outcome.Steps * ContributionsPerEvaluation(mode, scene)),
                     seconds.count());
    if (IsFault(outcome.Result))
        std::fprintf(stderr, "brovantik-render: %s\n", RunFaultText(outcome.Result, translator).toUtf8().constData());
    // The picture's title and description speak the messages' language
    // (German under C), so the same scene reads the same from the window
    // and from here, and scripts keep their files as they were.
    const TFileWords words = FileWords(language == hlEnglish ? translator : nullptr);
    TFileMessage writeError;
    // The German message names the file and what went wrong; the English
    // line keeps the form scripts have always read.
    auto cannotWrite = [&](const std::string& path) {
        const std::string reason = FileMessageText(writeError, translator).toStdString();
        if (language == hlGerman)
            std::fprintf(stderr, "brovantik-render: %s\n", reason.c_str());
        else
            std::fprintf(stderr, "brovantik-render: cannot write %s: %s\n", path.c_str(), reason.c_str());
        return 1;
    };
    if (!request.OutPath.empty() &&
        !WriteScenePng(QString::fromStdString(request.OutPath),
                       PictureWithOverlays(sheet, scene, paths, overlays), record, 1, writeError, words)) {
        return cannotWrite(request.OutPath);
    }
    if (!request.SvgPath.empty() &&
        !WriteSceneSvg(QString::fromStdString(request.SvgPath), sheet, paths, record,
                       SvgOverlaysOf(sheet, scene, paths, overlays), writeError, words)) {
        return cannotWrite(request.SvgPath);
    }
    return IsFault(outcome.Result) ? 3 : 0;
}
