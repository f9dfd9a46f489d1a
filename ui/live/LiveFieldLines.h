// SPDX-License-Identifier: GPL-3.0-or-later
// Live-Feldlinien: the picture follows the scene while it changes.
//
// While on, every change of what a run would trace (an electrode dragged
// or moved by its sliders, the keys or a "0" button, a kind, polarity,
// charge, start side, density, shading or background) at once shows a
// preview of the whole picture Start would trace now, computed on a thread
// of its own and drawn over the sheet, never into it. When the change
// comes to rest (the pointer let go, or a moment after the last key or
// slider step) the exact run starts by itself, as if Start had been
// pressed, and paints the sheet; the preview stays until that run has
// ended. A change during that run ends it, as Abbrechen does, and the
// preview follows the change. Ending a run oneself (Abbrechen, Löschen,
// Info) ends the preview with it until the next change.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include <QObject>
#include "PacedTimer.h"
#include "PreviewOverlay.h"
#include "SceneInputs.h"
#include "Tracer.h"

class QAction;

namespace brovantik {

class TMainWindow;
class TSheetDrag;
class TPhysicsOverlays;
class TPreviewThread;

class TLiveFieldLines final : public QObject {
public:
    // Adds the entry to the menus and the overlay to the sheet view, and
    // attaches to form.Hooks and to the drag; a child of form.
    TLiveFieldLines(TMainWindow& form, TSheetDrag& drag, TPhysicsOverlays& physics);
    ~TLiveFieldLines() override;

    bool On() const;
    void SetOn(bool on);
    QAction* Action() const { return action_; }
    const TPreviewOverlay& Overlay() const { return overlay_; }

    // Previews taken over from the thread so far.
    uint64_t PreviewsShown() const { return previewsShown_; }
    // Blocks until the newest preview is computed, then shows it.
    void WaitForPreview();
    // How long after the last key or slider step the exact run starts.
    void SetRestMilliseconds(int milliseconds) { rest_.SetInterval(std::chrono::milliseconds(milliseconds)); }
    // How often a change came to rest so far (the pointer let go, or the
    // pause after a key or slider step ran out).
    uint64_t Rests() const { return rests_; }

    // What the traced picture depends on: kinds, polarities, the control
    // positions, start, shading and background.
    // The electrodes, controls and choices, then the switch, the count and
    // every point charge (place, polarity, units).
    using TKey = TInputKey;

private:
    void AddToMenus();
    void AttachHooks();
    void Toggled(bool on);
    void SceneChanged();
    void Changed();
    void RequestPreview();
    void TakePreview();
    void AtRest();
    void StartExactRun();
    void RunStarting();
    void RunEnded(TRunResult result);
    bool ExactPictureShown() const;
    void ShowPreview(bool shown);
    bool Reachable() const;

    TMainWindow& form_;
    TSheetDrag& drag_;
    TPhysicsOverlays& physics_;
    QAction* action_ = nullptr;
    TPacedTimer rest_;
    TPreviewOverlay overlay_;
    std::optional<TKey> wanted_;     // the scene the preview shows
    std::optional<TKey> runKey_;     // the scene of the run in progress
    std::optional<TKey> exactKey_;   // the scene the sheet shows exactly
    uint64_t exactClears_ = 0;       // the sheet's clears when it did
    bool abortedByChange_ = false;
    bool startWhenRunEnds_ = false;
    uint64_t previewsShown_ = 0;
    uint64_t rests_ = 0;
    // Last, so it ends first: nothing is handed over once it is gone.
    std::unique_ptr<TPreviewThread> thread_;
};

}  // namespace brovantik
