// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogZoom.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QChildEvent>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QLayout>
#include <QTableView>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QVariant>

#include "MainWindow.h"

namespace brovantik {

namespace {

// A dialog's size as it came before the first zoom, and the zoom it has.
const char* const UnzoomedSize = "brovantikUnzoomedSize";
const char* const DialogZoomProperty = "brovantikDialogZoom";

QSize Times(QSize size, double zoom)
{
    return QSize(static_cast<int>(std::lround(size.width() * zoom)), static_cast<int>(std::lround(size.height() * zoom)));
}

// The width a column's caption asks for, as the header's style draws it,
// in the bold letters of a highlighted section.
int CaptionWidth(const QHeaderView& header, int section)
{
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.section = section;
    option.text = header.model() ? header.model()->headerData(section, Qt::Horizontal).toString() : QString();
    QFont font = header.font();
    font.setBold(true);
    option.fontMetrics = QFontMetrics(font);
    return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header).width();
}

// How much wider the dialog must be for every caption of its tables'
// column headers to fit: stretched columns share the width alike, so each
// needs what the widest of their captions does. Measured on the table as
// the dialog's layout has just placed it.
int TableShortfall(const QDialog& dialog)
{
    int shortfall = 0;
    for (const QTableView* table : dialog.findChildren<QTableView*>()) {
        const QHeaderView* header = table->horizontalHeader();
        if (table->isHidden() || header->isHidden()) continue;
        int stretched = 0, widest = 0, others = 0;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i)) continue;
            if (header->sectionResizeMode(i) == QHeaderView::Stretch) {
                ++stretched;
                widest = std::max(widest, CaptionWidth(*header, i));
            } else {
                others += header->sectionSize(i);
            }
        }
        const QHeaderView* rows = table->verticalHeader();
        const int needed = stretched * widest + others + (rows->isHidden() ? 0 : rows->sizeHint().width()) +
                           2 * table->frameWidth();
        shortfall = std::max(shortfall, needed - table->width());
    }
    return shortfall;
}

// Widens the dialog, within room, until its tables' captions fit, measured
// on the tables as its layout places them at its present size.
void FitCaptions(QDialog& dialog, QSize room)
{
    if (QLayout* layout = dialog.layout()) layout->activate();
    if (const int shortfall = TableShortfall(dialog); shortfall > 0)
        dialog.resize(QSize(dialog.width() + shortfall, dialog.height()).boundedTo(room));
}

}  // namespace

TDialogZoom::TDialogZoom(TMainWindow& form, std::function<QSize()> area)
    : QObject(&form), form_(form), area_(std::move(area))
{
    // Dialogs are the window's children: each is watched from when it is
    // made, so its every showing is seen.
    form.installEventFilter(this);
    for (QDialog* dialog : form.findChildren<QDialog*>()) dialog->installEventFilter(this);
    form.Hooks.ZoomChanged.push_back([this] {
        for (QDialog* dialog : form_.findChildren<QDialog*>())
            if (dialog->isVisible()) Zoom(*dialog);
    });
}

bool TDialogZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &form_) {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) child->installEventFilter(this);
        }
        return false;
    }
    if (event->type() == QEvent::Show)
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) Zoom(*dialog);
    return false;
}

QRect TDialogZoom::Screen() const
{
    const QScreen* screen = form_.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QSize area = area_ ? area_() : available.size();
    return QRect(available.topLeft(), area.isValid() ? area : available.size());
}

void TDialogZoom::Zoom(QDialog& dialog)
{
    const double zoom = form_.Zoom();
    const QVariant had = dialog.property(DialogZoomProperty);
    const QRect screen = Screen();
    // Larger than the screen it may not be, whatever its contents ask.
    const QSize room = screen.size() - (dialog.frameGeometry().size() - dialog.size()).expandedTo(QSize(0, 0));
    // Never zoomed and at zoom 1: the dialog as it comes, only with its
    // tables' captions whole.
    if (!had.isValid() && zoom == 1.0) {
        FitCaptions(dialog, room);
        return;
    }
    if (!dialog.property(UnzoomedSize).isValid()) dialog.setProperty(UnzoomedSize, dialog.size());
    const QSize unzoomed = dialog.property(UnzoomedSize).toSize();
    const QPoint centre = dialog.frameGeometry().center();
    if (had.toDouble() != zoom || !had.isValid()) {
        if (zoom == 1.0) {
            dialog.setFont(QFont());
        } else {
            QFont font = QApplication::font(&dialog);
            if (font.pixelSize() > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
            else font.setPointSizeF(font.pointSizeF() * zoom);
            dialog.setFont(font);
        }
        dialog.setProperty(DialogZoomProperty, zoom);
    }
    dialog.setMaximumSize(room.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
    // Contents that ask for more than the screen get less (a table scrolls)
    // rather than a dialog whose edges are off the screen.
    const QSize least = dialog.minimumSizeHint();
    if (QLayout* layout = dialog.layout(); layout && (least.width() > room.width() || least.height() > room.height()))
        layout->setSizeConstraint(QLayout::SetNoConstraint);
    dialog.setMinimumSize(dialog.minimumSize().boundedTo(room));
    if (dialog.minimumSize() != dialog.maximumSize()) {
        dialog.resize(Times(unzoomed, zoom).expandedTo(dialog.sizeHint()).boundedTo(room));
        FitCaptions(dialog, room);
    }
    // Grown round its middle, where Qt or the user put it, and inside the
    // screen.
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(centre);
    frame.moveLeft(std::clamp(frame.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - frame.width())));
    frame.moveTop(std::clamp(frame.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - frame.height())));
    dialog.move(frame.topLeft());
}

}  // namespace brovantik
