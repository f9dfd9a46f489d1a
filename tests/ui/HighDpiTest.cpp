// SPDX-License-Identifier: GPL-3.0-or-later
// On a projector or screen with twice the pixel density the layout keeps its
// proportions, the sheet is shown scaled pixel by pixel, and the clipboard
// still receives exactly the 680 x 680 sheet. Runs with QT_SCALE_FACTOR=2.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "FormFixture.h"
#include "SheetImage.h"
#include "SheetView.h"

namespace brovantik {
namespace {

TEST_F(FormTest, HighDensityScreenScalesSheetPixelByPixel)
{
    if (form->devicePixelRatio() != 2.0) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    PressWeiter();
    QTest::mouseClick(form->DensityUpDown->DownButton(), Qt::LeftButton);
    QTest::mouseClick(form->DensityUpDown->DownButton(), Qt::LeftButton);
    form->StartButton->click();

    // The layout in device-independent pixels is the same as at ratio 1.
    EXPECT_EQ(form->SheetWidget->geometry(), QRect(30, 0, 680, 680));
    EXPECT_EQ(form->StartButton->geometry(), QRect(24, 264, 234, 25));
    EXPECT_EQ(form->RunPanel->geometry(), QRect(738, 336, 282, 386));

    // Every traced pixel becomes a crisp 2 x 2 block.
    const QImage shown = form->SheetWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(1360, 1360));
    const QImage sheet = SheetImage(form->Sheet());
    TScene tenLines;
    tenLines.Controls.DensityUpDownPosition = 1;
    tenLines.Density = 0.25;
    ASSERT_TRUE(sheet == HeadlessPicture(tenLines)) << "the run traced another picture";
    int mismatches = 0;
    for (int y = 0; y < 680; ++y)
        for (int x = 0; x < 680; ++x) {
            const QRgb p = sheet.pixel(x, y);
            mismatches += shown.pixel(2 * x, 2 * y) != p || shown.pixel(2 * x + 1, 2 * y + 1) != p;
        }
    EXPECT_EQ(mismatches, 0);

    form->ClipboardButton->click();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(680, 680));
    EXPECT_TRUE(copied.convertToFormat(QImage::Format_RGB32) == sheet);
}

}  // namespace
}  // namespace brovantik
