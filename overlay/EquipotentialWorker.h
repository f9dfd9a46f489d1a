// Equipotential lines computed on a thread of their own, so that a window
// never waits for them: it asks for the lines of the scene as it stands and
// shows the newest finished ones when they are ready.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "Equipotentials.h"

namespace brovantik {

class TEquipotentialWorker {
public:
    // threads: how many threads compute one sheet (see ComputePotentialGrid).
    // finished, if given, is called on the worker thread after each
    // computation (for a window: post a repaint to the GUI thread).
    explicit TEquipotentialWorker(int threads = 1, std::function<void()> finished = {});
    ~TEquipotentialWorker();  // ends the thread; a computation in progress is finished first
    TEquipotentialWorker(const TEquipotentialWorker&) = delete;
    TEquipotentialWorker& operator=(const TEquipotentialWorker&) = delete;

    // Returns at once. Nothing happens if the lines of this key are already
    // finished or being computed; otherwise the newest request replaces a
    // waiting one.
    void Request(const TScene& scene);

    // Moves the newest finished lines into out if they are newer than the
    // last ones taken; never blocks for a computation.
    bool TakeFinished(TEquipotentials& out);

    // Blocks until every request made so far is finished.
    void Wait();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<TChargeLayout> pendingCharges_;
    TPotentialKey pendingKey_;
    std::optional<TPotentialKey> latestKey_;  // of the newest request
    bool busy_ = false;
    bool stop_ = false;
    bool fresh_ = false;
    TEquipotentials finished_;
    int threads_;
    std::function<void()> onFinished_;
    std::thread thread_;
};

}  // namespace brovantik
