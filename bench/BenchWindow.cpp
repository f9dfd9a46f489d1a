// SPDX-License-Identifier: GPL-3.0-or-later
// A run through the window against the same run headless: what the event
// pump, the repaints and the window cost, how long input may wait, and how
// often the sheet is shown while lines grow. Offscreen platform, so the
// repaints are drawn into the window's backing store but not to a screen.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>

#include "BenchClock.h"
#include "Extensions.h"
#include "Rooms.h"
#include "SceneUndo.h"
#include "LiveFieldLines.h"
#include "ParallelRun.h"
#include "EquipotentialOverlay.h"
#include "PeakMemory.h"
#include "PhysicsOverlays.h"
#include "ScenePictures.h"
#include "SheetView.h"
#include "StartRules.h"
#include "MainWindow.h"
#include "UpDown.h"

using namespace brovantik;
using bench::Clock;

namespace {

double HeadlessSeconds(TScene scene)
{
    TSheet sheet;
    DrawScene(scene, sheet);
    PrepareRun(scene);
    TNoEvents none;
    const auto t0 = Clock::now();
    TraceMode(ModeForKinds(scene), scene, sheet, none);
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

struct TWindowRun {
    double Seconds = 0;
    TPumpStats Pump;
    uint64_t Paints = 0;
    double LatestTimerMs = 0;  // how late a 5 ms timer fired at worst
    uint64_t LineUpdates = 0;  // equipotential line sets shown during the run
};

TWindowRun WindowRun(const std::function<void(TMainWindow&)>& setUp, double zoom = 1.0)
{
    TMainWindow form;
    form.SetZoom(zoom);
    form.resize((QSizeF(TMainWindow::LayoutSize()) * zoom).toSize());
    form.show();
    QApplication::processEvents();
    form.ContinueButton->click();
    setUp(form);
    QApplication::processEvents();

    // Stands for the user's input: a 5 ms timer, and how late it fires.
    TWindowRun result;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(5);
    Clock::time_point expected = Clock::now() + std::chrono::milliseconds(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        if (form.Running())
            result.LatestTimerMs =
                std::max(result.LatestTimerMs, std::chrono::duration<double, std::milli>(now - expected).count());
        expected = now + std::chrono::milliseconds(5);
    });
    probe.start();

    const uint64_t paintsBefore = form.SheetWidget->PaintCount();
    const uint64_t linesBefore = RoomsOf(form).Physics->Equipotentials().Updates();
    const auto t0 = Clock::now();
    form.StartButton->click();
    result.Seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    result.LineUpdates = RoomsOf(form).Physics->Equipotentials().Updates() - linesBefore;
    result.Pump = form.LastRunPumpStats();
    result.Paints = form.SheetWidget->PaintCount() - paintsBefore;
    return result;
}

void Report(const char* name, const TScene& scene, const std::function<void(TMainWindow&)>& setUp, int repeats,
            double zoom = 1.0)
{
    double headless = 1e30;
    TWindowRun best;
    best.Seconds = 1e30;
    for (int i = 0; i < repeats; ++i) {
        headless = std::min(headless, HeadlessSeconds(scene));
        const TWindowRun run = WindowRun(setUp, zoom);
        if (run.Seconds < best.Seconds) best = run;
    }
    std::printf("%-17s headless %7.3f s  window %7.3f s  ratio %5.3f  pumps/s %6.0f  repaints/s %5.1f  "
                "longest pump wait %5.2f ms  5-ms timer late by <= %5.2f ms\n",
                name, headless, best.Seconds, best.Seconds / headless, best.Pump.Pumps / best.Seconds,
                best.Paints / best.Seconds, best.Pump.LongestWaitMs, best.LatestTimerMs);
}

// The right electrode dragged to and fro during the run, one step every
// 20 ms, as a hand on the slider would.
void DragRightElectrode(TMainWindow& form)
{
    auto* drag = new QTimer(&form);
    drag->setInterval(20);
    QObject::connect(drag, &QTimer::timeout, &form, [&form, step = 0]() mutable {
        if (!form.Running()) return;
        ++step;
        form.RightXSlider->setValue(100 + 2 * (step % 20 < 10 ? step % 10 : 10 - step % 10));
    });
    drag->start();
}

void EquipotentialsOn(TMainWindow& form)
{
    RoomsOf(form).Physics->SetEquipotentialsShown(true);
    RoomsOf(form).Physics->Equipotentials().WaitForLines();
}

// Equipotential lines recomputed while the electrode moves under a run,
// against the same run with the lines off: how much longer input waits.
void ReportEquipotentialsDuringRun(int repeats)
{
    auto best = [repeats](const std::function<void(TMainWindow&)>& setUp) {
        TWindowRun best;
        best.Pump.LongestWaitMs = 1e30;
        for (int i = 0; i < repeats; ++i) {
            const TWindowRun run = WindowRun(setUp);
            if (run.Pump.LongestWaitMs < best.Pump.LongestWaitMs) best = run;
        }
        return best;
    };
    const TWindowRun off = best([](TMainWindow& f) { DragRightElectrode(f); });
    const TWindowRun on = best([](TMainWindow& f) {
        EquipotentialsOn(f);
        DragRightElectrode(f);
    });
    std::printf("equipotentials, electrode dragged during a two-plate run:\n"
                "  off: window %6.3f s  longest pump wait %5.2f ms  5-ms timer late by <= %5.2f ms\n"
                "  on:  window %6.3f s  longest pump wait %5.2f ms  5-ms timer late by <= %5.2f ms  "
                "(longest wait +%.2f ms, run time ratio on/off %.3f)\n",
                off.Seconds, off.Pump.LongestWaitMs, off.LatestTimerMs, on.Seconds, on.Pump.LongestWaitMs,
                on.LatestTimerMs, on.Pump.LongestWaitMs - off.Pump.LongestWaitMs, on.Seconds / off.Seconds);
    std::printf("  line sets taken over during the run: %llu\n", static_cast<unsigned long long>(on.LineUpdates));
}

// A mouse event on the sheet at a sheet pixel's centre.
void SendMouse(TMainWindow& form, QEvent::Type type, QPoint pixel, Qt::MouseButtons buttons)
{
    const QPointF at(pixel.x() + 0.5, pixel.y() + 0.5);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, form.SheetWidget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(form.SheetWidget, &event);
}

// Live-Feldlinien: the right plate taken on the sheet and drawn 100 pixels
// to the right in 2 s, a pointer event every 8 ms; then let go. The runs
// trace on `threads` cores.
void ReportLiveDrag(int threads)
{
    TMainWindow form;
    form.SetTraceThreads(threads);
    form.resize(1020, 722);
    form.show();
    QApplication::processEvents();
    form.ContinueButton->click();
    RoomsOf(form).Live->SetOn(true);
    // The initial scene's exact run, which Live starts by itself.
    while (form.Running() || RoomsOf(form).Live->Overlay().Shown()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    const QPoint grip(440, 340);
    double longestWaitMs = 0;
    Clock::time_point lastTick;
    QTimer pointer;
    pointer.setTimerType(Qt::PreciseTimer);
    pointer.setInterval(8);
    const uint64_t previewsBefore = RoomsOf(form).Live->PreviewsShown();
    // The first preview of the drag: the usual time of a preview.
    double firstPreviewMs = -1;
    Clock::time_point firstMove;
    int runsEnded = 0;
    form.Hooks.RunEnded.push_back([&](TRunResult) { ++runsEnded; });
    SendMouse(form, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    const auto t0 = Clock::now();
    lastTick = t0;
    bool released = false;
    Clock::time_point releasedAt;
    QObject::connect(&pointer, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        // How long input waited beyond the pointer's own 8 ms.
        longestWaitMs = std::max(longestWaitMs, std::chrono::duration<double, std::milli>(now - lastTick).count() - 8.0);
        lastTick = now;
        const double t = std::chrono::duration<double>(now - t0).count();
        const int dx = static_cast<int>(std::min(1.0, t / 2.0) * 100);
        if (firstPreviewMs < 0 && dx > 0 && RoomsOf(form).Live->PreviewsShown() > previewsBefore)
            firstPreviewMs = std::chrono::duration<double, std::milli>(now - firstMove).count();
        if (t < 2.0) {
            if (dx > 0 && firstMove == Clock::time_point()) firstMove = now;
            SendMouse(form, QEvent::MouseMove, grip + QPoint(dx, 0), Qt::LeftButton);
        } else if (!released) {
            SendMouse(form, QEvent::MouseButtonRelease, grip + QPoint(100, 0), Qt::NoButton);
            released = true;
            releasedAt = Clock::now();
            pointer.stop();
        }
    });
    pointer.start();
    while (!released) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double dragSeconds = std::chrono::duration<double>(releasedAt - t0).count();
    const uint64_t previews = RoomsOf(form).Live->PreviewsShown() - previewsBefore;
    while (runsEnded == 0 || form.Running() || RoomsOf(form).Live->Overlay().Shown())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double exactSeconds = std::chrono::duration<double>(Clock::now() - releasedAt).count();
    std::printf("live drag of the right plate, 100 px in 2 s, runs on %d thread%s:\n"
                "  previews shown %llu (%.1f per second)  longest pointer wait %.2f ms  "
                "release to finished exact picture %.3f s  (right plate at x = %d)\n",
                threads, threads == 1 ? "" : "s", static_cast<unsigned long long>(previews), previews / dragSeconds, longestWaitMs, exactSeconds,
                form.Scene().RightX);

    // A step taken back or again: how long until its preview shows, and
    // until its exact picture is drawn.
    struct TStepTimes {
        double PreviewMs;
        double ExactSeconds;
    };
    auto timeStep = [&](void (TSceneUndo::*step)()) {
        const uint64_t previewsBefore = RoomsOf(form).Live->PreviewsShown();
        const int runsBefore = runsEnded;
        const auto started = Clock::now();
        (RoomsOf(form).Undo->*step)();
        while (RoomsOf(form).Live->PreviewsShown() == previewsBefore)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        const double previewMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        while (runsEnded == runsBefore || form.Running() || RoomsOf(form).Live->Overlay().Shown())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return TStepTimes{previewMs, std::chrono::duration<double>(Clock::now() - started).count()};
    };
    // Strg+Z: the drag undone, the preview of the initial scene, then its
    // exact run; Strg+Y: the drag again, from the initial scene.
    const TStepTimes undone = timeStep(&TSceneUndo::Undo);
    const double undoPreviewMs = undone.PreviewMs;
    std::printf("  undo of the drag (Strg+Z): preview shown after %.1f ms (the drag's first preview %.1f ms, "
                "ratio %.2f), exact picture after %.3f s  (right plate at x = %d)\n",
                undoPreviewMs, firstPreviewMs, undoPreviewMs / firstPreviewMs, undone.ExactSeconds, form.Scene().RightX);
    const TStepTimes redone = timeStep(&TSceneUndo::Redo);
    const double redoPreviewMs = redone.PreviewMs;
    std::printf("  redo of the drag (Strg+Y): preview shown after %.1f ms (ratio to the drag's first preview "
                "%.2f), exact picture after %.3f s  (right plate at x = %d)\n",
                redoPreviewMs, redoPreviewMs / firstPreviewMs, redone.ExactSeconds, form.Scene().RightX);
    // During the drag a preview followed every so many ms, one for each
    // pixel the plate moved: the pace a user sees previews at.
    const double previewEveryMs = previews > 0 ? dragSeconds * 1000.0 / static_cast<double>(previews) : 0.0;
    std::printf("  a preview every %.1f ms during the drag: undo/usual %.2f, redo/usual %.2f\n", previewEveryMs,
                undoPreviewMs / previewEveryMs, redoPreviewMs / previewEveryMs);
}

// A click that reaches the window from outside: a thread of its own posts
// it, as the window system would, and the window takes it at its next
// event pass.
class TClickFromOutside final : public QObject {
public:
    static constexpr QEvent::Type Kind = static_cast<QEvent::Type>(QEvent::User + 34);
    struct TPosted final : QEvent {
        explicit TPosted(Clock::time_point at) : QEvent(Kind), At(at) {}
        Clock::time_point At;
    };
    std::function<void(Clock::time_point postedAt)> OnClick;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != Kind) return QObject::event(e);
        OnClick(static_cast<TPosted*>(e)->At);
        return true;
    }
};

// The time from a click to the sheet painted after it.
class TSheetPaintWatch final : public QObject {
public:
    std::function<void()> OnPaint;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && OnPaint) OnPaint();
        return false;
    }
};

// Two plates at Dichte 4 traced on `threads` cores while a click on a
// Hintergrund button comes from outside every 23 ms: how long from the
// click until the sheet is painted in the new background, on average and
// at worst. The run's own thread takes clicks only between steps, so this
// is what a user feels of the way the workers are waited for.
struct TClickLatency {
    int Clicks = 0;
    double MeanMs = 0;
    double WorstMs = 0;
    double RunSeconds = 0;
    TPumpStats Pump;
};

TClickLatency ClickLatencyDuringRun(int threads)
{
    TMainWindow form;
    form.SetTraceThreads(threads);
    form.resize(TMainWindow::LayoutSize());
    form.show();
    QApplication::processEvents();
    form.ContinueButton->click();
    for (int i = 0; i < 3; ++i) form.DensityUpDown->UpButton()->click();
    QApplication::processEvents();

    TClickLatency result;
    double sumMs = 0;
    bool dark = false;
    Clock::time_point waitingSince{};
    bool waiting = false;
    TClickFromOutside receiver;
    receiver.OnClick = [&](Clock::time_point postedAt) {
        if (!form.Running() || waiting) return;
        dark = !dark;
        (dark ? form.MediumBackgroundRadio : form.LightBackgroundRadio)->click();
        waitingSince = postedAt;
        waiting = true;
    };
    TSheetPaintWatch watch;
    watch.OnPaint = [&] {
        if (!waiting) return;
        waiting = false;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - waitingSince).count();
        ++result.Clicks;
        sumMs += ms;
        result.WorstMs = std::max(result.WorstMs, ms);
    };
    form.SheetWidget->installEventFilter(&watch);

    std::atomic<bool> runEnded{false};
    std::thread user([&receiver, &runEnded] {
        while (!runEnded.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(23));
            QCoreApplication::postEvent(&receiver, new TClickFromOutside::TPosted(Clock::now()));
        }
    });
    const auto t0 = Clock::now();
    form.StartButton->click();
    result.RunSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
    result.Pump = form.LastRunPumpStats();
    runEnded.store(true);
    user.join();
    QCoreApplication::removePostedEvents(&receiver, TClickFromOutside::Kind);
    form.SheetWidget->removeEventFilter(&watch);
    result.MeanMs = result.Clicks > 0 ? sumMs / result.Clicks : 0.0;
    return result;
}

void ReportClickLatency(int repeats)
{
    const int all = AllCores();
    TClickLatency one, many;
    one.MeanMs = many.MeanMs = 1e30;
    // In turn, so that both see the same load of the machine; the best mean
    // of each.
    for (int i = 0; i < repeats; ++i) {
        const TClickLatency a = ClickLatencyDuringRun(1);
        if (a.Clicks > 0 && a.MeanMs < one.MeanMs) one = a;
        const TClickLatency b = ClickLatencyDuringRun(all);
        if (b.Clicks > 0 && b.MeanMs < many.MeanMs) many = b;
    }
    std::printf("click to sheet during a run of two plates at Dichte 4, a Hintergrund click every 23 ms:\n");
    for (const auto& [threads, r] : {std::pair{1, one}, std::pair{all, many}})
        std::printf("  %d thread%s: run %6.3f s, %3d clicks, sheet painted after %5.2f ms on average, %5.2f ms at worst; "
                    "pumps/s %5.0f, longest pump wait %5.2f ms\n",
                    threads, threads == 1 ? " " : "s", r.RunSeconds, r.Clicks, r.MeanMs, r.WorstMs,
                    r.Pump.Pumps / r.RunSeconds, r.Pump.LongestWaitMs);
    std::printf("  all cores against one: mean %.2f x, worst %.2f x (goal: within 1.5 x)\n", many.MeanMs / one.MeanMs,
                many.WorstMs / one.WorstMs);
}

// The same two-plate run at 100 % and 200 %, alternating so that both see
// the same load of the machine; and the zoom switched during a run: how
// long until the sheet is painted at its new size.
void ReportZoom(int repeats)
{
    double seconds[2] = {1e30, 1e30}, longestWait[2] = {0, 0};
    for (int i = 0; i < repeats; ++i)
        for (int z = 0; z < 2; ++z) {
            const TWindowRun run = WindowRun([](TMainWindow&) {}, z == 0 ? 1.0 : 2.0);
            if (run.Seconds < seconds[z]) {
                seconds[z] = run.Seconds;
                longestWait[z] = run.Pump.LongestWaitMs;
            }
        }
    std::printf("zoom, two plates: 100 %% %6.3f s (longest pump wait %5.2f ms), 200 %% %6.3f s (longest pump wait "
                "%5.2f ms), ratio 200/100 %5.3f\n",
                seconds[0], longestWait[0], seconds[1], longestWait[1], seconds[1] / seconds[0]);

    double worstMs = 0;
    for (int i = 0; i < repeats; ++i) {
        double shownAfterMs = -1;
        WindowRun([&shownAfterMs](TMainWindow& form) {
            auto* zoomOnce = new QTimer(&form);
            zoomOnce->setSingleShot(true);
            zoomOnce->setInterval(200);
            QObject::connect(zoomOnce, &QTimer::timeout, &form, [&form, &shownAfterMs] {
                if (!form.Running()) return;
                const auto switched = Clock::now();
                form.SetZoom(form.Zoom() == 1.0 ? 2.0 : 1.0);
                const QSize wanted = form.SheetWidget->size();
                const uint64_t paintsBefore = form.SheetWidget->PaintCount();
                auto* watch = new QTimer(&form);
                watch->setInterval(0);
                QObject::connect(watch, &QTimer::timeout, &form, [&form, &shownAfterMs, watch, switched, wanted,
                                                                  paintsBefore] {
                    if (form.SheetWidget->PaintCount() == paintsBefore || form.SheetWidget->size() != wanted) return;
                    shownAfterMs = std::chrono::duration<double, std::milli>(Clock::now() - switched).count();
                    watch->stop();
                });
                watch->start();
            });
            zoomOnce->start();
        });
        worstMs = std::max(worstMs, shownAfterMs);
    }
    std::printf("zoom switched during a run: new size painted after <= %.1f ms\n", worstMs);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterWindowExtensions();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const int repeats = (argc > 1 && std::strcmp(argv[1], "--quick") == 0) ? 1 : 3;
    // One run through the window, to see that the benchmark still runs.
    if (argc > 1 && std::strcmp(argv[1], "--short") == 0) {
        Report("two plates", TScene{}, [](TMainWindow&) {}, 1);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--click") == 0) {
        ReportClickLatency(repeats);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--live") == 0) {
        // The exact picture after the release, on one core and on all.
        ReportLiveDrag(1);
        ReportLiveDrag(AllCores());
        return 0;
    }

    Report("two plates", TScene{}, [](TMainWindow&) {}, repeats);

    TScene spheres;
    spheres.LeftKind = spheres.RightKind = ekSphere;
    Report("two spheres", spheres, [](TMainWindow& f) {
        f.LeftSphereRadio->click();
        f.RightSphereRadio->click();
    }, repeats);

    // The physics views attach a step pacer (slow motion), called in every
    // step even while slow motion is off; two spheres have the cheapest steps.
    Report("spheres, no pacer", spheres, [](TMainWindow& f) {
        f.Hooks.StepPacer = nullptr;
        f.LeftSphereRadio->click();
        f.RightSphereRadio->click();
    }, repeats);

    TScene mixed;
    mixed.RightKind = ekSphere;
    Report("plate, sphere", mixed, [](TMainWindow& f) { f.RightSphereRadio->click(); }, repeats);
    ReportEquipotentialsDuringRun(repeats);
    ReportLiveDrag(1);
    ReportLiveDrag(AllCores());
    ReportZoom(repeats);
    ReportClickLatency(repeats);
    std::printf("peak resident memory %.1f MiB\n", PeakResidentMiB());
    return 0;
}
