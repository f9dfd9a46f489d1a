// SPDX-License-Identifier: GPL-3.0-or-later
// A worker thread of lower priority for pictures drawn beside the window:
// the window hands over a job and goes on; the newest job replaces one
// still waiting, so a fast drag or a quick series of changes shows the
// newest state as soon as the thread is free, never a queue of old ones.
// The work function runs only on the thread and may keep state of its own
// between jobs; it sees nothing of the window but its job.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace brovantik {

// Lowers the calling thread's priority by niceLevel (Linux: per thread).
void LowerThisThreadsPriority(int niceLevel);

template <class TJob, class TResult>
class TNewestJobThread {
public:
    // finished is called on the thread after each result.
    TNewestJobThread(int niceLevel, std::function<TResult(const TJob&)> work, std::function<void()> finished)
        : niceLevel_(niceLevel), work_(std::move(work)), onFinished_(std::move(finished)), thread_([this] { Run(); })
    {
    }
    ~TNewestJobThread()  // a job in progress is finished first
    {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
            pending_.reset();
        }
        wake_.notify_all();
        thread_.join();
    }
    TNewestJobThread(const TNewestJobThread&) = delete;
    TNewestJobThread& operator=(const TNewestJobThread&) = delete;

    // Returns at once; replaces a job still waiting.
    void Request(TJob job)
    {
        {
            const std::lock_guard lock(mutex_);
            pending_ = std::move(job);
        }
        wake_.notify_all();
    }
    // Moves the newest finished result into out, if there is a new one.
    bool TakeFinished(TResult& out)
    {
        const std::lock_guard lock(mutex_);
        if (!finished_) return false;
        out = std::move(*finished_);
        finished_.reset();
        return true;
    }
    // Blocks until every job requested so far is finished.
    void Wait()
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !busy_ && !pending_; });
    }

private:
    void Run()
    {
        LowerThisThreadsPriority(niceLevel_);
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
            if (stop_) break;
            const TJob job = std::move(*pending_);
            pending_.reset();
            busy_ = true;
            lock.unlock();
            TResult result = work_(job);
            lock.lock();
            finished_ = std::move(result);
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

    const int niceLevel_;
    const std::function<TResult(const TJob&)> work_;
    const std::function<void()> onFinished_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<TJob> pending_;
    std::optional<TResult> finished_;
    bool busy_ = false;
    bool stop_ = false;
    // Last, so the thread starts once everything above exists.
    std::thread thread_;
};

}  // namespace brovantik
