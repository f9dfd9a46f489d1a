// SPDX-License-Identifier: GPL-3.0-or-later
// Kräftige Linien: strokes drawn from the path record over the raster, in
// the lines' greys; the raster (the collision map) never changes, and the
// copied and saved pictures carry the strokes only while they are shown.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "FormFixture.h"
#include "PhysicsOverlays.h"
#include "SheetImage.h"
#include "SheetView.h"
#include "Worksheet.h"

namespace brovantik {
namespace {

class StrongLinesTest : public FormTest {
protected:
    TPhysicsOverlays& Physics() { return *RoomsOf(*form).Physics; }

    QImage Copied()
    {
        form->ClipboardButton->click();
        return QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    }

    // Whether a pixel lies within reach of a pixel some line painted.
    bool NearATracedPixel(int x, int y, int reach) const
    {
        for (const TTracedLine& line : form->Paths().Lines)
            for (const TPathPoint& p : line.Points)
                if (std::abs(p.Column - x) <= reach && std::abs(p.Row - y) <= reach) return true;
        return false;
    }
};

TEST_F(StrongLinesTest, OffAtStartInTheOptionsMenuWithThreeWidths)
{
    EXPECT_FALSE(Physics().StrongLinesShown());
    EXPECT_TRUE(form->OptionsMenu->actions().contains(Physics().StrongLinesAction()));
    EXPECT_EQ(Physics().StrongLinesAction()->text(), QStringLiteral("Kräftige Linien"));
    QStringList widths;
    for (QAction* a : Physics().LineWidthMenu()->actions()) widths << a->text();
    EXPECT_EQ(widths, (QStringList{QStringLiteral("fein"), QStringLiteral("mittel"), QStringLiteral("kräftig")}));
}

// Shown during the whole run, the strokes change nothing the tracer sees:
// the raster is the headless picture, pixel for pixel.
TEST_F(StrongLinesTest, TheRasterStaysTheTracersPicture)
{
    PressWeiter();
    Physics().SetStrongLinesShown(true);
    Physics().SetStrongLineWidth(3);
    form->SetZoom(1.5);
    form->StartButton->click();
    EXPECT_TRUE(SheetImage(form->Sheet()) == HeadlessPicture(TScene{}));
}

// The copied picture: the raster while the view is off; with it, strokes
// that grow with the width and lie only along the recorded lines.
TEST_F(StrongLinesTest, TheCopyCarriesStrokesAlongTheLinesOnlyWhileShown)
{
    PressWeiter();
    form->StartButton->click();
    const QImage raster = SheetImage(form->Sheet());
    EXPECT_TRUE(Copied() == raster);

    Physics().SetStrongLinesShown(true);
    int previous = 0;
    for (int width : {1, 2, 3}) {
        Physics().SetStrongLineWidth(width);
        const QImage copied = Copied();
        ASSERT_EQ(copied.size(), QSize(680, 680));
        int changed = 0, astray = 0;
        for (int y = 0; y < 680; ++y)
            for (int x = 0; x < 680; ++x) {
                if (copied.pixel(x, y) == raster.pixel(x, y)) continue;
                ++changed;
                astray += !NearATracedPixel(x, y, 2);
            }
        EXPECT_GT(changed, previous) << width;
        EXPECT_EQ(astray, 0) << width;
        previous = changed;
    }
    Physics().SetStrongLinesShown(false);
    EXPECT_TRUE(Copied() == raster);
}

TEST_F(StrongLinesTest, TheSvgTakesTheWidthAsStrokeWidth)
{
    PressWeiter();
    form->StartButton->click();
    QTemporaryDir dir;
    auto fieldLines = [&](const char* name) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(RoomsOf(*form).Worksheet->SavePicture(path, 1).isEmpty());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        const auto at = svg.indexOf(QStringLiteral("<g id=\"field-lines\""));
        return svg.mid(at, svg.indexOf(QLatin1Char('>'), at) - at);
    };
    EXPECT_TRUE(fieldLines("off.svg").contains(QStringLiteral("stroke-width=\"1\" stroke-linecap=\"square\"")));
    Physics().SetStrongLinesShown(true);
    Physics().SetStrongLineWidth(3);
    EXPECT_TRUE(fieldLines("bold.svg").contains(QStringLiteral("stroke-width=\"3\" stroke-linecap=\"round\"")));
}

// On the screen the strokes are drawn at its density: at 200 % a stroke
// two sheet pixels wide is smooth, its edges within the raster's 2 x 2
// blocks, not the raster's blocks enlarged.
TEST_F(StrongLinesTest, OnTheScreenStrokesAreDrawnAtTheScreensDensity)
{
    PressWeiter();
    form->StartButton->click();
    form->SetZoom(2.0);
    Physics().SetStrongLinesShown(true);
    Physics().SetStrongLineWidth(2);
    const QImage shown = form->SheetWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int splitBlocks = 0;
    for (int y = 0; y < 680; ++y)
        for (int x = 0; x < 680; ++x) {
            const QRgb a = shown.pixel(2 * x, 2 * y);
            splitBlocks += a != shown.pixel(2 * x + 1, 2 * y) || a != shown.pixel(2 * x, 2 * y + 1);
        }
    EXPECT_GT(splitBlocks, 1000);
}

}  // namespace
}  // namespace brovantik
