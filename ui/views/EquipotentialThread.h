// SPDX-License-Identifier: GPL-3.0-or-later
// Equipotential lines computed and drawn on a thread of their own.
//
// Computing the lines of a whole sheet and drawing them anti-aliased take
// tens of milliseconds each, far longer than input may wait during a run.
// So the window's thread only hands over what the lines depend on and
// later takes the finished picture. The thread runs at a lower priority
// than the window's, so on a busy machine the run and the input come first
// and the lines follow a moment later.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QImage>

#include "Equipotentials.h"
#include "NewestJobThread.h"
#include "Potential.h"

namespace brovantik {

// Lines and their picture: Ratio device pixels per sheet pixel, square,
// transparent but for the lines.
struct TLinePicture {
    std::shared_ptr<const TEquipotentials> Lines;
    TBackground Background = bgLight;
    double Ratio = 1.0;
    QImage Image;
};

// A thin face over TNewestJobThread, as TPreviewThread is: the job differs,
// so each room keeps its own few lines of it.
class TEquipotentialThread {
public:
    // finished is called on the thread after each picture.
    explicit TEquipotentialThread(std::function<void()> finished);

    // Returns at once. The newest request replaces a waiting one; a request
    // like the last one is ignored. Lines are computed again only when
    // the potential's key changed, otherwise only drawn again.
    void Request(const TScene& scene, TBackground background, double ratio);
    // Moves the newest finished picture into out, if there is a new one.
    bool TakeFinished(TLinePicture& out) { return thread_.TakeFinished(out); }
    // Blocks until every request made so far is finished.
    void Wait() { thread_.Wait(); }

private:
    struct TRequest {
        TChargeLayout Charges;
        TPotentialKey Key;
        TBackground Background = bgLight;
        double Ratio = 1.0;
        bool SameAs(const TRequest& other) const
        {
            return Key == other.Key && Background == other.Background && Ratio == other.Ratio;
        }
    };
    // On the thread: the grid and the lines of the last potential.
    struct TLinesCache {
        TPotentialGrid Grid;
        std::shared_ptr<const TEquipotentials> Lines;
    };
    static TLinePicture Draw(TLinesCache& cache, const TRequest& request);

    std::optional<TRequest> latest_;  // the window's thread only
    TLinesCache cache_;               // the thread only
    TNewestJobThread<TRequest, TLinePicture> thread_;
};

// Draws the lines as the overlay library paints them.
QImage DrawLinePicture(const TEquipotentials& lines, TBackground background, double ratio);

}  // namespace brovantik
