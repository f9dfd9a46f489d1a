// SPDX-License-Identifier: GPL-3.0-or-later
#include "SlowMotion.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include "PaceClock.h"
#include "SheetCoordinates.h"
#include "SheetView.h"
#include "MainWindow.h"

namespace brovantik {

namespace {

// Waits shorter than this are left to add up: waiting costs an event pass.
constexpr auto ShortestWait = std::chrono::milliseconds(2);
// Each sleep is capped at 2 ms so the wait loop soon returns to event handling and drawing; a 50
// ms wait becomes about 25 short sleeps with processEvents between them.
constexpr auto LongestSleep = std::chrono::milliseconds(2);
// After the run was held up longer than this (a handler, a menu), the pen
// goes on from where it is instead of racing to catch up.
constexpr auto MostBehind = std::chrono::milliseconds(100);
// The pen and the sheet are shown about 60 times a second.
constexpr auto ShowInterval = std::chrono::milliseconds(16);

// The dot's radius in sheet pixels; PenBounds also adds it to its margin.
constexpr double PenRadius = 3.5;
// The shaft stops this far short of the tip, so the head covers its end.
constexpr double HeadLength = 7.0;
constexpr double HeadHalfWidth = 3.5;
const QColor PenColour(214, 0, 110);

}  // namespace

// `!(strength > 0.0)` is also true for NaN, so NaN, zero, negative and infinite strengths all get
// the shortest arrow. Otherwise 16 + 10·log10: strength 1 gives 16, 100 gives 36, 1000 gives 46
// (clamped to 44) and 0.01 gives −4 (clamped to 5).
double ForceArrowLength(double strength)
{
    if (!(strength > 0.0) || !std::isfinite(strength)) return MinForceArrow;
    return std::clamp(16.0 + 10.0 * std::log10(strength), MinForceArrow, MaxForceArrow);
}

TSlowMotion::TSlowMotion(TMainWindow& form) : form_(form) {}

void TSlowMotion::SetOn(bool on)
{
    // Setting the same state again leaves the pacing of the current line untouched.
    if (on == on_) return;
    on_ = on;
    // Paced afresh from where the pen stands now.
    line_ = -1;
    // Turning it on shows nothing yet; the pen appears at the next wait.
    if (!on_) HidePen();
}

void TSlowMotion::SetPixelsPerSecond(double pixelsPerSecond)
{
    // The floor of 1 px/s keeps Pace from dividing by zero or by a negative speed.
    pixelsPerSecond_ = std::max(pixelsPerSecond, 1.0);
    line_ = -1;
}

void TSlowMotion::RunStarting()
{
    running_ = true;
    // Forces the first Pace of a run to start a fresh line, even if LineIndex equals the previous
    // run's last line.
    line_ = -1;
}

void TSlowMotion::RunEnded()
{
    running_ = false;
    HidePen();
}

bool TSlowMotion::RunEnding() const
{
    const TScene& s = form_.Scene();
    // Once either flag is set, Pace stops waiting, so the rest of the run goes at full speed.
    return s.AbortRun || s.FinishRun;
}

bool TSlowMotion::Pace()
{
    if (!on_ || !running_ || RunEnding()) {
        if (penShown_) HidePen();
        return false;
    }
    const TScene& s = form_.Scene();
    const double x = static_cast<double>(s.Probe.X);
    const double y = static_cast<double>(s.Probe.Y);
    const Clock::time_point now = PaceClock().Now();
    // A new line restarts the clock and the distance. The jump from the previous line's last point
    // is not counted.
    if (s.LineIndex != line_) {
        line_ = s.LineIndex;
        lineStart_ = now;
        travelled_ = 0.0;
    } else {
        // Distance is summed as straight steps between the probe positions Pace sees, not as exact
        // path length.
        travelled_ += std::hypot(x - lastX_, y - lastY_);
    }
    lastX_ = x;
    lastY_ = y;

    // The time the pen may reach its current point: 300 px travelled at 150 px/s is due 2 s after
    // lineStart_.
    Clock::time_point due =
        lineStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(travelled_ / pixelsPerSecond_));
    // After being held up, the line's start moves later by the lateness. If a menu held the run
    // for 1 s, lineStart_ moves 1 s on and the pen keeps its pace from here instead of hurrying.
    if (now - due > MostBehind) {
        lineStart_ += now - due;
        due = now;
    }
    // Because due comes from the whole distance, skipped short waits are not lost: they add up
    // until one reaches 2 ms.
    if (due - now >= ShortestWait) WaitUntil(due);
    // True even without a wait, because the scene's values were read.
    return true;
}

void TSlowMotion::WaitUntil(Clock::time_point due)
{
    ++waits_;
    // Starting at now makes the first pass draw the pen at once.
    Clock::time_point nextShow = PaceClock().Now();
    for (;;) {
        const Clock::time_point now = PaceClock().Now();
        // Drawing happens at most once per ShowInterval, however often the loop turns.
        if (now >= nextShow) {
            ShowPen();
            form_.ShowSheetChanges();
            nextShow = now + ShowInterval;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // A handler may have turned slow motion off or ended the run.
        if (!on_ || !running_ || RunEnding()) return;
        const Clock::time_point after = PaceClock().Now();
        if (after >= due) return;
        // Never sleeps past due, and never longer than LongestSleep.
        PaceClock().SleepFor(std::min<Clock::duration>(due - after, LongestSleep));
    }
}

void TSlowMotion::ShowPen()
{
    const TScene& s = form_.Scene();
    const double fx = static_cast<double>(s.Field.X);
    const double fy = static_cast<double>(s.Field.Y);
    const double strength = std::hypot(fx, fy);
    pen_ = QPointF(SheetXOfModel(static_cast<double>(s.Probe.X)), SheetYOfModel(static_cast<double>(s.Probe.Y)));
    if (strength > 0.0 && std::isfinite(strength)) {
        // The y part is negated to turn the model's direction into sheet axes.
        forceDirection_ = QPointF(fx / strength, -fy / strength);
        forceLength_ = ForceArrowLength(strength);
    } else {
        // A zero or non-finite field leaves no arrow; Paint skips it when forceLength_ is 0.
        forceDirection_ = QPointF();
        forceLength_ = 0.0;
    }
    penShown_ = true;
    const QRect bounds = PenBounds();
    // Repainting the union of the old and new bounds erases the last pen and draws the new one in
    // one update.
    form_.SheetWidget->UpdateSheetArea(drawn_.united(bounds));
    drawn_ = bounds;
}

void TSlowMotion::HidePen()
{
    if (!penShown_) return;
    penShown_ = false;
    // Repaints the last drawn area, which no longer contains the pen.
    form_.SheetWidget->UpdateSheetArea(drawn_);
    drawn_ = QRect();
}

QRect TSlowMotion::PenBounds() const
{
    const QPointF tip = pen_ + forceDirection_ * forceLength_;
    // The box spans pen and tip. For a pen at (100,100) with a 20 px arrow to the right, the box
    // is (100,100)–(120,100); a margin of 10 makes it (90,90)–(130,110), and toAlignedRect rounds
    // it outward.
    const QRectF box = QRectF(pen_, tip).normalized();
    const double margin = PenRadius + HeadHalfWidth + 3.0;
    return box.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

bool TSlowMotion::Shown() const
{
    return on_ && penShown_;
}

void TSlowMotion::Paint(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = form_.Scene().Background == bgDark;
    // The halo contrasts with the sheet's background, so the pen stands out on either background.
    const QColor halo = dark ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 220);

    QPainterPath arrow;
    if (forceLength_ > 0.0) {
        const QPointF tip = pen_ + forceDirection_ * forceLength_;
        // The unit vector perpendicular to the force, used to spread the head's base corners.
        const QPointF across(-forceDirection_.y(), forceDirection_.x());
        const QPointF base = tip - forceDirection_ * HeadLength;
        arrow.moveTo(pen_);
        arrow.lineTo(base);
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(base + across * HeadHalfWidth);
        head.lineTo(base - across * HeadHalfWidth);
        head.closeSubpath();
        // The wider halo is drawn first, under the 2 px coloured shaft, so the arrow keeps an
        // outline on any lines below.
        painter.setPen(QPen(halo, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(halo);
        painter.drawPath(arrow);
        painter.drawPath(head);
        painter.setPen(QPen(PenColour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(arrow);
        painter.setPen(QPen(PenColour, 1.0));
        painter.setBrush(PenColour);
        painter.drawPath(head);
    }
    painter.setPen(QPen(halo, 1.5));
    painter.setBrush(PenColour);
    // The dot comes last, over the arrow's start.
    painter.drawEllipse(pen_, PenRadius, PenRadius);
}

}  // namespace brovantik
