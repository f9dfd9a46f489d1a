// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview against the exact run of the same scene.
//
// For the initial scene, two spheres and a plate with a sphere, each at
// density 1 and 4 (up-down 3 and 6), one process run
//   - traces the exact run once on a freshly drawn sheet;
//   - traces the preview repeatedly, on one thread and on two, and paints it;
// and reports the times (the exact run's and the median preview's, wall
// clock), the preview's pictures per second and the ratios, all measured in
// this one run. On a machine shared with other work, the ratios are what
// to compare.
//
//   bench_preview [--reps N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "ChargeSum.h"
#include "Preview.h"
#include "PreviewScenes.h"
#include "ScenePictures.h"
#include "Sheet.h"
#include "StartRules.h"
#include "Tracer.h"

using namespace brovantik;

namespace {

using bench::Clock;
using bench::SecondsSince;

// A scene of the given kinds and up-down with pointCharges point charges of
// 30 units beside the plates, in two rows above and below them, the signs
// alternating: the first four stand at the corners of the space between the
// plates' ends.
testkit::TSceneSetup Bench(const char* name, TElectrodeKind left, TElectrodeKind right, int32_t upDown,
                           int32_t pointCharges = 0)
{
    testkit::TSceneSetup s;
    s.Name = name;
    s.Left = left;
    s.Right = right;
    s.UpDown = upDown;
    constexpr int32_t Xs[] = {-50, 50, -50, 50, -150, 150, -150, 150, -250, 250, -250, 250};
    for (int32_t i = 0; i < pointCharges; ++i)
        s.Charges.push_back({Xs[i], (i / 2) % 2 == 0 ? 260 : -260, i % 2 == 0 ? 30 : -30});
    return s;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The median time of reps previews, traced and painted on a sheet.
double PreviewSeconds(const TScene& prepared, const TSheet& drawn, int threads, int reps)
{
    std::vector<double> times;
    for (int i = 0; i < reps; ++i) {
        TSheet sheet = drawn;
        const auto start = Clock::now();
        PaintPreview(TracePreview(prepared, threads), sheet);
        times.push_back(SecondsSince(start));
    }
    return Median(times);
}

}  // namespace

int main(int argc, char** argv)
{
    int reps = 21;
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--reps" && i + 1 < argc) reps = std::max(1, std::atoi(argv[++i]));
        // The scenes of the default density only, once each.
        else if (std::string(argv[i]) == "--quick") quick = true, reps = 1;
    }

    std::printf("bench_preview (%s build, %s charge sums, %d previews per figure)\n", BENCH_BUILD_TYPE,
                SimdLevelName(BestSimdLevel()), reps);
    std::printf("%-16s %5s %10s %11s %11s %9s %9s %10s\n", "scene", "lines", "exact ms", "preview ms", "2 threads",
                "per sec", "exact/1", "exact/2");
    // Name, the left and the right kind, the up-down, the point charges.
    const testkit::TSceneSetup scenes[] = {
        Bench("initial", ekPlate, ekPlate, 3), Bench("initial dense", ekPlate, ekPlate, 6),
        Bench("spheres", ekSphere, ekSphere, 3), Bench("spheres dense", ekSphere, ekSphere, 6),
        Bench("mixed", ekPlate, ekSphere, 3), Bench("mixed dense", ekPlate, ekSphere, 6),
        Bench("initial + 4", ekPlate, ekPlate, 3, 4), Bench("initial + 12", ekPlate, ekPlate, 3, 12),
    };
    for (const testkit::TSceneSetup& b : scenes) {
        if (quick && b.UpDown > 3) continue;
        TScene scene = testkit::SceneOf(b);
        TSheet drawn;
        DrawScene(scene, drawn);
        PrepareRun(scene);
        const TScene prepared = scene;

        TSheet exactSheet = drawn;
        TNoEvents pump;
        const auto start = Clock::now();
        TraceMode(ModeForKinds(scene), scene, exactSheet, pump);
        const double exact = SecondsSince(start);

        const double one = PreviewSeconds(prepared, drawn, 1, reps);
        const double two = PreviewSeconds(prepared, drawn, 2, reps);
        const int32_t lines = OnlyElectrodes(prepared) ? prepared.LineCount : scene.LineIndex;
        std::printf("%-16s %5d %10.1f %11.2f %11.2f %9.0f %8.0fx %9.0fx\n", b.Name.c_str(), lines,
                    1e3 * exact, 1e3 * one, 1e3 * two, 1.0 / two, exact / one, exact / two);
    }
    return 0;
}
