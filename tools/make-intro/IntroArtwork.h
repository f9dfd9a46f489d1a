// SPDX-License-Identifier: GPL-3.0-or-later
// The intro picture: a title band with a traced field-line picture, and two
// columns of text that explain the model and the controls, in the
// language of the words given.
#pragma once

#include <QImage>
#include <QString>

namespace brovantik {

constexpr int IntroWidth = 997;
constexpr int IntroHeight = 542;

struct TIntroFonts {
    QString Sans;   // family of DejaVu Sans (book and bold)
    QString Serif;  // family of DejaVu Serif (book and bold)
};

struct TFieldPicture;
struct TIntroWords;

// fieldLines: a traced picture, drawn reduced into the title band. False,
// with the reason in problem, if the text does not fit the picture. At a
// scale the same picture is drawn scale times as large (for zoomed and
// dense screens), laid out exactly as at scale 1.
bool PaintIntro(const TIntroFonts& fonts, const TIntroWords& words, const TFieldPicture& fieldLines, QImage& image,
                QString& problem, int scale = 1);

}  // namespace brovantik
