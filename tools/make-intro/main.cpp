// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the intro picture and writes it as a baseline JPEG.
//
//   brovantik-make-intro OUT.jpg [LARGE.jpg]
//
// LARGE.jpg, when given, is the same picture at twice the size, for
// zoomed windows and dense screens.
// Runs without a display. Exit codes: 0 written, 2 bad command line,
// 1 fonts missing, tracing failed, text that does not fit, or the file
// could not be written.
#include <cstdio>
#include <string>

#include <QFontDatabase>
#include <QGuiApplication>

#include "FieldPicture.h"
#include "IntroArtwork.h"
#include "JpegFile.h"

using namespace brovantik;

namespace {

// Loaded from the files so that the picture never depends on what the
// font configuration would pick.
const char* const FontFolder = "/usr/share/fonts/truetype/dejavu/";

bool LoadFamily(const char* regular, const char* bold, QString& family)
{
    for (const char* file : {regular, bold}) {
        const QString path = QString::fromLatin1(FontFolder) + QString::fromLatin1(file);
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            std::fprintf(stderr, "brovantik-make-intro: cannot load %s (package fonts-dejavu-core)\n",
                         qPrintable(path));
            return false;
        }
        family = families.front();
    }
    return true;
}

// The scene in the title band: the dipole at the third density step.
TScene BandScene()
{
    TScene scene = DipoleScene();
    scene.Controls.UpDown1Position = 3;
    return scene;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3 || argv[1][0] == '\0' || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: brovantik-make-intro OUT.jpg [LARGE.jpg]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    TIntroFonts fonts;
    if (!LoadFamily("DejaVuSans.ttf", "DejaVuSans-Bold.ttf", fonts.Sans) ||
        !LoadFamily("DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", fonts.Serif))
        return 1;

    TFieldPicture field;
    if (!TraceScenePicture(BandScene(), field)) {
        std::fprintf(stderr, "brovantik-make-intro: the field-line run ended on a floating-point fault\n");
        return 1;
    }
    QImage intro;
    QString problem;
    if (!PaintIntro(fonts, field, intro, problem)) {
        std::fprintf(stderr, "brovantik-make-intro: %s\n", qPrintable(problem));
        return 1;
    }

    std::string error;
    if (!WriteBaselineJpeg(intro, argv[1], 92, error)) {
        std::fprintf(stderr, "brovantik-make-intro: %s\n", error.c_str());
        return 1;
    }
    if (argc == 3) {
        QImage large;
        if (!PaintIntro(fonts, field, large, problem, 2) || !WriteBaselineJpeg(large, argv[2], 90, error)) {
            std::fprintf(stderr, "brovantik-make-intro: %s\n", problem.isEmpty() ? error.c_str() : qPrintable(problem));
            return 1;
        }
    }
    return 0;
}
