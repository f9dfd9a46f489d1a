// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's choices that outlive the program, in the desktop's usual
// place for settings: the zoom step or "An Bildschirm anpassen", full
// screen, Kräftige Linien and its width, the folder last used to save or
// open, the files opened last ("Zuletzt geöffnet"), the window's place and
// size, and the language. What a scene is made of is never remembered:
// every start begins with the same electrodes, start, density, shading,
// background and views.
//
// Each value is read on its own and used only when it is one the program
// can have chosen itself, so a damaged or hostile file costs only its bad
// values. Without a file the window starts as it always has.
#pragma once

#include <QObject>
#include <QSettings>
#include <QStringList>

class QAction;
class QMenu;

namespace brovantik {

class TMainWindow;
struct TRooms;

class TRememberedChoices final : public QObject {
public:
    // Reads the settings in file (empty: the desktop's usual place) and
    // applies them to the window and its rooms; a child of form. Adds
    // "Zuletzt geöffnet" to the Optionen menu after the open entry.
    TRememberedChoices(TMainWindow& form, TRooms& rooms, const QString& file = QString());

    // Shows the window where it was last closed, or maximised over the
    // screen when nothing is remembered, then full screen if it was.
    void ShowWindow();

    // The language remembered; "de" unless another one the program offers.
    QString Language() const { return language_; }
    QStringList RecentFiles() const { return recent_; }
    QMenu* RecentMenu() const { return recentMenu_; }
    // Where the settings are kept.
    QString FileName() const { return settings_.fileName(); }
    // How often a failed write has been reported (once at most).
    int WriteFailuresReported() const { return failuresReported_; }

    static constexpr int RecentCount = 5;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Read();
    void Apply();
    void Attach();
    void Opened(const QString& path);
    void OpenRecent(const QString& path);
    void ShowRecent();
    // Writes every remembered value; reports once if the place cannot be
    // written.
    void Save();

    TMainWindow& form_;
    TRooms& rooms_;
    QSettings settings_;
    bool applying_ = false;
    QMenu* recentMenu_ = nullptr;
    QAction* recentAction_ = nullptr;

    // What was read, each only when valid.
    double zoom_ = 0;  // 0: none remembered
    bool fit_ = false;
    bool fullScreen_ = false;
    bool strongLines_ = false;
    int lineWidth_ = 0;  // 0: none remembered
    QString folder_;
    QStringList recent_;
    QByteArray geometry_;
    QString language_ = QStringLiteral("de");
    int failuresReported_ = 0;
};

}  // namespace brovantik
