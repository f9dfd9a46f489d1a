// SPDX-License-Identifier: GPL-3.0-or-later
// Äquipotentiallinien over the sheet, following the electrodes live.
//
// After every handler, also inside a run, the overlay hands the scene to a
// thread of its own (EquipotentialThread.h), which computes the lines when
// the potential changed and draws them into a transparent picture at the
// screen's pixel density; it keeps only the newest request, so a slider
// dragged during a run costs the run's thread only the request, and the
// window's thread only swaps the finished picture in. A repaint of the
// sheet, also the run's 60 partial repaints a second, copies only the
// repainted part of that picture.
#pragma once

#include <memory>

#include <QObject>

#include "EquipotentialThread.h"
#include "SheetOverlay.h"

namespace brovantik {

class TMainWindow;

class TEquipotentialOverlay final : public QObject, public ISheetOverlay {
public:
    explicit TEquipotentialOverlay(TMainWindow& form);
    ~TEquipotentialOverlay() override;

    void SetShown(bool shown);
    bool Shown() const override { return shown_; }
    void Paint(QPainter& painter) const override;

    // After every handler: asks for the lines of the scene as it stands.
    void SceneChanged();
    // Blocks until the lines of the scene as it stands are shown (tests
    // and benchmarks; the window itself never waits).
    void WaitForLines();

    // The lines shown, and how many pictures were taken over so far.
    const TEquipotentials& Lines() const;
    uint64_t Updates() const { return updates_; }
    const TLinePicture& Picture() const { return picture_; }

private:
    void Request() const;
    void TakePicture();

    TMainWindow& form_;
    bool shown_ = false;
    std::unique_ptr<TEquipotentialThread> thread_;
    TLinePicture picture_;
    uint64_t updates_ = 0;
};

}  // namespace brovantik
