// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview traced on a thread of its own, so the window's thread
// stays free for the pointer and the keys while an electrode is dragged.
//
// The window hands over a copy of the scene; the thread reads only that
// copy. The newest request replaces one still waiting, so a fast drag
// shows the newest position as soon as the thread is free, never a queue
// of old ones.
#pragma once

#include <cstdint>
#include <functional>

#include <QImage>

#include "NewestJobThread.h"
#include "Scene.h"

namespace brovantik {

// A preview's lines painted as the exact run paints its pixels, transparent
// elsewhere, 680 x 680.
struct TPreviewImage {
    uint64_t Request = 0;  // the number Request returned for it
    QImage Image;
};

class TPreviewThread {
public:
    // finished is called on the thread after each picture.
    explicit TPreviewThread(std::function<void()> finished);

    // Returns at once with the request's number. scene is as PrepareRun
    // leaves it; without traceable the picture has no lines (Start could
    // not trace any). threads: how many the preview may use.
    uint64_t Request(const TScene& scene, bool traceable, int threads);
    // Moves the newest finished picture into out, if there is a new one.
    bool TakeFinished(TPreviewImage& out) { return thread_.TakeFinished(out); }
    // Blocks until every request made so far is finished.
    void Wait() { thread_.Wait(); }

private:
    struct TJob {
        TScene Scene;
        bool Traceable = false;
        int Threads = 1;
        uint64_t Number = 0;
    };

    uint64_t requests_ = 0;  // the window's thread only
    TNewestJobThread<TJob, TPreviewImage> thread_;
};

// The preview of scene as the thread paints it; on the caller's thread.
QImage PreviewImage(const TScene& scene, bool traceable, int threads);

}  // namespace brovantik
