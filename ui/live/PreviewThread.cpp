// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreviewThread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "Preview.h"
#include "Sheet.h"

namespace brovantik {

namespace {

// Below the window's thread, so input and a running exact run come first.
constexpr int NiceLevel = 5;

void LowerThisThreadsPriority()
{
    // On Linux a thread id names one thread of the process.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), NiceLevel);
}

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
    : onFinished_(std::move(finished)), thread_([this] { Run(); })
{
}

TPreviewThread::~TPreviewThread()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        pending_.reset();
    }
    wake_.notify_all();
    thread_.join();
}

uint64_t TPreviewThread::Request(const TScene& scene, bool traceable, int threads)
{
    uint64_t number = 0;
    {
        const std::lock_guard lock(mutex_);
        number = ++requests_;
        pending_ = TJob{scene, traceable, threads, number};
    }
    wake_.notify_all();
    return number;
}

bool TPreviewThread::TakeFinished(TPreviewImage& out)
{
    const std::lock_guard lock(mutex_);
    if (!finished_) return false;
    out = std::move(*finished_);
    finished_.reset();
    return true;
}

void TPreviewThread::Wait()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_ && !pending_; });
}

void TPreviewThread::Run()
{
    LowerThisThreadsPriority();
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
        if (stop_) break;
        const TJob job = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        lock.unlock();
        TPreviewImage picture{job.Number, PreviewImage(job.Scene, job.Traceable, job.Threads)};
        lock.lock();
        finished_ = std::move(picture);
        busy_ = false;
        if (!pending_) idle_.notify_all();
        if (onFinished_) {
            lock.unlock();
            onFinished_();
            lock.lock();
        }
    }
    busy_ = false;
    idle_.notify_all();
}

}  // namespace brovantik
