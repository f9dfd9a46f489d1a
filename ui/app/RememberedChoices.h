// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's choices that outlive the program, in the desktop's usual
// place for settings: the zoom step or "An Bildschirm anpassen", full
// screen, Kräftige Linien and its width, the folder last used to save,
// open or print to a file, the save dialog's magnification, the files
// opened last ("Zuletzt geöffnet"), the window's place and size, and the
// language. What a scene is made of is never remembered:
// every start begins with the same electrodes, start, density, shading,
// background and views.
//
// Each value is read on its own and used only when it is one the program
// can have chosen itself, so a damaged or hostile file costs only its bad
// values. Only a value the teacher chose is written: a sound one read at
// start, or one changed since; a bad one is dropped, never written back.
// Without a file the window starts as it always has.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include "SettingsStore.h"

class QAction;
class QMenu;

namespace brovantik {

class TMainWindow;
struct TRooms;

class TRememberedChoices final : public QObject {
public:
    // Reads the settings (by default the program's, ProgramSettings()) and
    // applies them to the window and its rooms; a child of form. Adds
    // "Zuletzt geöffnet" to the Optionen menu after the open entry.
    TRememberedChoices(TMainWindow& form, TRooms& rooms, TSettingsStore& settings);
    TRememberedChoices(TMainWindow& form, TRooms& rooms) : TRememberedChoices(form, rooms, ProgramSettings()) {}
    // The same with a store of its own, on file.
    TRememberedChoices(TMainWindow& form, TRooms& rooms, const QString& file);
    ~TRememberedChoices() override;

    // Shows the window where it was last closed, or maximised over the
    // screen when nothing is remembered, then full screen if it was.
    void ShowWindow();

    // The language a start with these settings speaks ("de", "en"): the
    // remembered choice, or the desktop's when there is none.
    QString Language() const;
    QStringList RecentFiles() const { return recent_; }
    QMenu* RecentMenu() const { return recentMenu_; }
    // Where the settings are kept.
    QString FileName() const;
    // How often a failed write has been reported (once at most).
    int WriteFailuresReported() const { return failuresReported_; }

    static constexpr int RecentCount = 5;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Read();
    void Apply();
    void Attach();
    // A change of the teacher's: records it and writes the choices.
    void Chose(const std::function<void()>& choice);
    void Opened(const QString& path);
    void OpenRecent(const QString& path);
    void ShowRecent();
    // Writes every remembered value; reports once if the place cannot be
    // written.
    void Save();

    TMainWindow& form_;
    TRooms& rooms_;
    TSettingsStore& settings_;
    std::unique_ptr<TSettingsStore> ownSettings_;
    bool applying_ = false;
    QMenu* recentMenu_ = nullptr;
    QAction* recentAction_ = nullptr;

    // The teacher's choices: read when valid, or made since; none else.
    std::optional<double> zoom_;
    std::optional<bool> fit_;
    std::optional<bool> fullScreen_;
    std::optional<bool> strongLines_;
    std::optional<int> lineWidth_;
    std::optional<QString> folder_;
    QStringList recent_;
    std::optional<QByteArray> geometry_;
    std::optional<int> saveScale_;  // the save dialog's magnification
    int failuresReported_ = 0;
};

}  // namespace brovantik
