// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog follows the window's zoom and fits the screen: its letters
// grow with the window's, it grows with them, a table's column captions
// stay whole, and no dialog is larger than the screen or beyond its edge,
// at every zoom step a screen offers and fitted to it.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTableView>

#include "FormFixture.h"
#include "PointChargeRoom.h"
#include "Projector.h"
#include "Worksheet.h"
#include "ZoomSteps.h"

namespace brovantik {
namespace {

// The letters' size of a font, in pixels however it is given.
double LetterPixels(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
}

// The dialog a room opens: the table of charges, a charge's units, the
// save options, a message.
struct TDialogCase {
    const char* Name;
    std::function<QDialog*(TMainWindow&)> Open;
};

QDialog* NewestDialog(TMainWindow& form)
{
    QDialog* shown = nullptr;
    for (QDialog* d : form.findChildren<QDialog*>())
        if (d->isVisible()) shown = d;
    return shown;
}

const TDialogCase Dialogs[] = {
    {"point_charges",
     [](TMainWindow& form) -> QDialog* {
         RoomsOf(form).Charges->OpenDialog();
         return form.findChild<QDialog*>(QStringLiteral("PointChargeDialog"));
     }},
    {"units_question",
     [](TMainWindow& form) -> QDialog* {
         TPointChargeRoom& charges = *RoomsOf(form).Charges;
         charges.OpenChargeMenu(0);
         charges.ChargeMenu()->hide();
         for (QAction* a : charges.ChargeMenu()->actions())
             if (a->text() == QCoreApplication::translate("brovantik::TPointChargeRoom", "Ladung …")) a->trigger();
         return NewestDialog(form);
     }},
    {"save_options",
     [](TMainWindow& form) -> QDialog* {
         RoomsOf(form).Worksheet->SaveAction()->trigger();
         return RoomsOf(form).Worksheet->OpenDialog();
     }},
    {"message",
     [](TMainWindow& form) -> QDialog* {
         RoomsOf(form).Worksheet->ShowMessage(QStringLiteral("Bild speichern"),
                                              QStringLiteral("Das Bild wurde nicht gespeichert."));
         return NewestDialog(form);
     }},
};

struct TScreenCase {
    QSize Area;
};

class DialogZoomTest : public IntroDismissedTest {
protected:
    void SetUp() override
    {
        IntroDismissedTest::SetUp();
        form->AddPointCharge(0, 150, cpPositive, 40);
    }
    // The screen the window is maximised on.
    void OnScreen(QSize area)
    {
        area_ = area;
        RoomsOf(*form).Projector->SetAvailableArea([this] { return area_; });
        form->resize(area);
        QCoreApplication::processEvents();
    }
    void CloseDialogs()
    {
        for (QDialog* d : form->findChildren<QDialog*>())
            if (d->isVisible()) d->reject();
        QCoreApplication::processEvents();
    }
    QSize area_;
};

// The zooms a screen offers: its steps, and the window fitted to it.
std::vector<double> ZoomsOn(TProjector& projector)
{
    std::vector<double> zooms;
    for (double step : ZoomSteps)
        if (projector.StepOffered(step)) zooms.push_back(step);
    return zooms;
}

TEST_F(DialogZoomTest, EveryDialogFollowsTheZoomAndFitsTheScreen)
{
    const QSize screens[] = {{1920, 1080}, {1366, 768}};
    for (const QSize& screen : screens) {
        OnScreen(screen);
        TProjector& projector = *RoomsOf(*form).Projector;
        std::vector<double> zooms = ZoomsOn(projector);
        projector.SetFitToWindow(true);
        QCoreApplication::processEvents();
        const double fitted = form->Zoom();
        projector.SetFitToWindow(false);
        zooms.push_back(fitted);
        for (const TDialogCase& c : Dialogs) {
            double lastLetters = 0;
            int lastWidth = 0;
            for (double zoom : zooms) {
                SCOPED_TRACE(std::string(c.Name) + " on " + std::to_string(screen.width()) + "x" +
                             std::to_string(screen.height()) + " at " + std::to_string(zoom));
                form->SetZoom(zoom);
                QCoreApplication::processEvents();
                QDialog* dialog = c.Open(*form);
                ASSERT_NE(dialog, nullptr);
                QCoreApplication::processEvents();
                ASSERT_TRUE(dialog->isVisible());
                const QRect frame = dialog->frameGeometry();
                const QRect available(form->screen()->availableGeometry().topLeft(), screen);
                EXPECT_LE(frame.width(), screen.width());
                EXPECT_LE(frame.height(), screen.height());
                EXPECT_TRUE(available.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width()
                                                       << "x" << frame.height();
                // Letters times the zoom, within a pixel's rounding.
                const double letters = LetterPixels(dialog->font());
                EXPECT_NEAR(letters, LetterPixels(QApplication::font()) * zoom, 1.0);
                EXPECT_GE(letters, lastLetters);
                // It grows with its letters as far as the screen lets it.
                EXPECT_GE(dialog->width(), std::min(lastWidth, screen.width() - 1));
                // Every column caption whole: a table's always, a list's
                // (the files) once zoomed.
                for (const QHeaderView* header : dialog->findChildren<QHeaderView*>()) {
                    if (header->orientation() != Qt::Horizontal || !header->isVisible()) continue;
                    if (!qobject_cast<QTableView*>(header->parentWidget()) && zoom == 1.0) continue;
                    QFont bold = header->font();
                    bold.setBold(true);
                    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                    for (int i = 0; i < header->count(); ++i) {
                        if (header->isSectionHidden(i)) continue;
                        const QString caption = header->model()->headerData(i, Qt::Horizontal).toString();
                        EXPECT_GE(header->sectionSize(i), QFontMetrics(bold).horizontalAdvance(caption) + margins)
                            << "column " << i << ": " << caption.toStdString();
                    }
                }
                lastLetters = letters;
                lastWidth = dialog->width();
                CloseDialogs();
            }
        }
        form->SetZoom(1.0);
    }
}

// An open dialog follows a zoom chosen while it is open, and comes back to
// its own size at 100 %.
TEST_F(DialogZoomTest, AnOpenDialogFollowsTheZoomAndComesBack)
{
    OnScreen(QSize(1920, 1080));
    QDialog* dialog = Dialogs[0].Open(*form);
    ASSERT_NE(dialog, nullptr);
    QCoreApplication::processEvents();
    // Where the teacher moved it.
    dialog->move(200, 150);
    QCoreApplication::processEvents();
    const QPoint middle = dialog->frameGeometry().center();
    const QSize plain = dialog->size();
    const QFont plainFont = dialog->font();
    form->SetZoom(1.25);
    QCoreApplication::processEvents();
    EXPECT_LE((dialog->frameGeometry().center() - middle).manhattanLength(), 2) << "grown round its middle";
    EXPECT_NEAR(LetterPixels(dialog->font()), LetterPixels(plainFont) * 1.25, 1.0);
    EXPECT_GE(dialog->width(), plain.width() * 1.25 - 1);
    EXPECT_GE(dialog->height(), plain.height() * 1.25 - 1);
    form->SetZoom(1.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->font(), plainFont);
    EXPECT_EQ(dialog->size(), plain);
}

}  // namespace
}  // namespace brovantik
