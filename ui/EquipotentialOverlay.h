// Äquipotentiallinien over the sheet, following the electrodes live.
//
// After every handler, also inside a run, the overlay asks a worker thread
// for the lines of the scene as it stands; the worker skips what it has
// already computed and keeps only the newest request, so a slider dragged
// during a run costs the run's thread nothing but the request. Finished
// lines are taken over on the window's thread and drawn once into a
// transparent picture at the screen's pixel density; a repaint of the
// sheet, also the run's 60 partial repaints a second, only copies the
// repainted part of that picture.
#pragma once

#include <memory>

#include <QImage>
#include <QObject>

#include "Equipotentials.h"
#include "SheetOverlay.h"

namespace brovantik {

class TForm1;
class TEquipotentialWorker;

class TEquipotentialOverlay final : public QObject, public ISheetOverlay {
public:
    explicit TEquipotentialOverlay(TForm1& form);
    ~TEquipotentialOverlay() override;

    void SetShown(bool shown);
    bool Shown() const override { return shown_; }
    void Paint(QPainter& painter) const override;

    // After every handler: asks for the lines of the scene as it stands.
    void SceneChanged();
    // Blocks until the lines of the scene as it stands are shown (tests
    // and benchmarks; the window itself never waits).
    void WaitForLines();

    // The lines shown now, and how many sets were taken over so far.
    const TEquipotentials& Lines() const { return lines_; }
    uint64_t Updates() const { return updates_; }

private:
    void TakeFinished();
    void Render(qreal ratio) const;

    TForm1& form_;
    bool shown_ = false;
    std::unique_ptr<TEquipotentialWorker> worker_;
    TEquipotentials lines_;
    uint64_t updates_ = 0;

    // The lines drawn at one pixel density on one background.
    mutable QImage picture_;
    mutable bool pictureValid_ = false;
    mutable TBackground pictureBackground_ = bgLight;
};

}  // namespace brovantik
