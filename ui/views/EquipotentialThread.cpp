// SPDX-License-Identifier: GPL-3.0-or-later
#include "EquipotentialThread.h"

#include <cmath>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QPainter>

#include "OverlayPainter.h"
#include "Sheet.h"

namespace brovantik {

namespace {

// Below the window's thread, yet not so low that a busy machine starves it.
constexpr int NiceLevel = 10;

void LowerThisThreadsPriority()
{
    // On Linux a thread id names one thread of the process.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), NiceLevel);
}

}  // namespace

QImage DrawLinePicture(const TEquipotentials& lines, TBackground background, double ratio)
{
    const int side = static_cast<int>(std::lround(SheetSize * ratio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintEquipotentials(painter, lines, background);
    return image;
}

TEquipotentialThread::TEquipotentialThread(std::function<void()> finished)
    : onFinished_(std::move(finished)), thread_([this] { Run(); })
{
}

TEquipotentialThread::~TEquipotentialThread()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        pending_.reset();
    }
    wake_.notify_all();
    thread_.join();
}

void TEquipotentialThread::Request(const TScene& scene, TBackground background, double ratio)
{
    TRequest request{ChargeLayoutOf(scene), PotentialKeyOf(scene), background, ratio};
    {
        const std::lock_guard lock(mutex_);
        if (latest_ && latest_->SameAs(request)) return;
        latest_ = request;
        pending_ = request;
    }
    wake_.notify_all();
}

bool TEquipotentialThread::TakeFinished(TLinePicture& out)
{
    const std::lock_guard lock(mutex_);
    if (!finished_) return false;
    out = std::move(*finished_);
    finished_.reset();
    return true;
}

void TEquipotentialThread::Wait()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_ && !pending_; });
}

void TEquipotentialThread::Run()
{
    LowerThisThreadsPriority();
    TPotentialGrid grid;
    std::shared_ptr<const TEquipotentials> lines;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
        if (stop_) break;
        const TRequest request = *pending_;
        pending_.reset();
        busy_ = true;
        lock.unlock();
        if (!lines || !(lines->Key == request.Key)) {
            ComputePotentialGrid(request.Charges, request.Key, grid, 1);
            lines = std::make_shared<const TEquipotentials>(ContourLines(grid));
        }
        TLinePicture picture{lines, request.Background, request.Ratio,
                             DrawLinePicture(*lines, request.Background, request.Ratio)};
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
