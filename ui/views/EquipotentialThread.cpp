// SPDX-License-Identifier: GPL-3.0-or-later
#include "EquipotentialThread.h"

#include <cmath>

#include <QPainter>

#include "OverlayPainter.h"
#include "Sheet.h"

namespace brovantik {

namespace {

// Below the window's thread, yet not so low that a busy machine starves it.
constexpr int NiceLevel = 10;

}  // namespace

// Draws equipotential lines into a picture on a worker thread. The window's thread calls Request,
// which skips a request whose key, background and ratio match the last one sent. Other requests go
// to the newest-job thread, which runs Draw and reuses the cached lines when the key is unchanged.
QImage DrawLinePicture(const TEquipotentials& lines, TBackground background, double ratio)
{
    const int side = static_cast<int>(std::lround(SheetSize * ratio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // The image holds device pixels, but this ratio lets the painter keep drawing in sheet pixels;
    // a ratio of 1.5 gives a side of SheetSize times 1.5, rounded.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintEquipotentials(painter, lines, background);
    return image;
}

TEquipotentialThread::TEquipotentialThread(std::function<void()> finished)
    : thread_(NiceLevel, [this](const TRequest& request) { return Draw(cache_, request); }, std::move(finished))
{
}

void TEquipotentialThread::Request(const TScene& scene, TBackground background, double ratio)
{
    TRequest request{ChargeLayoutOf(scene), PotentialKeyOf(scene), background, ratio};
    // Only the last request sent is compared, so A, then B, then A again sends all three.
    if (latest_ && latest_->SameAs(request)) return;
    latest_ = request;
    thread_.Request(request);
}

TLinePicture TEquipotentialThread::Draw(TLinesCache& cache, const TRequest& request)
{
    if (!cache.Lines || !(cache.Lines->Key == request.Key)) {
        ComputePotentialGrid(request.Charges, request.Key, cache.Grid, 1);
        // Held by shared pointer, so the cache and every finished picture share one set of lines.
        cache.Lines = std::make_shared<const TEquipotentials>(ContourLines(cache.Grid));
    }
    return TLinePicture{cache.Lines, request.Background, request.Ratio,
                        DrawLinePicture(*cache.Lines, request.Background, request.Ratio)};
}

}  // namespace brovantik
