// SPDX-License-Identifier: GPL-3.0-or-later
#include "Worksheet.h"

#include "TranslatedText.h"

#include "FileMessageText.h"
#include "InterfaceLanguage.h"

#include <algorithm>
#include <string>

#include <QCoreApplication>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "ArrowOverlay.h"
#include "AtRest.h"
#include "ChargeLabelPainter.h"
#include "EquipotentialOverlay.h"
#include "Examples.h"
#include "PhysicsOverlays.h"
#include "PngScene.h"
#include "PrintService.h"
#include "PrintSheet.h"
#include "SceneControls.h"
#include "SceneFile.h"
#include "SheetImage.h"
#include "SheetView.h"
#include "StrongLines.h"
#include "SvgOverlays.h"
#include "SvgScene.h"
#include "MainWindow.h"

namespace brovantik {

namespace {

// True for names ending in .svg in any letter case, such as "Bild.SVG". Every other name is saved
// as PNG.
bool IsSvgName(const QString& path)
{
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

QFileDialog* MakeFileDialog(QWidget* parent, const QString& title, const QString& directory,
                            const QString& acceptText)
{
    // The dialog lives on the heap and deletes itself when closed, so callers must not keep the
    // pointer.
    auto* dialog = new QFileDialog(parent, title, directory);
    // Qt's own dialog: the same on every desktop, and one a test can fill in.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAccessibleName(title);
    // German captions whether or not Qt's own translations are installed.
    dialog->setLabelText(QFileDialog::LookIn, QCoreApplication::translate("Worksheet", "Suchen in:"));
    dialog->setLabelText(QFileDialog::FileName, QCoreApplication::translate("Worksheet", "Dateiname:"));
    dialog->setLabelText(QFileDialog::FileType, QCoreApplication::translate("Worksheet", "Dateityp:"));
    dialog->setLabelText(QFileDialog::Accept, acceptText);
    dialog->setLabelText(QFileDialog::Reject, QCoreApplication::translate("Worksheet", "Abbrechen"));
    return dialog;
}

// A choice added under the file dialog's own rows.
void AddRow(QFileDialog* dialog, QLabel* label, QWidget* field)
{
    // Qt's own file dialog is laid out on a grid. If the layout is not a grid, the row is not
    // placed in any layout.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
        // rowCount is one past the last used row, so the new choice lands below all existing rows.
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    }
}

}  // namespace

// The form is the QObject parent, so the worksheet is destroyed with the window. The file dialogs
// start in the home folder.
TWorksheet::TWorksheet(TMainWindow& form, TPhysicsOverlays& physics, IStatusLine& status)
    : QObject(&form), form_(form), physics_(physics), status_(status), atRest_(new TAtRest(form)), directory_(QDir::homePath())
{
    CreateActions();
}

TWorksheet::~TWorksheet() = default;

void TWorksheet::CreateActions()
{
    // Builds one action. Its handler ignores the trigger while the intro covers the window, and
    // otherwise defers the member function show until no run is in progress.
    auto action = [this](const char* text, const char* description, const QKeySequence& keys,
                         void (TWorksheet::*show)()) {
        auto* a = new QAction(this);
        SetTranslated(a, ttText, "Worksheet", text);
        a->setShortcut(keys);
        // The shortcut works whenever the main window or one of its children has focus.
        a->setShortcutContext(Qt::WindowShortcut);
        SetTranslated(a, ttToolTip, "Worksheet", description);
        SetTranslated(a, ttStatusTip, "Worksheet", description);
        // The window carries the shortcut also while the menu is closed.
        form_.addAction(a);
        connect(a, &QAction::triggered, this, [this, show] {
            if (Reachable()) WhenNoRun([this, show] { (this->*show)(); });
        });
        return a;
    };
    saveAction_ = action(QT_TRANSLATE_NOOP("Worksheet", "Bild speichern…"),
                         QT_TRANSLATE_NOOP("Worksheet", "Bild mit seiner Szene als PNG oder SVG speichern"),
                         QKeySequence(Qt::CTRL | Qt::Key_S), &TWorksheet::ShowSaveDialog);
    openAction_ = action(QT_TRANSLATE_NOOP("Worksheet", "Szene öffnen…"),
                         QT_TRANSLATE_NOOP("Worksheet", "Szene aus einem gespeicherten Bild einstellen"),
                         QKeySequence(Qt::CTRL | Qt::Key_O), &TWorksheet::ShowOpenDialog);
    printAction_ = action(QT_TRANSLATE_NOOP("Worksheet", "Drucken…"),
                          QT_TRANSLATE_NOOP("Worksheet", "Bild mit der Szene in Worten drucken"),
                          QKeySequence(Qt::CTRL | Qt::Key_P), &TWorksheet::ShowPrintDialog);

    examplesMenu_ = new QMenu(form_.OptionsMenu);
    SetTranslated(examplesMenu_, ttTitle, "Worksheet", QT_TRANSLATE_NOOP("Worksheet", "Beispiele"));
    SetTranslated(examplesMenu_, ttAccessibleName, "Worksheet", QT_TRANSLATE_NOOP("Worksheet", "Beispiele"));
    examplesMenu_->setToolTipsVisible(true);
    const auto& examples = Examples();
    // The index i is captured by value. Examples() returns a static list, so the index still names
    // the same example when the action fires.
    for (int i = 0; i < static_cast<int>(examples.size()); ++i) {
        QAction* a = examplesMenu_->addAction(QString());
        // The "Examples" context matches the one used by QT_TRANSLATE_NOOP and TExample::Name, so
        // the menu and the example's name translate alike.
        SetTranslated(a, ttText, "Examples", examples[i].Source);
        SetTranslated(a, ttStatusTip, "Worksheet",
                      QT_TRANSLATE_NOOP("Worksheet", "Elektroden wie im Beispiel einstellen und zeichnen"));
        connect(a, &QAction::triggered, this, [this, i] {
            if (!Reachable()) return;
            WhenNoRun([this, i] {
                // The scene is set first, then a run is queued to start once the menu has closed.
                ApplyExample(i);
                StartSoon();
            });
        });
    }

    // The three actions and the examples submenu are appended at the end of the Optionen menu,
    // after a separator.
    form_.OptionsMenu->addSeparator();
    form_.OptionsMenu->addAction(saveAction_);
    form_.OptionsMenu->addAction(openAction_);
    form_.OptionsMenu->addAction(printAction_);
    form_.OptionsMenu->addMenu(examplesMenu_);
}

// ---- The actions without dialogs -----------------------------------------

QImage TWorksheet::Picture(int scale) const
{
    // A worksheet gets the views its scene record names, the equipotential
    // lines and the arrows, and the strong lines while they are shown;
    // never the probe's cross or the slow-motion pen.
    QImage picture = SheetImage(form_.Sheet());
    // Painted in this order, so the arrows lie over the equipotential lines, which lie over the
    // strong lines.
    const ISheetOverlay* kept[] = {&physics_.StrongLines(), &physics_.Equipotentials(),
                                   &physics_.Arrows()};
    QPainter painter;
    for (const ISheetOverlay* overlay : kept) {
        if (!overlay->Shown()) continue;
        // The painter opens only for the first shown overlay. With none shown, the image is never
        // painted on.
        if (!painter.isActive()) painter.begin(&picture);
        // save and restore keep one overlay's pen and transform from reaching the next.
        painter.save();
        overlay->Paint(painter);
        painter.restore();
    }
    if (painter.isActive()) painter.end();
    // Without labels, a scale of 1 returns the picture unchanged, and any other scale returns it
    // enlarged into blocks.
    if (!Labelled()) return scale == 1 ? picture : Enlarged(picture, scale);
    // The labels are letters, not pixels: drawn at the picture's size, so
    // they are sharp at every magnification and placed as on the screen.
    picture = Enlarged(picture, scale);
    painter.begin(&picture);
    // Labels are given in unenlarged picture coordinates. The painter ends when it goes out of
    // scope.
    painter.scale(scale, scale);
    PaintChargeLabels(painter, ChargeLabelsOf(form_.Scene(), form_.Sheet()));
    return picture;
}

QString TWorksheet::SavePicture(const QString& path, int scale)
{
    const TSceneRecord record = CurrentRecord(form_, physics_);
    TFileMessage error;
    // The picture's title and description in the interface's language.
    const TFileWords words = FileWords(InterfaceTranslator());
    const bool labelled = Labelled();
    // There are three cases. An SVG gets the overlays as vector shapes. A labelled PNG gets the
    // labels drawn into the enlarged picture, so the writer is told a scale of 1. An unlabelled
    // PNG is written at its own size and given the scale.
    const bool written =
        IsSvgName(path)
            ? WriteSceneSvg(path, form_.Sheet(), form_.Paths(), record, SvgOverlaysOf(form_, physics_, labelled),
                            error, words)
            : labelled ? WriteScenePng(path, Picture(scale), record, 1, error, words)
                       : WriteScenePng(path, Picture(), record, scale, error, words);
    // An empty string means the file was written.
    return written ? QString() : FileMessageText(error, InterfaceTranslator());
}

QString TWorksheet::OpenScene(const QString& path)
{
    if (form_.Running()) return QCoreApplication::translate("Worksheet", "Während Linien gezeichnet werden, lässt sich keine Szene öffnen.");
    TSceneRecord record;
    TFileMessage error;
    // A file that cannot be read or holds no valid record reports the reader's message, and the
    // controls are left unchanged.
    if (!ReadSceneFile(path, record, error)) return FileMessageText(error, InterfaceTranslator());
    return ApplyScene(record);
}

QString TWorksheet::ApplyScene(const TSceneRecord& record)
{
    if (form_.Running()) return QCoreApplication::translate("Worksheet", "Während Linien gezeichnet werden, lässt sich keine Szene öffnen.");
    // The check runs before any control changes, so a refused record leaves the window as it was.
    if (const QString refused = ControlsRefuse(record); !refused.isEmpty()) return refused;
    SetScene([] { return QCoreApplication::translate("brovantik::TWorksheet", "Szene geöffnet"); }, record);
    return {};
}

void TWorksheet::SetScene(const std::function<QString()>& name, const TSceneRecord& record)
{
    // set refers to record by reference, so AsOneChange must call it before SetScene returns.
    const auto set = [this, &record] { ApplyToControls(form_, physics_, record); };
    // Without an AsOneChange hook, the controls are set directly.
    if (AsOneChange) AsOneChange(name, set);
    else set();
}

bool TWorksheet::PrintTo(QPrinter& printer, const QDate& printed, QString* failure)
{
    QString message;
    // Labels go to PrintSheet separately, so they print as text at the page's size rather than as
    // pixels.
    const std::vector<TChargeLabel> labels =
        Labelled() ? ChargeLabelsOf(form_.Scene(), form_.Sheet()) : std::vector<TChargeLabel>{};
    if (!PrintSheet(printer, Picture(), PrintCaption(CurrentRecord(form_, physics_), printed), labels))
        message = QCoreApplication::translate("Worksheet", "Der Drucker ließ sich nicht öffnen.");
    else
        message = PrintServiceRefusal(printer);
    // failure is optional. The result is true exactly when there is no message.
    if (failure) *failure = message;
    return message.isEmpty();
}

void TWorksheet::ApplyExample(int index)
{
    const auto& examples = Examples();
    // Ignored during a run or for an index outside the list.
    if (form_.Running() || index < 0 || index >= static_cast<int>(examples.size())) return;
    const TExample& example = examples[static_cast<std::size_t>(index)];
    // The lambda holds a reference into the static list of examples, which lives until the program
    // exits. WithDisplayOf keeps the user's shading, background and overlays.
    SetScene([&example] { return QCoreApplication::translate("brovantik::TWorksheet", "Beispiel: %1").arg(example.Name()); },
             WithDisplayOf(example.Scene, CurrentRecord(form_, physics_)));
}

// ---- Runs ------------------------------------------------------------------

void TWorksheet::WhenNoRun(std::function<void()> action)
{
    atRest_->Take(std::move(action));
}

bool TWorksheet::Reachable() const
{
    // The intro panel covers the Optionen button as it covers every control.
    return !form_.IntroShown();
}

void TWorksheet::StartSoon()
{
    // Once the menu has closed; the run is then one long handler of its own,
    // like a click on Start.
    QTimer::singleShot(0, this, [this] {
        // Checked again when the timer fires, since a run, the intro or a refused start may have
        // appeared in the meantime.
        if (!form_.Running() && Reachable() && form_.StartAllowed()) form_.StartRun();
    });
}

// ---- Dialogs ---------------------------------------------------------------

QDialog* TWorksheet::OpenDialog() const
{
    // Returns the first visible QDialog among the form's descendants of any kind, including
    // message boxes and the file and print dialogs.
    for (QDialog* dialog : form_.findChildren<QDialog*>())
        if (dialog->isVisible()) return dialog;
    return nullptr;
}

bool TWorksheet::RaiseOpenDialog() const
{
    // One dialog at a time: an action chosen twice during a run opens once.
    QDialog* dialog = OpenDialog();
    if (dialog) dialog->raise();
    return dialog != nullptr;
}

void TWorksheet::ShowSaveDialog()
{
    if (RaiseOpenDialog()) return;
    QFileDialog* dialog = MakeFileDialog(&form_, QCoreApplication::translate("Worksheet", "Bild speichern"), directory_, QCoreApplication::translate("Worksheet", "Speichern"));
    // The question whether to replace a file comes in German, below.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    const QString pngFilter = QCoreApplication::translate("Worksheet", "PNG-Bild mit Szene (*.png)");
    const QString svgFilter = QCoreApplication::translate("Worksheet", "SVG-Grafik mit Szene (*.svg)");
    dialog->setNameFilters({pngFilter, svgFilter});
    // A name typed without a suffix gets .png. Choosing the SVG filter changes this below.
    dialog->setDefaultSuffix(QStringLiteral("png"));
    //: the name a saved picture is offered under, without its suffix
    dialog->selectFile(QCoreApplication::translate("Worksheet", "Feldlinienbild") + QStringLiteral(".png"));

    auto* label = new QLabel(QCoreApplication::translate("Worksheet", "&Vergrößerung:"), dialog);
    auto* scale = new QComboBox(dialog);
    scale->setObjectName(QStringLiteral("Vergrößerung"));
    scale->setAccessibleName(QCoreApplication::translate("Worksheet", "Vergrößerung"));
    scale->setAccessibleDescription(QCoreApplication::translate("Worksheet", "Jeder Bildpunkt als Block, ohne Unschärfe"));
    // Each item carries its factor n as data, and its text gives the pixel size 680·n. For
    // example, 3 reads "3× (2040 × 2040 Bildpunkte)".
    for (int n = 1; n <= TWorksheet::MaxSaveScale; ++n)
        scale->addItem(QCoreApplication::translate("Worksheet", "%1× (%2 × %2 Bildpunkte)").arg(n).arg(680 * n), n);
    // SetSaveScale keeps saveScale_ within 1 and MaxSaveScale, so this index names an existing
    // item.
    scale->setCurrentIndex(saveScale_ - 1);
    label->setBuddy(scale);
    AddRow(dialog, label, scale);

    // An SVG is a vector picture: it has no pixel size to enlarge.
    connect(dialog, &QFileDialog::filterSelected, dialog, [=](const QString& filter) {
        const bool svg = filter == svgFilter;
        dialog->setDefaultSuffix(svg ? QStringLiteral("svg") : QStringLiteral("png"));
        scale->setEnabled(!svg);
    });
    connect(dialog, &QFileDialog::fileSelected, this, [this, scale](const QString& path) {
        // n is read even when the box is disabled for an SVG. The report then passes 0 for an SVG
        // instead.
        const int n = scale->currentData().toInt();
        // An SVG has no magnification to keep.
        if (scale->isEnabled())
            for (const auto& hook : ScaleChosen) hook(n);
        UseDirectoryOf(path);
        // path and n are copied into the deferred action, since the dialog and its combo box may
        // be deleted before it runs.
        auto save = [this, path, n] {
            WhenNoRun([this, path, n] {
                const QString error = SavePicture(path, n);
                if (!error.isEmpty()) ShowMessage(QCoreApplication::translate("Worksheet", "Bild speichern"), error);
                else ReportSaved(path, IsSvgName(path) ? 0 : n);
            });
        };
        // A new file is saved without asking.
        if (!QFileInfo::exists(path)) {
            save();
            return;
        }
        auto* ask = new QMessageBox(QMessageBox::Question, QCoreApplication::translate("Worksheet", "Bild speichern"),
                                    QCoreApplication::translate("Worksheet", "„%1“ gibt es schon. Ersetzen?").arg(QFileInfo(path).fileName()),
                                    QMessageBox::Yes | QMessageBox::No, &form_);
        ask->setAttribute(Qt::WA_DeleteOnClose);
        ask->button(QMessageBox::Yes)->setText(QCoreApplication::translate("Worksheet", "Ersetzen"));
        ask->button(QMessageBox::No)->setText(QCoreApplication::translate("Worksheet", "Abbrechen"));
        ask->setDefaultButton(QMessageBox::No);
        // Only the Yes button saves. No, or closing the box, leaves the file as it is.
        connect(ask, &QMessageBox::finished, this, [save](int answer) {
            if (answer == QMessageBox::Yes) save();
        });
        ask->open();
    });
    dialog->open();
}

void TWorksheet::ShowOpenDialog()
{
    if (RaiseOpenDialog()) return;
    QFileDialog* dialog = MakeFileDialog(&form_, QCoreApplication::translate("Worksheet", "Szene öffnen"), directory_, QCoreApplication::translate("Worksheet", "Öffnen"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters({QCoreApplication::translate("Worksheet", "Bilder mit Szene (*.png *.svg)"),
                            QCoreApplication::translate("Worksheet", "Alle Dateien (*)")});
    // The actual open is deferred in OpenChosen. The dialog only supplies the path.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { OpenChosen(path); });
    dialog->open();
}

void TWorksheet::OpenFile(const QString& path)
{
    // A path from outside is ignored while the intro is shown. If another dialog is visible, that
    // dialog is raised and the path is ignored.
    if (!Reachable() || RaiseOpenDialog()) return;
    OpenChosen(path);
}

void TWorksheet::OpenChosen(const QString& path)
{
    // The folder is remembered even if opening the file later fails.
    UseDirectoryOf(path);
    WhenNoRun([this, path] {
        const QString error = OpenScene(path);
        ShowOpened(error);
        if (!error.isEmpty()) return;
        // The SceneOpened hooks run only after the scene was applied without error.
        for (const auto& hook : SceneOpened) hook(path);
    });
}

void TWorksheet::ReportSaved(const QString& path, int scale)
{
    const QFileInfo file(path);
    const QString name = file.fileName(), folder = QDir::toNativeSeparators(file.absolutePath());
    status_.ShowStatus([name, folder, scale] {
        const QString saved = QCoreApplication::translate("Worksheet", "„%1“ gespeichert in %2").arg(name, folder);
        // A scale of 0 stands for an SVG, which has no pixel size to mention.
        if (scale == 0) return saved;
        return QCoreApplication::translate("Worksheet", "%1 (%2 × %2 Bildpunkte)").arg(saved).arg(680 * scale);
    });
}

void TWorksheet::ReportPrinted(const QPrinter& printer)
{
    // A print to a PDF file is reported with the file's name and folder. Anything else is reported
    // with the printer's queue name.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QFileInfo file(printer.outputFileName());
        const QString name = file.fileName(), folder = QDir::toNativeSeparators(file.absolutePath());
        status_.ShowStatus([name, folder] {
            return QCoreApplication::translate("Worksheet", "Druck als „%1“ gespeichert in %2").arg(name, folder);
        });
        return;
    }
    const QString queue = printer.printerName();
    status_.ShowStatus([queue] { return QCoreApplication::translate("Worksheet", "An „%1“ gedruckt").arg(queue); });
}

void TWorksheet::SetSaveScale(int scale)
{
    // Out-of-range values are clamped. For example, 0 becomes 1, and anything above MaxSaveScale
    // becomes MaxSaveScale.
    saveScale_ = std::clamp(scale, 1, TWorksheet::MaxSaveScale);
}

void TWorksheet::UseDirectoryOf(const QString& path)
{
    const QString directory = QFileInfo(path).absolutePath();
    // The DirectoryChanged hooks fire only when the folder actually changes.
    if (directory == directory_) return;
    directory_ = directory;
    for (const auto& hook : DirectoryChanged) hook();
}

void TWorksheet::ApplyOpened(const TSceneRecord& record, const QString& error)
{
    // A reading error is shown as it is. Otherwise the record is applied once no run is in
    // progress, and either its refusal is shown or a run is started.
    WhenNoRun([this, record, error] { ShowOpened(error.isEmpty() ? ApplyScene(record) : error); });
}

void TWorksheet::ShowOpened(const QString& error)
{
    // A failure shows a warning. Success queues a run on the newly set scene.
    if (!error.isEmpty())
        ShowMessage(QCoreApplication::translate("Worksheet", "Szene öffnen"), QCoreApplication::translate("Worksheet", "Die Szene wurde nicht geöffnet.\n\n%1").arg(error));
    else
        StartSoon();
}

void TWorksheet::ShowPrintDialog()
{
    if (RaiseOpenDialog()) return;
    // The printer is created once and kept, so the user's choices carry over to the next print.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName(QCoreApplication::translate("Worksheet", "brovantik Feldlinienbild"));
    }
    auto* dialog = new QPrintDialog(printer_.get(), &form_);
    dialog->setWindowTitle(QCoreApplication::translate("Worksheet", "Drucken"));
    dialog->setAccessibleName(QCoreApplication::translate("Worksheet", "Drucken"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Printed to a file, the page goes to the folder used last, not to the
    // home folder Qt's dialog would offer.
    if (printer_->outputFileName().isEmpty())
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            file->setText(QDir(directory_).filePath(printer_->docName() + QStringLiteral(".pdf")));
    connect(dialog, &QDialog::accepted, this, [this] {
        // A PDF's folder becomes the folder the file dialogs start in.
        if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
            UseDirectoryOf(printer_->outputFileName());
        WhenNoRun([this] {
            QString failure;
            // The caption's date is the day the deferred print actually runs.
            if (!PrintTo(*printer_, QDate::currentDate(), &failure)) ShowMessage(QCoreApplication::translate("Worksheet", "Drucken"), failure);
            else ReportPrinted(*printer_);
        });
    });
    dialog->open();
}

void TWorksheet::ShowMessage(const QString& title, const QString& message)
{
    // The box is shown with open(), not exec(), so it does not block. It deletes itself when
    // closed, and its OK button text goes through the translator.
    auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, &form_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAccessibleName(title);
    box->button(QMessageBox::Ok)->setText(QCoreApplication::translate("Worksheet", "OK"));
    box->open();
}

}  // namespace brovantik
