// SPDX-License-Identifier: GPL-3.0-or-later
// The field model in the window: Optionen → Modell, the cylinders' radii,
// and the conductor model's run.
//
// The model is an input of the scene like any other: it is saved with the
// picture, undone as one step and never remembered between starts, so
// every start is in the point-charge model.
#include <algorithm>

#include <QActionGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QMenu>

#include "CylinderRadiusDialog.h"
#include "MainWindow.h"
#include "SceneInputs.h"
#include "ScenePictures.h"
#include "conductors/ConductorLines.h"

namespace brovantik {

namespace {

// Lines of the conductor model follow the solve of the run's start. Once a
// handler run between two steps has changed what that solve stood for (a
// body moved, a kind, a polarity, a radius), the picture would no longer
// be the scene's: the run ends after its current line, as after Löschen.
class TSolveKeeper final : public IEventPump {
public:
    TSolveKeeper(IEventPump& pump, TScene& scene)
        : pump_(pump), scene_(scene), solved_(InputKeyOf(scene, iuTracedAhead))
    {
    }

    bool PumpEvents() override
    {
        const bool handled = pump_.PumpEvents();
        if (handled && !(InputKeyOf(scene_, iuTracedAhead) == solved_)) scene_.FinishRun = true;
        return handled;
    }

private:
    IEventPump& pump_;
    TScene& scene_;
    const TInputKey solved_;
};

}  // namespace

void TMainWindow::BuildModelMenu()
{
    ModelMenu = OptionsMenu->addMenu(QString());
    auto* group = new QActionGroup(ModelMenu);
    ChargesModelAction = ModelMenu->addAction(QString());
    ConductorsModelAction = ModelMenu->addAction(QString());
    for (QAction* action : {ChargesModelAction, ConductorsModelAction}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    ChargesModelAction->setChecked(true);
    connect(ChargesModelAction, &QAction::triggered, this, [this] { SetFieldModel(fmCharges); });
    connect(ConductorsModelAction, &QAction::triggered, this, [this] { SetFieldModel(fmConductors); });
    ModelMenu->addSeparator();
    CylinderRadiiAction = ModelMenu->addAction(QString());
    connect(CylinderRadiiAction, &QAction::triggered, this, [this] { ShowCylinderRadiusDialog(); });
    OptionsMenu->addSeparator();
    ShowFieldModel();
}

void TMainWindow::SetModelCaptions()
{
    ModelMenu->setTitle(QCoreApplication::translate("TMainWindow", "Modell"));
    ChargesModelAction->setText(QCoreApplication::translate("TMainWindow", "Punktladungen"));
    ChargesModelAction->setStatusTip(
        QCoreApplication::translate("TMainWindow", "Jede Ladung bleibt, wo sie ist: Platten und Kugeln aus Punktladungen"));
    ConductorsModelAction->setText(QCoreApplication::translate("TMainWindow", "Leiter im Querschnitt"));
    ConductorsModelAction->setStatusTip(QCoreApplication::translate(
        "TMainWindow", "Lange Leiter quer zum Blatt: Platten und Kugeln als Leiter mit Influenz, Punktladungen als "
                       "Linienladungen"));
    CylinderRadiiAction->setText(QCoreApplication::translate("TMainWindow", "Zylinderradien…"));
    CylinderRadiiAction->setStatusTip(
        QCoreApplication::translate("TMainWindow", "Radius jedes Zylinders im Leitermodell einstellen"));
    ShowFieldModel();
}

void TMainWindow::ShowFieldModel()
{
    const bool conductors = scene_.Conductors.Model == fmConductors;
    ChargesModelAction->setChecked(!conductors);
    ConductorsModelAction->setChecked(conductors);
    CylinderRadiiAction->setEnabled(conductors);
    // Lines start wherever a surface carries positive charge; the start
    // box has nothing to choose.
    StartPanel->setEnabled(!conductors);
    StartPanel->setToolTip(conductors ? QCoreApplication::translate(
                                            "TMainWindow", "Im Modell „Leiter im Querschnitt“ beginnen die Linien "
                                                           "überall, wo eine Oberfläche positiv geladen ist; innen "
                                                           "und außen gelten dort nicht.")
                                      : QString());
    if (radiusDialog_) radiusDialog_->FollowScene();
}

void TMainWindow::SetFieldModel(TFieldModel model)
{
    if (scene_.Conductors.Model == model) {
        ShowFieldModel();
        return;
    }
    scene_.Conductors.Model = model;
    // The lines on the sheet and a run in progress are the other model's.
    if (running_) scene_.FinishRun = true;
    sheet_.RepaintSheet();
    PlaceElectrodes();
    ApplyLeftPolarity(scene_, sheet_);
    ApplyRightPolarity(scene_, sheet_);
    ShowFieldModel();
    UpdateStartEnabled();
    SceneChanged();
}

void TMainWindow::SetCylinderRadius(TSide side, int radius)
{
    radius = std::clamp(radius, static_cast<int>(CylinderRadiusMin), static_cast<int>(CylinderRadiusMax));
    int32_t& kept = side == sdLeft ? scene_.Conductors.LeftRadius : scene_.Conductors.RightRadius;
    if (kept == radius) return;
    kept = radius;
    if (scene_.Conductors.Model == fmConductors) sheet_.RepaintSheet();
    PlaceElectrodes();
    UpdateStartEnabled();
    if (radiusDialog_) radiusDialog_->FollowScene();
    SceneChanged();
}

void TMainWindow::ShowCylinderRadiusDialog()
{
    if (!radiusDialog_) radiusDialog_ = new TCylinderRadiusDialog(*this);
    radiusDialog_->FollowScene();
    // Beside the window, which stays live.
    radiusDialog_->show();
    radiusDialog_->raise();
}

TRunOutcome TMainWindow::TraceConductorRun(ITraceSurface& surface, IEventPump& pump)
{
    TSolveKeeper keeper(pump, scene_);
    return TraceConductors(scene_, surface, keeper);
}

}  // namespace brovantik
