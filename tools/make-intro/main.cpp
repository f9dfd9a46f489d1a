// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the intro picture and writes it as a baseline JPEG.
//
//   brovantik-make-intro [--english] OUT.jpg [LARGE.jpg]
//
// LARGE.jpg, when given, is the same picture at twice the size, for
// zoomed windows and dense screens. The words are German, or English with
// --english.
// Runs without a display. Exit codes: 0 written, 2 bad command line,
// 1 fonts missing, tracing failed, text that does not fit, or the file
// could not be written.
#include <cstdio>
#include <string>

#include <QFontDatabase>
#include <QGuiApplication>

#include "FieldPicture.h"
#include "IntroArtwork.h"
#include "IntroWords.h"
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
    scene.Controls.DensityUpDownPosition = 3;
    return scene;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool english = argc > 1 && std::string(argv[1]) == "--english";
    const int first = english ? 2 : 1;
    const int files = argc - first;
    if (files < 1 || files > 2 || argv[first][0] == '\0' || argv[first][0] == '-') {
        std::fprintf(stderr, "usage: brovantik-make-intro [--english] OUT.jpg [LARGE.jpg]\n");
        return 2;
    }
    const TIntroWords words = english ? EnglishIntroWords() : GermanIntroWords();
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
    if (!PaintIntro(fonts, words, field, intro, problem)) {
        std::fprintf(stderr, "brovantik-make-intro: %s\n", qPrintable(problem));
        return 1;
    }

    std::string error;
    if (!WriteBaselineJpeg(intro, argv[first], 92, error)) {
        std::fprintf(stderr, "brovantik-make-intro: %s\n", error.c_str());
        return 1;
    }
    if (files == 2) {
        QImage large;
        if (!PaintIntro(fonts, words, field, large, problem, 2) || !WriteBaselineJpeg(large, argv[first + 1], 90, error)) {
            std::fprintf(stderr, "brovantik-make-intro: %s\n", problem.isEmpty() ? error.c_str() : qPrintable(problem));
            return 1;
        }
    }
    return 0;
}
