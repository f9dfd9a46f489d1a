// SPDX-License-Identifier: GPL-3.0-or-later
// The physics views of the window: equipotential lines, direction arrows,
// the field probe and slow motion. Each is off at start-up and is switched
// by a checkable entry of the Optionen menu, of the sheet's right-click
// menu and by a keyboard shortcut. They only show what the overlay library
// computes and what the tracer did; none of them touches the scene or the
// sheet's raster, so every traced picture stays exactly as it is.
#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QObject>
#include <QPoint>

class QAction;
class QMenu;

namespace brovantik {

class TMainWindow;
class TEquipotentialOverlay;
class TArrowOverlay;
class TFieldProbe;
class TSlowMotion;
class TStrongLines;

class TPhysicsOverlays final : public QObject {
public:
    // Adds the entries to form.OptionsMenu, the overlays to the sheet view
    // and attaches to form.Hooks; a child of form.
    explicit TPhysicsOverlays(TMainWindow& form);
    ~TPhysicsOverlays() override;

    // Which views are on; the worksheet files store and restore them.
    bool EquipotentialsShown() const;
    void SetEquipotentialsShown(bool shown);
    bool ArrowsShown() const;
    void SetArrowsShown(bool shown);
    bool ProbeOn() const;
    void SetProbeOn(bool on);
    bool SlowMotionOn() const;
    void SetSlowMotionOn(bool on);

    // Kräftige Linien and their width in sheet pixels (1, 2 or 3).
    bool StrongLinesShown() const;
    void SetStrongLinesShown(bool shown);
    int StrongLineWidth() const;
    void SetStrongLineWidth(int sheetPixels);

    // How fast the pen moves in slow motion, in sheet pixels per second.
    void SetSlowMotionSpeed(double pixelsPerSecond);

    // The menu entries, in the order they appear in both menus.
    QAction* EquipotentialsAction() const { return equipotentialsAction_; }
    QAction* ArrowsAction() const { return arrowsAction_; }
    QAction* ProbeAction() const { return probeAction_; }
    QAction* SlowMotionAction() const { return slowMotionAction_; }
    QAction* StrongLinesAction() const { return strongLinesAction_; }
    QMenu* LineWidthMenu() const { return lineWidthMenu_; }
    // The sheet's right-click menu; it pops up without an event loop.
    QMenu* SheetMenu() const { return sheetMenu_; }
    // Where the sheet menu was opened last, in sheet pixels.
    QPoint SheetMenuPoint() const { return menuPoint_; }
    // Asked before the sheet menu opens at a sheet pixel: returns true when
    // it opened a menu of its own there (the menu of a point charge).
    std::function<bool(QPoint)> SheetMenuAt;

    const TEquipotentialOverlay& Equipotentials() const { return *equipotentials_; }
    const TArrowOverlay& Arrows() const { return *arrows_; }
    const TFieldProbe& Probe() const { return *probe_; }
    TFieldProbe& Probe() { return *probe_; }
    TEquipotentialOverlay& Equipotentials() { return *equipotentials_; }
    const TSlowMotion& SlowMotion() const { return *slowMotion_; }
    const TStrongLines& StrongLines() const { return *strongLines_; }

private:
    void CreateActions();
    void CreateStrongLineActions();
    void CreateSheetMenu();
    void AttachHooks();
    void OpenSheetMenu(const QPoint& at);
    void SceneChanged();

    TMainWindow& form_;
    std::unique_ptr<TEquipotentialOverlay> equipotentials_;
    std::unique_ptr<TArrowOverlay> arrows_;
    std::unique_ptr<TFieldProbe> probe_;
    std::unique_ptr<TSlowMotion> slowMotion_;
    std::unique_ptr<TStrongLines> strongLines_;
    // The entries the views added to the menus, each reached again by name.
    QAction* equipotentialsAction_ = nullptr;
    QAction* arrowsAction_ = nullptr;
    QAction* probeAction_ = nullptr;
    QAction* slowMotionAction_ = nullptr;
    QAction* strongLinesAction_ = nullptr;
    QMenu* lineWidthMenu_ = nullptr;
    QList<QAction*> widthActions_;
    QAction* pinHereAction_ = nullptr;
    QAction* unpinAction_ = nullptr;
    QMenu* sheetMenu_ = nullptr;
    QPoint menuPoint_;  // where the sheet menu was opened, in sheet pixels
};

}  // namespace brovantik
