// SPDX-License-Identifier: GPL-3.0-or-later
// brovantik-portable-render: one run of a scene on this thread, without Qt,
// written as the web page writes its pictures.
//
//   brovantik-portable-render [--stats] [--preview] OUT.png [key=value …]
//   brovantik-portable-render [--stats] [--preview] OUT.png --scene SAVED.png
//
// The keys are the scene record's (left, lx, updown, charges, …); a saved
// PNG gives its stored scene. Built with the portable arithmetic it draws
// the web page's pictures natively; the comparisons with the desktop's
// pictures and with the page's are made with it. --preview draws the live
// preview the page shows during a drag instead of the exact run.
//
// Exit codes: 0 written, 2 bad command line, 3 the run ended on a
// floating-point fault (the picture is written), 1 the file could not be
// written.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PngChunks.h"
#include "PortablePng.h"
#include "PortablePreview.h"
#include "PortableRun.h"
#include "SceneArgs.h"

using namespace brovantik;

namespace {

bool ReadSavedScene(const std::string& path, TSceneRecord& record, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TPngLayout layout;
    TFileMessage message;
    if (!ReadPngSceneChunks(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), record, layout, message)) {
        error = GermanText(message);
        return false;
    }
    return true;
}

bool WritePicture(const std::string& path, const std::string& png)
{
    std::ofstream file(path, std::ios::binary);
    file.write(png.data(), static_cast<std::streamsize>(png.size()));
    file.close();
    if (!file) std::fprintf(stderr, "brovantik-portable-render: cannot write %s\n", path.c_str());
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool stats = false;
    bool preview = false;
    while (!args.empty() && (args.front() == "--stats" || args.front() == "--preview")) {
        (args.front() == "--stats" ? stats : preview) = true;
        args.erase(args.begin());
    }
    if (args.empty()) {
        std::fprintf(stderr, "usage: brovantik-portable-render [--stats] [--preview] OUT.png [key=value ...]\n");
        return 2;
    }
    const std::string out = args.front();
    args.erase(args.begin());
    TSceneRecord record;
    std::string error;
    const bool read = args.size() == 2 && args[0] == "--scene" ? ReadSavedScene(args[1], record, error)
                                                                : RecordOfArgs(args, record, error);
    TScene scene;
    if (read && preview) {
        // A drag's scene may overlap or have nothing positive: then the
        // preview shows the pictures alone.
        TSheet sheet;
        const auto started = std::chrono::steady_clock::now();
        const TPreviewPicture picture = PreviewOfScene(record, sheet);
        PaintPreview(picture, sheet);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
        if (stats) std::fprintf(stderr, "lines %zu\nseconds %.4f\n", picture.Lines.size(), seconds.count());
        return WritePicture(out, PortableScenePng(sheet.Bits(), SheetSize, SheetSize, record)) ? 0 : 1;
    }
    if (!read || !SceneOfRecord(record, scene, error)) {
        std::fprintf(stderr, "brovantik-portable-render: %s\n", error.c_str());
        return 2;
    }
    TSheet sheet;
    const auto started = std::chrono::steady_clock::now();
    const TRunOutcome outcome = RunScene(scene, sheet);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
    if (stats)
        std::fprintf(stderr, "lines %d\nsteps %llu\nseconds %.3f\n", scene.LineIndex,
                     static_cast<unsigned long long>(outcome.Steps), seconds.count());
    if (!WritePicture(out, PortableScenePng(sheet.Bits(), SheetSize, SheetSize, RecordOfScene(scene)))) return 1;
    return IsFault(outcome.Result) ? 3 : 0;
}
