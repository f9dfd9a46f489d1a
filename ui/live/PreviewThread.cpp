// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewThread.h"

#include "Preview.h"
#include "Sheet.h"

namespace brovantik {

namespace {

// Below the window's thread, so input and a running exact run come first.
constexpr int NiceLevel = 5;

// The preview's pixels go into a transparent image instead of the sheet:
// the preview never meets the raster the exact run collides with.
class TImageSurface final : public ITraceSurface {
public:
    explicit TImageSurface(QImage& image) : image_(image) {}
    bool IsFreePixel(int32_t, int32_t) const override { return true; }
    void PaintPixel(int32_t column, int32_t row, uint32_t rgb) override
    {
        if (column < 0 || row < 0 || column >= image_.width() || row >= image_.height()) return;
        reinterpret_cast<QRgb*>(image_.scanLine(row))[column] = 0xFF000000u | rgb;
    }

private:
    QImage& image_;
};

}  // namespace

QImage PreviewImage(const TScene& scene, bool traceable, int threads)
{
    QImage image(SheetSize, SheetSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!traceable) return image;
    TImageSurface surface(image);
    PaintPreview(TracePreview(scene, threads), surface);
    return image;
}

TPreviewThread::TPreviewThread(std::function<void()> finished)
    : thread_(
          NiceLevel,
          [](const TJob& job) {
              return TPreviewImage{job.Number, PreviewImage(job.Scene, job.Traceable, job.Threads)};
          },
          std::move(finished))
{
}

uint64_t TPreviewThread::Request(const TScene& scene, bool traceable, int threads)
{
    const uint64_t number = ++requests_;
    thread_.Request(TJob{scene, traceable, threads, number});
    return number;
}

}  // namespace brovantik
