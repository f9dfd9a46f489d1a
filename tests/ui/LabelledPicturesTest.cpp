// SPDX-License-Identifier: GPL-3.0-or-later
// Beschriftung in every picture a worksheet is made of: the saved PNG at
// each magnification, the SVG as text, the print; each as the window
// shows it, and none of it in the sheet's raster.
#include <cmath>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ChargeLabelPainter.h"
#include "FormFixture.h"
#include "PointChargeRoom.h"
#include "SceneControls.h"
#include "SheetView.h"
#include "Worksheet.h"

namespace brovantik {

namespace {

class LabelledPicturesTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        PressWeiter();
    }
    TWorksheet& Sheet() { return *RoomsOf(*form).Worksheet; }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QImage Raster() const { return SheetImage(form->Sheet()); }
    // Two plates, +50 and −50 at point charges between them, traced at
    // Dichte 0,5.
    void TraceLessonScene()
    {
        TSceneRecord record;
        record.Version = 2;
        record.LeftUnits = 60;
        record.RightUnits = 40;
        record.DensityPosition = 2;
        record.PointChargeCount = 2;
        record.PointCharges[0] = {0, 120, 50};
        record.PointCharges[1] = {20, -150, -50};
        ApplyToControls(*form, record);
        form->StartButton->click();
        ASSERT_EQ(form->LastRunResult(), rrCompleted);
    }
    void ShowLabels(bool on) { RoomsOf(*form).Charges->SetLabelsShown(on); }
    std::vector<TChargeLabel> Labels() const { return ChargeLabelsOf(form->Scene(), form->Sheet()); }
    QTemporaryDir dir;
};

// Whether a pixel of a picture enlarged scale times lies under a label's
// box or its body's sign.
bool UnderALabel(const std::vector<TChargeLabel>& labels, int x, int y, int scale)
{
    const double sx = (x + 0.5) / scale, sy = (y + 0.5) / scale;
    for (const TChargeLabel& l : labels) {
        if (sx >= l.Left - 1 && sx < l.Left + l.Width + 1 && sy >= l.Top - 1 && sy < l.Top + l.Height + 1) return true;
        if (std::abs(sx - l.BodyX) < 7 && std::abs(sy - l.BodyY) < 8) return true;
    }
    return false;
}

TEST_F(LabelledPicturesTest, EachChargedBodyHasOneLabelOnAFreePlace)
{
    TraceLessonScene();
    ShowLabels(true);
    const std::vector<TChargeLabel> labels = Labels();
    ASSERT_EQ(labels.size(), 4u);
    const char* texts[] = {"+60", "\u221240", "+50", "\u221250"};
    const QImage raster = Raster();
    const QRgb background = raster.pixel(340, 5);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const TChargeLabel& l = labels[i];
        SCOPED_TRACE(l.Text);
        EXPECT_EQ(l.Text, texts[i]);
        EXPECT_TRUE(l.Free);
        EXPECT_GE(l.Height, ChargeLabelPixelSize) << "large enough to read from the back row";
        // No line pixel, no body, inside the frame.
        for (int y = static_cast<int>(l.Top); y < l.Top + l.Height; ++y)
            for (int x = static_cast<int>(l.Left); x < l.Left + l.Width; ++x)
                ASSERT_EQ(raster.pixel(x, y), background) << x << "," << y;
        for (std::size_t j = 0; j < i; ++j) {
            const TChargeLabel& o = labels[j];
            EXPECT_FALSE(l.Left < o.Left + o.Width && o.Left < l.Left + l.Width && l.Top < o.Top + o.Height &&
                         o.Top < l.Top + l.Height)
                << "overlaps " << o.Text;
        }
    }
    // A neutral body has none.
    form->RightNeutralRadio->click();
    EXPECT_EQ(Labels().size(), 3u);
}

// The file is the window's picture: at 1× the clipboard's, at n× the sheet
// view's at zoom n; outside the labels every sheet pixel is an n × n block.
TEST_F(LabelledPicturesTest, SavedPngAtEachMagnificationIsTheWindowsPicture)
{
    TraceLessonScene();
    const QImage raster = Raster();
    for (const int scale : {1, 3}) {
        SCOPED_TRACE(scale);
        ShowLabels(false);
        const QString plainPath = Path(QStringLiteral("plain%1.png").arg(scale));
        ASSERT_EQ(Sheet().SavePicture(plainPath, scale), QString());
        EXPECT_EQ(QImage(plainPath).convertToFormat(QImage::Format_RGB32), Enlarged(raster, scale))
            << "without Beschriftung the file is the raster";

        ShowLabels(true);
        const QString path = Path(QStringLiteral("labelled%1.png").arg(scale));
        ASSERT_EQ(Sheet().SavePicture(path, scale), QString());
        EXPECT_EQ(Raster(), raster) << "the labels never enter the raster";
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(saved.size(), QSize(680 * scale, 680 * scale));
        form->SetZoom(scale);
        QCoreApplication::processEvents();
        const QImage window = form->SheetWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        form->SetZoom(1.0);
        EXPECT_EQ(saved, window) << "the file is not the sheet as the window shows it";
        if (scale == 1) {
            EXPECT_EQ(saved, form->SheetWidget->WithOverlays(raster)) << "nor the clipboard's";
        }
        const std::vector<TChargeLabel> labels = Labels();
        long changed = 0;
        for (int y = 0; y < saved.height(); ++y)
            for (int x = 0; x < saved.width(); ++x) {
                if (UnderALabel(labels, x, y, scale)) {
                    changed += saved.pixel(x, y) != raster.pixel(x / scale, y / scale);
                    continue;
                }
                ASSERT_EQ(saved.pixel(x, y), raster.pixel(x / scale, y / scale)) << x << "," << y;
            }
        // The letters are drawn at the file's size, not enlarged.
        EXPECT_GT(changed, 4 * 30 * scale * scale) << "no labels in the file";
    }
}

TEST_F(LabelledPicturesTest, SvgHoldsTheLabelsAsTextWhereTheWindowDrawsThem)
{
    TraceLessonScene();
    ShowLabels(false);
    ASSERT_EQ(Sheet().SavePicture(Path("plain.svg")), QString());
    ShowLabels(true);
    ASSERT_EQ(Sheet().SavePicture(Path("labelled.svg")), QString());
    auto text = [this](const char* name) {
        QFile file(Path(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString plain = text("plain.svg");
    const QString labelled = text("labelled.svg");
    EXPECT_FALSE(plain.contains(QStringLiteral("<text"))) << "without Beschriftung no text";
    // The labelled file is the plain one with one group of text more.
    QString without = labelled;
    without.remove(QRegularExpression(QStringLiteral("<g id=\"labels\"[^>]*>\\n(<text[^\\n]*</text>\\n)*</g>\\n")));
    EXPECT_EQ(without, plain);
    QStringList shown;
    QRegularExpression element(QStringLiteral("<text x=\"([0-9.]+)\" y=\"([0-9.]+)\"[^>]*>([^<]*)</text>"));
    for (auto m = element.globalMatch(labelled); m.hasNext();) shown << m.next().captured(3);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("+"), QStringLiteral("+60"), QStringLiteral("\u2212"),
                                  QStringLiteral("\u221240"), QStringLiteral("+"), QStringLiteral("+50"),
                                  QStringLiteral("\u2212"), QStringLiteral("\u221250")}));
    // Each label's text starts inside its box, as the window draws it.
    const std::vector<TChargeLabel> labels = Labels();
    int i = 0;
    for (auto m = element.globalMatch(labelled); m.hasNext();) {
        const auto match = m.next();
        if (match.captured(3).size() == 1) continue;
        const TChargeLabel& l = labels[static_cast<std::size_t>(i++)];
        const double x = match.captured(1).toDouble(), y = match.captured(2).toDouble();
        EXPECT_TRUE(x >= l.Left && x < l.Left + l.Width && y > l.Top && y <= l.Top + l.Height) << l.Text;
    }
    // Opened again, it is the same scene.
    ASSERT_EQ(Sheet().OpenScene(Path("labelled.svg")), QString());
}

// brovantik-render --labels writes the file the window saves with
// Beschriftung shown, byte for byte, as PNG and as SVG.
TEST_F(LabelledPicturesTest, TheRenderersLabelsGiveTheWindowsFile)
{
    TraceLessonScene();
    ShowLabels(true);
    ASSERT_EQ(Sheet().SavePicture(Path("window.png")), QString());
    ASSERT_EQ(Sheet().SavePicture(Path("window.svg")), QString());
    QProcess render;
    render.start(QStringLiteral(BROVANTIK_RENDER),
                 {QStringLiteral("--scene"), Path("window.png"), QStringLiteral("--labels"), QStringLiteral("--out"),
                  Path("render.png"), QStringLiteral("--svg"), Path("render.svg")});
    ASSERT_TRUE(render.waitForFinished(300000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    auto bytes = [this](const char* name) {
        QFile file(Path(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_FALSE(bytes("window.png").isEmpty());
    EXPECT_TRUE(bytes("render.png") == bytes("window.png")) << "the PNGs differ";
    EXPECT_TRUE(bytes("render.svg") == bytes("window.svg")) << "the SVGs differ";
    EXPECT_TRUE(bytes("render.svg").contains("+50</text>"));
}

}  // namespace

}  // namespace brovantik
