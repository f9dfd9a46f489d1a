// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets: the picture saved with its scene (PNG or SVG), a saved scene
// opened again, the picture printed with the scene in words, and
// ready-made examples, all from the Optionen menu and shortcuts.
//
// Each action has a dialog-free function taking a path or a printer; the
// dialogs are thin wrappers around them. A dialog is modal, and a run is one
// long handler, so no dialog and no message opens during a run: an action
// chosen during a run ends the run after its current line first and acts
// once the run has returned.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QDate>
#include <QObject>
#include <QString>

#include "SceneRecord.h"
#include "StatusReporting.h"

class QAction;
class QDialog;
class QImage;
class QMenu;
class QPrinter;

namespace brovantik {

class TAtRest;
class TMainWindow;
class TPhysicsOverlays;

class TWorksheet final : public QObject {
public:
    // Adds its entries to form.OptionsMenu (after a separator) and its
    // shortcuts to the window; a child of form.
    // physics: the views a worksheet keeps and records; status: where it
    // says what it saved and printed, and where to.
    TWorksheet(TMainWindow& form, TPhysicsOverlays& physics, IStatusLine& status);
    ~TWorksheet() override;

    // The picture as shown: the sheet with the overlays that are shown,
    // each sheet pixel a scale × scale block; the labels of Beschriftung,
    // while shown, drawn over it at that scale.
    QImage Picture(int scale = 1) const;

    // Whether Beschriftung is shown (set by the rooms; none: never).
    std::function<bool()> LabelsShown;

    // Writes the picture with its scene: SVG when path ends in ".svg",
    // otherwise PNG, 680 × 680 times scale (each pixel a scale × scale
    // block). Empty on success, else a German message.
    QString SavePicture(const QString& path, int scale = 1);

    // Reads a PNG or SVG the program wrote and sets every control to its
    // scene, the sheet cleared; nothing changes when the file is refused.
    // Empty on success, else a German message. Not during a run.
    QString OpenScene(const QString& path);

    // A file's scene read before, or the reason it was refused (error not
    // empty), taken as the open dialog takes the file chosen: the controls
    // set and the picture traced as Start does, or the reason shown.
    void ApplyOpened(const TSceneRecord& record, const QString& error);

    // One page: the picture as large as the page allows, the scene in words
    // and the date under it. False if the printer could not be opened or
    // the print service refused the job; failure then receives a German
    // message.
    bool PrintTo(QPrinter& printer, const QDate& printed = QDate::currentDate(), QString* failure = nullptr);

    // Sets the controls to an example of Examples() and clears the sheet.
    // Not during a run.
    void ApplyExample(int index);

    // The menu entries, with their shortcuts Strg+S, Strg+O, Strg+P.
    QAction* SaveAction() const { return saveAction_; }
    QAction* OpenAction() const { return openAction_; }
    QAction* PrintAction() const { return printAction_; }
    QMenu* ExamplesMenu() const { return examplesMenu_; }
    // The file or print dialog or message now open, if any.
    QDialog* OpenDialog() const;

    // Opens path as choosing it in the open dialog does: its folder becomes
    // the dialog's, the scene is set and traced or the reason is shown.
    // Nothing under the intro.
    void OpenFile(const QString& path);
    // The folder the file dialogs start in: the one last used.
    QString Directory() const { return directory_; }
    void SetDirectory(const QString& directory) { directory_ = directory; }
    // The largest magnification a PNG is saved at.
    static constexpr int MaxSaveScale = 4;
    // The magnification the save dialog offers first (1 … MaxSaveScale; 1
    // unless set). ScaleChosen hears each PNG's magnification chosen there.
    int SaveScale() const { return saveScale_; }
    void SetSaveScale(int scale);
    std::vector<std::function<void(int)>> ScaleChosen;
    // After the dialogs' folder changed, and after a file's scene has been
    // set from the open dialog or OpenFile (with the file's path).
    std::vector<std::function<void()>> DirectoryChanged;
    std::vector<std::function<void(const QString&)>> SceneOpened;

    // A German message, opened without an event loop of its own.
    void ShowMessage(const QString& title, const QString& message);

    // When set, every whole scene the worksheet sets (a file's, an
    // example's) goes through it as one change with a name; set sets it.
    std::function<void(const std::function<QString()>& name, const std::function<void()>& set)> AsOneChange;

private:
    void CreateActions();
    // Runs action now, or, during a run, ends the run after its current
    // line and runs action once the run has ended, whatever ended it
    // (Info too).
    void WhenNoRun(std::function<void()> action);
    bool Reachable() const;
    // Raises the dialog already open, if any.
    bool RaiseOpenDialog() const;
    void ShowSaveDialog();
    void ShowOpenDialog();
    // OpenScene after reading the file.
    QString ApplyScene(const TSceneRecord& record);
    // The open's reason shown, or its scene traced.
    void ShowOpened(const QString& error);
    void ShowPrintDialog();
    void UseDirectoryOf(const QString& path);
    // What was saved (scale 0: an SVG) or printed, and where, in the status line.
    void ReportSaved(const QString& path, int scale);
    void ReportPrinted(const QPrinter& printer);
    void OpenChosen(const QString& path);
    // Traces the restored scene, as Start does, once the menu has closed.
    void StartSoon();
    void SetScene(const std::function<QString()>& name, const TSceneRecord& record);

    TMainWindow& form_;
    TPhysicsOverlays& physics_;
    IStatusLine& status_;
    QAction* saveAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* printAction_ = nullptr;
    bool Labelled() const { return LabelsShown && LabelsShown(); }
    QMenu* examplesMenu_ = nullptr;
    TAtRest* atRest_ = nullptr;
    QString directory_;
    int saveScale_ = 1;
    // Kept between prints: the printer and page the user chose last.
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace brovantik
