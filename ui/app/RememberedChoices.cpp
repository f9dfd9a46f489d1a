// SPDX-License-Identifier: GPL-3.0-or-later
#include "RememberedChoices.h"

#include "InterfaceLanguage.h"

#include <algorithm>
#include <optional>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>

#include "PhysicsOverlays.h"
#include "Projector.h"
#include "Rooms.h"
#include "SettingsStore.h"
#include "StrongLines.h"
#include "TranslatedText.h"
#include "MainWindow.h"
#include "Worksheet.h"
#include "ZoomSteps.h"

namespace brovantik {

namespace {

// These strings are the key names in the settings store. Renaming one leaves the value stored
// under the old name unread.
const char* const ZoomKey = "Zoom";
const char* const FitKey = "FitToWindow";
const char* const FullScreenKey = "FullScreen";
const char* const StrongLinesKey = "StrongLines";
const char* const LineWidthKey = "StrongLineWidth";
const char* const FolderKey = "Folder";
const char* const RecentKey = "RecentFiles";
const char* const GeometryKey = "WindowGeometry";
const char* const SaveScaleKey = "SaveMagnification";

// A choice with nothing behind it: the key is left out.
std::optional<QVariant> Chosen(const QStringList& texts)
{
    if (texts.isEmpty()) return std::nullopt;
    return QVariant(texts);
}

// An unset optional leaves its key out. A set one is wrapped with QVariant::fromValue.
template <typename T>
std::optional<QVariant> Chosen(const std::optional<T>& value)
{
    if (!value) return std::nullopt;
    return QVariant::fromValue(*value);
}

// The zoom must equal one of the ZoomSteps exactly; a stored value even slightly off a step is not
// accepted.
bool IsZoomStep(double zoom) { return std::find(ZoomSteps.begin(), ZoomSteps.end(), zoom) != ZoomSteps.end(); }

}  // namespace

// The order matters. Attach connects the hooks before Apply changes the window, and Apply raises
// applying_, so the signals its own changes trigger are neither recorded as new choices nor
// written back.
TRememberedChoices::TRememberedChoices(TMainWindow& form, TRooms& rooms, TSettingsStore& settings)
    : QObject(&form), form_(form), rooms_(rooms), settings_(settings)
{
    Read();
    Attach();
    Apply();
}

// The delegating constructor runs in full with a store made by new; only afterwards does
// ownSettings_ take it over, so the store lives exactly as long as this object.
TRememberedChoices::TRememberedChoices(TMainWindow& form, TRooms& rooms, const QString& file)
    : TRememberedChoices(form, rooms, *new TSettingsStore(file))
{
    ownSettings_.reset(&settings_);
}

TRememberedChoices::~TRememberedChoices() = default;

void TRememberedChoices::Read()
{
    if (const auto zoom = settings_.Number(ZoomKey); zoom && IsZoomStep(*zoom)) zoom_ = *zoom;
    fit_ = settings_.Switch(FitKey);
    fullScreen_ = settings_.Switch(FullScreenKey);
    strongLines_ = settings_.Switch(StrongLinesKey);
    // Only one of the three line widths is accepted; any other number, 2.5 for instance, leaves
    // lineWidth_ unset.
    if (const auto width = settings_.Number(LineWidthKey); width) {
        for (const int w : {int(lwFine), int(lwMedium), int(lwBold)})
            if (*width == w) lineWidth_ = w;
    }
    // The folder must be absolute and must still exist as a directory right now; otherwise folder_
    // stays unset.
    if (const auto folder = settings_.Text(FolderKey);
        folder && QFileInfo(*folder).isDir() && QFileInfo(*folder).isAbsolute())
        folder_ = *folder;
    // Keeps the first five valid entries in their stored order and skips empty, relative and
    // repeated paths.
    for (const QString& path : settings_.Texts(RecentKey)) {
        if (recent_.size() == RecentCount) break;
        if (!path.isEmpty() && QFileInfo(path).isAbsolute() && !recent_.contains(path)) recent_.append(path);
    }
    // The bytes are taken as they are; ShowWindow finds out whether restoreGeometry accepts them.
    geometry_ = settings_.Bytes(GeometryKey);
    // The scale must be a whole number from 1 to MaxSaveScale: 2.0 becomes 2, while 2.5 or 0 is
    // dropped.
    if (const auto scale = settings_.Number(SaveScaleKey); scale && *scale >= 1 && *scale <= TWorksheet::MaxSaveScale &&
                                                           *scale == static_cast<int>(*scale))
        saveScale_ = static_cast<int>(*scale);
}

void TRememberedChoices::Attach()
{
    TProjector& projector = *rooms_.Projector;
    TPhysicsOverlays& physics = *rooms_.Physics;
    TWorksheet& worksheet = *rooms_.Worksheet;
    // Each value becomes a choice when the teacher changes it, not before.
    form_.Hooks.ZoomChanged.push_back([this] {
        // Fitted to the window, the zoom is no step: the step chosen last stays.
        Chose([this] {
            if (!rooms_.Projector->FitToWindow() && IsZoomStep(form_.Zoom())) zoom_ = form_.Zoom();
        });
    });
    connect(projector.FitAction(), &QAction::toggled, this, [this](bool on) { Chose([this, on] { fit_ = on; }); });
    connect(projector.FullScreenAction(), &QAction::toggled, this,
            [this](bool on) { Chose([this, on] { fullScreen_ = on; }); });
    connect(physics.StrongLinesAction(), &QAction::toggled, this,
            [this](bool on) { Chose([this, on] { strongLines_ = on; }); });
    // Each entry, as SetStrongLineWidth triggers the entry, not the menu.
    for (QAction* width : physics.LineWidthMenu()->actions())
        connect(width, &QAction::triggered, this,
                [this] { Chose([this] { lineWidth_ = rooms_.Physics->StrongLineWidth(); }); });
    worksheet.DirectoryChanged.push_back([this] { Chose([this] { folder_ = rooms_.Worksheet->Directory(); }); });
    // The next save offers the magnification chosen last.
    worksheet.ScaleChosen.push_back([this](int scale) {
        rooms_.Worksheet->SetSaveScale(scale);
        Chose([this, scale] { saveScale_ = scale; });
    });
    worksheet.SceneOpened.push_back([this](const QString& path) { Opened(path); });
    // The filter catches the window's Close event, which is when the geometry is recorded and
    // everything is saved.
    form_.installEventFilter(this);

    recentMenu_ = new QMenu(&form_);
    SetTranslated(recentMenu_, ttTitle, "TRememberedChoices", QT_TRANSLATE_NOOP("TRememberedChoices", "Zuletzt geöffnet"));
    SetTranslated(recentMenu_, ttAccessibleName, "TRememberedChoices",
                  QT_TRANSLATE_NOOP("TRememberedChoices", "Zuletzt geöffnet"));
    recentMenu_->setToolTipsVisible(true);
    recentAction_ = recentMenu_->menuAction();
    SetTranslated(recentAction_, ttStatusTip, "TRememberedChoices",
                  QT_TRANSLATE_NOOP("TRememberedChoices", "Eine der zuletzt geöffneten Szenen wieder öffnen"));
    // Beside the open entry.
    QMenu* options = form_.OptionsMenu;
    const QList<QAction*> entries = options->actions();
    const qsizetype at = entries.indexOf(worksheet.OpenAction());
    // insertMenu puts the submenu in front of the entry that follows Open, which places it right
    // after Open. If Open is missing or is the last entry, the submenu goes at the end.
    if (at >= 0 && at + 1 < entries.size()) options->insertMenu(entries[at + 1], recentMenu_);
    else options->addMenu(recentMenu_);
    ShowRecent();
}

// Only the values that are set are applied. Kräftige Linien is only ever switched on here, never
// off. Fitting to the window takes precedence over the zoom, and ZoomTo is skipped when the window
// is already at that zoom.
void TRememberedChoices::Apply()
{
    applying_ = true;
    if (lineWidth_) rooms_.Physics->SetStrongLineWidth(*lineWidth_);
    if (strongLines_.value_or(false)) rooms_.Physics->SetStrongLinesShown(true);
    if (folder_) rooms_.Worksheet->SetDirectory(*folder_);
    if (saveScale_) rooms_.Worksheet->SetSaveScale(*saveScale_);
    if (fit_.value_or(false)) rooms_.Projector->SetFitToWindow(true);
    else if (zoom_ && *zoom_ != form_.Zoom()) rooms_.Projector->ZoomTo(*zoom_);
    applying_ = false;
}

void TRememberedChoices::ShowWindow()
{
    // restoreGeometry returns false for bytes it rejects, so damaged geometry falls back to
    // maximising the window, just as missing geometry does.
    const bool restored = geometry_ && form_.restoreGeometry(*geometry_);
    if (restored) form_.show();
    else form_.ShowMaximizedOnScreen();
    // Full screen comes after the window is shown, so the saved geometry stays that of the normal
    // window.
    if (fullScreen_.value_or(false)) rooms_.Projector->SetFullScreen(true);
}

bool TRememberedChoices::eventFilter(QObject* watched, QEvent* event)
{
    // The place and size of the window as it is, not as full screen has it.
    if (watched == &form_ && event->type() == QEvent::Close && !form_.isFullScreen()) {
        geometry_ = form_.saveGeometry();
        Save();
    }
    return QObject::eventFilter(watched, event);
}

QString TRememberedChoices::FileName() const { return settings_.FileName(); }

QString TRememberedChoices::Language() const { return LanguageCode(StartLanguage(settings_)); }

// While applying_ is set, the choice is not even run, so the fields keep what Read gave them and
// nothing is written.
void TRememberedChoices::Chose(const std::function<void()>& choice)
{
    // What the start applies was chosen before.
    if (applying_) return;
    choice();
    Save();
}

void TRememberedChoices::Opened(const QString& path)
{
    // Example: with [a,b,c,d,e], opening c gives [c,a,b,d,e], and opening a new file f gives
    // [f,a,b,c,d]. The absolute path keeps one file from appearing twice under different
    // spellings.
    const QString file = QFileInfo(path).absoluteFilePath();
    recent_.removeAll(file);
    recent_.prepend(file);
    while (recent_.size() > RecentCount) recent_.removeLast();
    ShowRecent();
    Save();
}

void TRememberedChoices::OpenRecent(const QString& path)
{
    // A path that is still a file is handed to the worksheet to open; the list itself is not
    // changed here.
    if (QFileInfo(path).isFile()) {
        rooms_.Worksheet->OpenFile(path);
        return;
    }
    // A file moved or deleted since: it leaves the list, and the teacher
    // learns why.
    recent_.removeAll(path);
    ShowRecent();
    Save();
    rooms_.Worksheet->ShowMessage(QCoreApplication::translate("TRememberedChoices", "Zuletzt geöffnet"),
                                  QCoreApplication::translate("TRememberedChoices", "„%1“ gibt es nicht mehr. Die Datei wurde aus der Liste entfernt.").arg(path));
}

// The menu is rebuilt from scratch each time. Each entry shows the file name and carries the full
// path as its tooltip, status tip and data. The menu is disabled while the list is empty.
void TRememberedChoices::ShowRecent()
{
    recentMenu_->clear();
    for (const QString& path : recent_) {
        QAction* action = recentMenu_->addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        action->setStatusTip(path);
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    recentAction_->setEnabled(!recent_.isEmpty());
}

void TRememberedChoices::Save()
{
    // The values and the write are all skipped while Apply runs.
    if (applying_) return;
    settings_.Keep(FitKey, Chosen(fit_));
    settings_.Keep(ZoomKey, Chosen(zoom_));
    settings_.Keep(FullScreenKey, Chosen(fullScreen_));
    settings_.Keep(StrongLinesKey, Chosen(strongLines_));
    settings_.Keep(LineWidthKey, Chosen(lineWidth_));
    settings_.Keep(FolderKey, Chosen(folder_));
    settings_.Keep(RecentKey, Chosen(recent_));
    settings_.Keep(GeometryKey, Chosen(geometry_));
    settings_.Keep(SaveScaleKey, Chosen(saveScale_));
    // The language is the store's own (SettingsStore.h).
    if (settings_.Write() || failuresReported_ > 0) return;
    // Once: the program works on, it only forgets.
    ++failuresReported_;
    // When the window is not yet visible, the failure is still counted, so no message appears
    // later either.
    if (form_.isVisible())
        rooms_.Worksheet->ShowMessage(QCoreApplication::translate("TRememberedChoices", "Einstellungen"),
                                      QCoreApplication::translate("TRememberedChoices", "Die Einstellungen lassen sich nicht speichern: „%1“ ist nicht beschreibbar. "
                                         "Das Programm vergisst sie beim Beenden.")
                                          .arg(QFileInfo(settings_.FileName()).absolutePath()));
}

}  // namespace brovantik
