// SPDX-License-Identifier: GPL-3.0-or-later
// Beamer and whiteboard: the whole window zoomed in steps (Strg+Plus,
// Strg+Minus, Strg+0, and a Zoom menu for a finger on a touch display),
// fitted to the window as it is resized or maximised ("An Bildschirm
// anpassen"), and full screen ("Vollbild", F11). All of it is off at start;
// the window then looks and behaves exactly as without it.
//
// A step is offered only when the whole window at that step fits the
// screen's available area, so no control is ever off the screen: the
// others are greyed in the Zoom menu and Strg+Plus stops below them. A
// screen change (the window moved to another screen, a new resolution)
// checks again, and a zoom that no longer fits falls back to the largest
// step that does. Fitted to the window and in full screen the layout stands
// in the middle of the window. Every dialog of the window follows the
// zoom and fits the same screen (DialogZoom.h).
#pragma once

#include <functional>

#include <QObject>
#include <QSize>

class QAction;
class QActionGroup;
class QMenu;

namespace brovantik {

class TMainWindow;
class TDialogZoom;

class TProjector final : public QObject {
public:
    // Adds its entries to form.OptionsMenu; a child of form.
    explicit TProjector(TMainWindow& form);

    void ZoomIn();
    void ZoomOut();
    void ZoomTo(double zoom);
    void SetFitToWindow(bool on);
    bool FitToWindow() const;
    void SetFullScreen(bool on);
    bool FullScreen() const;

    // The screen's available area the window's steps must fit (with the
    // window's frame). By default the window's screen's; a test or a
    // host may give its own.
    void SetAvailableArea(std::function<QSize()> area);
    // The client area a window gets there: the available area less the frame.
    QSize ClientArea() const;
    bool StepOffered(double step) const;
    double LargestOfferedStep() const;
    // Checks the steps again, and falls back when the zoom no longer fits;
    // the window's screen and the screen's size call it by themselves.
    void ScreenChanged();

    // Brings the window's dialogs to its zoom, within the same area.
    TDialogZoom& Dialogs() const { return *dialogs_; }

    QMenu* ZoomMenu() const { return zoomMenu_; }
    QAction* FitAction() const { return fitAction_; }
    QAction* FullScreenAction() const { return fullScreenAction_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void Fit();
    void ShowZoomChecked();
    void ShowStepsOffered();
    void WatchScreen();
    void CentreWhenFilling();

    TMainWindow& form_;
    QMenu* zoomMenu_ = nullptr;
    QActionGroup* steps_ = nullptr;
    QAction* fitAction_ = nullptr;
    QAction* fullScreenAction_ = nullptr;
    bool wasMaximized_ = true;
    std::function<QSize()> availableArea_;
    QObject* watchedScreen_ = nullptr;
    QObject* watchedWindow_ = nullptr;
    TDialogZoom* dialogs_ = nullptr;
};

}  // namespace brovantik
