/*
 * Runs one background thread that waits on wake_ for a pending charge layout, computes its
 * potential grid and contour lines with the lock released, and stores them in finished_ for
 * TakeFinished. All shared state is guarded by mutex_. Only one pending request is held, so a
 * newer Request replaces an unstarted one. idle_ wakes Wait once the thread is not busy and
 * nothing is pending. thread_ is the last member, so every other member is initialised before Run
 * starts.
 */
#include "EquipotentialWorker.h"

namespace brovantik {

TEquipotentialWorker::TEquipotentialWorker(int threads, std::function<void()> finished)
    : threads_(threads), onFinished_(std::move(finished)), thread_([this] { Run(); })
{
}

TEquipotentialWorker::~TEquipotentialWorker()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        // Dropping the waiting request makes the thread leave its loop after the current
        // computation instead of starting another.
        pendingCharges_.reset();
    }
    wake_.notify_all();
    thread_.join();
}

void TEquipotentialWorker::Request(const TScene& scene)
{
    const TPotentialKey key = PotentialKeyOf(scene);
    {
        const std::lock_guard lock(mutex_);
        // latestKey_ is the newest request's key, so repeating it is ignored while that scene is
        // still pending or computing, as well as after it is finished.
        if (latestKey_ && *latestKey_ == key) return;
        latestKey_ = key;
        pendingCharges_ = ChargeLayoutOf(scene);
        pendingKey_ = key;
    }
    wake_.notify_all();
}

bool TEquipotentialWorker::TakeFinished(TEquipotentials& out)
{
    const std::lock_guard lock(mutex_);
    if (!fresh_) return false;
    out = std::move(finished_);
    finished_ = TEquipotentials{};
    fresh_ = false;
    return true;
}

void TEquipotentialWorker::Wait()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_ && !pendingCharges_; });
}

void TEquipotentialWorker::Run()
{
    // Kept outside the loop so each computation reuses the same grid storage.
    TPotentialGrid grid;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || pendingCharges_.has_value(); });
        if (stop_) break;
        const TChargeLayout charges = *pendingCharges_;
        const TPotentialKey key = pendingKey_;
        pendingCharges_.reset();
        busy_ = true;
        lock.unlock();
        ComputePotentialGrid(charges, key, grid, threads_);
        TEquipotentials lines = ContourLines(grid);
        lock.lock();
        finished_ = std::move(lines);
        fresh_ = true;
        busy_ = false;
        const bool more = pendingCharges_.has_value();
        // Wait is released only when no newer request arrived during the computation.
        if (!more) idle_.notify_all();
        if (onFinished_) {
            // The callback runs unlocked, so it may call Request or TakeFinished without
            // deadlocking.
            lock.unlock();
            onFinished_();
            lock.lock();
        }
    }
    busy_ = false;
    idle_.notify_all();
}

}  // namespace brovantik
