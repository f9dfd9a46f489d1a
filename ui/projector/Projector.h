// SPDX-License-Identifier: GPL-3.0-or-later
// Beamer and whiteboard: the whole window zoomed in steps (Strg+Plus,
// Strg+Minus, Strg+0, and a Zoom menu for a finger on a touch display),
// fitted to the window as it is resized or maximised ("An Bildschirm
// anpassen"), and full screen ("Vollbild", F11). All of it is off at start;
// the window then looks and behaves exactly as without it.
#pragma once

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;

namespace brovantik {

class TForm1;

class TProjector final : public QObject {
public:
    // Adds its entries to form.OptionsMenu; a child of form.
    explicit TProjector(TForm1& form);

    void ZoomIn();
    void ZoomOut();
    void ZoomTo(double zoom);
    void SetFitToWindow(bool on);
    bool FitToWindow() const;
    void SetFullScreen(bool on);
    bool FullScreen() const;

    QMenu* ZoomMenu() const { return zoomMenu_; }
    QAction* FitAction() const { return fitAction_; }
    QAction* FullScreenAction() const { return fullScreenAction_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void Fit();
    void ShowZoomChecked();

    TForm1& form_;
    QMenu* zoomMenu_ = nullptr;
    QActionGroup* steps_ = nullptr;
    QAction* fitAction_ = nullptr;
    QAction* fullScreenAction_ = nullptr;
    bool wasMaximized_ = true;
};

}  // namespace brovantik
