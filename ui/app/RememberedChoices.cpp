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
#include <QMetaType>

#include "PhysicsOverlays.h"
#include "Projector.h"
#include "Rooms.h"
#include "StrongLines.h"
#include "TranslatedText.h"
#include "MainWindow.h"
#include "Worksheet.h"
#include "ZoomSteps.h"

namespace brovantik {

namespace {

const char* const ZoomKey = "Zoom";
const char* const FitKey = "FitToWindow";
const char* const FullScreenKey = "FullScreen";
const char* const StrongLinesKey = "StrongLines";
const char* const LineWidthKey = "StrongLineWidth";
const char* const FolderKey = "Folder";
const char* const RecentKey = "RecentFiles";
const char* const GeometryKey = "WindowGeometry";
const char* const LanguageKey = "Language";

// The languages the program offers.
const QStringList Languages{QStringLiteral("de"), QStringLiteral("en")};

// A value the program itself would have written, or nothing: an INI file
// holds text, so a number or a switch is read from its text and from
// nothing else.
std::optional<bool> ReadSwitch(const QSettings& s, const char* key)
{
    const QVariant v = s.value(QLatin1String(key));
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    const QString text = v.toString();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return std::nullopt;
}

std::optional<double> ReadNumber(const QSettings& s, const char* key)
{
    const QVariant v = s.value(QLatin1String(key));
    if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Int)
        return std::nullopt;
    bool ok = false;
    const double number = v.toString().toDouble(&ok);
    if (!ok) return std::nullopt;
    return number;
}

std::optional<QString> ReadText(const QSettings& s, const char* key)
{
    const QVariant v = s.value(QLatin1String(key));
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    return v.toString();
}

// An INI file gives a list of one back as plain text.
QStringList ReadTexts(const QSettings& s, const char* key)
{
    const QVariant v = s.value(QLatin1String(key));
    if (v.typeId() == QMetaType::QString) return {v.toString()};
    if (v.typeId() != QMetaType::QStringList) return {};
    return v.toStringList();
}

QString SettingsFile(const QString& file)
{
    if (!file.isEmpty()) return file;
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brovantik"), QStringLiteral("brovantik"))
        .fileName();
}

}  // namespace

TRememberedChoices::TRememberedChoices(TMainWindow& form, TRooms& rooms, const QString& file)
    : QObject(&form), form_(form), rooms_(rooms), settings_(SettingsFile(file), QSettings::IniFormat)
{
    Read();
    Attach();
    Apply();
}

void TRememberedChoices::Read()
{
    if (const auto zoom = ReadNumber(settings_, ZoomKey);
        zoom && std::find(ZoomSteps.begin(), ZoomSteps.end(), *zoom) != ZoomSteps.end())
        zoom_ = *zoom;
    fit_ = ReadSwitch(settings_, FitKey).value_or(false);
    fullScreen_ = ReadSwitch(settings_, FullScreenKey).value_or(false);
    strongLines_ = ReadSwitch(settings_, StrongLinesKey).value_or(false);
    if (const auto width = ReadNumber(settings_, LineWidthKey); width) {
        for (const int w : {int(lwFine), int(lwMedium), int(lwBold)})
            if (*width == w) lineWidth_ = w;
    }
    if (const auto folder = ReadText(settings_, FolderKey); folder && QFileInfo(*folder).isDir() &&
                                                            QFileInfo(*folder).isAbsolute())
        folder_ = *folder;
    for (const QString& path : ReadTexts(settings_, RecentKey)) {
        if (recent_.size() == RecentCount) break;
        if (!path.isEmpty() && QFileInfo(path).isAbsolute() && !recent_.contains(path)) recent_.append(path);
    }
    if (const QVariant g = settings_.value(QLatin1String(GeometryKey)); g.typeId() == QMetaType::QByteArray)
        geometry_ = g.toByteArray();
    if (const auto language = ReadText(settings_, LanguageKey); language && Languages.contains(*language))
        language_ = *language;
}

void TRememberedChoices::Attach()
{
    TProjector& projector = *rooms_.Projector;
    TPhysicsOverlays& physics = *rooms_.Physics;
    TWorksheet& worksheet = *rooms_.Worksheet;
    form_.Hooks.ZoomChanged.push_back([this] { Save(); });
    connect(projector.FitAction(), &QAction::toggled, this, [this] { Save(); });
    connect(projector.FullScreenAction(), &QAction::toggled, this, [this] { Save(); });
    connect(physics.StrongLinesAction(), &QAction::toggled, this, [this] { Save(); });
    connect(physics.LineWidthMenu(), &QMenu::triggered, this, [this] { Save(); });
    worksheet.DirectoryChanged.push_back([this] { Save(); });
    worksheet.SceneOpened.push_back([this](const QString& path) { Opened(path); });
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
    if (at >= 0 && at + 1 < entries.size()) options->insertMenu(entries[at + 1], recentMenu_);
    else options->addMenu(recentMenu_);
    ShowRecent();
}

void TRememberedChoices::Apply()
{
    applying_ = true;
    if (lineWidth_) rooms_.Physics->SetStrongLineWidth(lineWidth_);
    if (strongLines_) rooms_.Physics->SetStrongLinesShown(true);
    if (!folder_.isEmpty()) rooms_.Worksheet->SetDirectory(folder_);
    if (fit_) rooms_.Projector->SetFitToWindow(true);
    else if (zoom_ > 0 && zoom_ != form_.Zoom()) rooms_.Projector->ZoomTo(zoom_);
    applying_ = false;
}

void TRememberedChoices::ShowWindow()
{
    const bool restored = !geometry_.isEmpty() && form_.restoreGeometry(geometry_);
    if (restored) form_.show();
    else form_.ShowMaximizedOnScreen();
    if (fullScreen_) rooms_.Projector->SetFullScreen(true);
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

void TRememberedChoices::Opened(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    recent_.removeAll(file);
    recent_.prepend(file);
    while (recent_.size() > RecentCount) recent_.removeLast();
    ShowRecent();
    Save();
}

void TRememberedChoices::OpenRecent(const QString& path)
{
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
    if (applying_) return;
    const TProjector& projector = *rooms_.Projector;
    const TPhysicsOverlays& physics = *rooms_.Physics;
    settings_.setValue(QLatin1String(FitKey), projector.FitToWindow());
    // Fitted to the window, the zoom is no step: the step chosen last stays.
    if (!projector.FitToWindow() &&
        std::find(ZoomSteps.begin(), ZoomSteps.end(), form_.Zoom()) != ZoomSteps.end())
        settings_.setValue(QLatin1String(ZoomKey), form_.Zoom());
    settings_.setValue(QLatin1String(FullScreenKey), projector.FullScreen());
    settings_.setValue(QLatin1String(StrongLinesKey), physics.StrongLinesShown());
    settings_.setValue(QLatin1String(LineWidthKey), physics.StrongLineWidth());
    settings_.setValue(QLatin1String(FolderKey), rooms_.Worksheet->Directory());
    settings_.setValue(QLatin1String(RecentKey), recent_);
    if (!geometry_.isEmpty()) settings_.setValue(QLatin1String(GeometryKey), geometry_);
    // The language only once the user chose one; until then the program
    // follows the desktop's (InterfaceLanguage.h).
    if (InterfaceLanguageChosen()) language_ = LanguageCode(InterfaceLanguage());
    if (InterfaceLanguageChosen() || settings_.contains(QLatin1String(LanguageKey)))
        settings_.setValue(QLatin1String(LanguageKey), language_);
    settings_.sync();
    if (settings_.status() == QSettings::NoError || failuresReported_ > 0) return;
    // Once: the program works on, it only forgets.
    ++failuresReported_;
    if (form_.isVisible())
        rooms_.Worksheet->ShowMessage(QCoreApplication::translate("TRememberedChoices", "Einstellungen"),
                                      QCoreApplication::translate("TRememberedChoices", "Die Einstellungen lassen sich nicht speichern: „%1“ ist nicht beschreibbar. "
                                         "Das Programm vergisst sie beim Beenden.")
                                          .arg(QFileInfo(settings_.fileName()).absolutePath()));
}

}  // namespace brovantik
