// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program icon in every size of the hicolor theme.
//
//   brovantik-make-icon OUTDIR
//
// writes OUTDIR/hicolor/<N>x<N>/apps/brovantik.png for N = 16, 24, 32, 48,
// 64, 128, 256 and the 256-pixel master OUTDIR/brovantik.png. Runs without
// a display. Exit codes: 0 written, 2 bad command line, 1 the field-line run
// ended on a floating-point fault or a file could not be written.
#include <cstdio>
#include <map>
#include <tuple>

#include <QDir>
#include <QGuiApplication>

#include "FieldPicture.h"
#include "IconArtwork.h"

using namespace brovantik;

namespace {

bool Save(const QImage& icon, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).path()) || !icon.save(path, "PNG")) {
        std::fprintf(stderr, "brovantik-make-icon: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: brovantik-make-icon OUTDIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);

    // Each run traced once: by units, density step and grey levels.
    std::map<std::tuple<int, int, bool>, TFieldPicture> runs;
    auto run = [&](const TIconStyle& style, bool grayScale) -> const TFieldPicture* {
        const std::tuple key(style.Units, style.DensityStep, grayScale);
        auto found = runs.find(key);
        if (found == runs.end()) {
            found = runs.emplace(key, TFieldPicture{}).first;
            if (!TraceScenePicture(IconScene(style, grayScale), found->second)) return nullptr;
        }
        return &found->second;
    };
    for (int size : IconSizes()) {
        const TIconStyle style = IconStyle(size);
        const TFieldPicture* shaded = run(style, true);
        const TFieldPicture* plain = run(style, false);
        if (shaded == nullptr || plain == nullptr) {
            std::fprintf(stderr, "brovantik-make-icon: the field-line run ended on a floating-point fault\n");
            return 1;
        }
        const QImage icon = PaintIcon(*shaded, *plain, style);
        const QString name = QStringLiteral("%1/hicolor/%2x%2/apps/brovantik.png").arg(out).arg(size);
        if (!Save(icon, name)) return 1;
        if (size == 256 && !Save(icon, out + QStringLiteral("/brovantik.png"))) return 1;
    }
    return 0;
}
