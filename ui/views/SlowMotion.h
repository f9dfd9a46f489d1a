// SPDX-License-Identifier: GPL-3.0-or-later
// Zeitlupe: a run in slow motion. Each line grows over a few seconds, and
// the pen (the probe the tracer moves) is shown as a dot with the force on
// it as an arrow that turns with the field and shrinks as it weakens.
//
// It paces the run through the window's step pacer: in every step it
// compares how far the pen has come along the line with how far it may
// have come by now, and waits for the difference, handling the window's
// events meanwhile; it reads and waits by the pace clock. It only reads
// the scene, so the traced picture is exactly that of a run at full speed. Once a run is told to end (Abort,
// Clear, Info, End), the rest of it goes at full speed.
#pragma once

#include <chrono>
#include <cstdint>

#include <QPointF>
#include <QRect>

#include "SheetOverlay.h"

namespace brovantik {

class TMainWindow;

class TSlowMotion final : public ISheetOverlay {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double DefaultPixelsPerSecond = 150.0;

    explicit TSlowMotion(TMainWindow& form);

    // Takes effect at once, also in the middle of a line.
    void SetOn(bool on);
    bool On() const { return on_; }
    void SetPixelsPerSecond(double pixelsPerSecond);

    // The step pacer: true if it handled events (or read the scene's
    // working values, whose conversion may leave x87 flags behind).
    bool Pace();
    void RunStarting();
    void RunEnded();

    bool Shown() const override;
    void Paint(QPainter& painter) const override;

    // Where the pen is drawn, sheet pixel coordinates; the force arrow's
    // direction (unit vector, sheet axes) and length in pixels.
    QPointF Pen() const { return pen_; }
    QPointF ForceDirection() const { return forceDirection_; }
    double ForceLength() const { return forceLength_; }
    // How often a run was held back so far.
    uint64_t Waits() const { return waits_; }

private:
    bool RunEnding() const;
    void WaitUntil(Clock::time_point due);
    void ShowPen();
    void HidePen();
    QRect PenBounds() const;

    TMainWindow& form_;
    bool on_ = false;
    bool running_ = false;
    double pixelsPerSecond_ = DefaultPixelsPerSecond;

    // The line being paced: since when, and how far the pen has come.
    int32_t line_ = -1;
    Clock::time_point lineStart_;
    double travelled_ = 0.0;
    double lastX_ = 0.0;
    double lastY_ = 0.0;

    // What is drawn.
    bool penShown_ = false;
    QPointF pen_;
    QPointF forceDirection_;
    double forceLength_ = 0.0;
    QRect drawn_;
    uint64_t waits_ = 0;
};

// The force arrow's length for a field of strength |F|: log scale, so it
// shrinks visibly from the strong field at an electrode to the weak one far
// out, within [MinForceArrow, MaxForceArrow] pixels.
constexpr double MinForceArrow = 5.0;
constexpr double MaxForceArrow = 44.0;
double ForceArrowLength(double strength);

}  // namespace brovantik
