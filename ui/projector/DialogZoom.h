// SPDX-License-Identifier: GPL-3.0-or-later
// The window's dialogs at the window's zoom: every dialog the window or a
// room opens (the table of point charges, the examples' questions, a
// charge's units, the save options, messages) gets its letters times the
// zoom and a size that grows with them when it is shown, and again when
// the zoom changes while it is open; a header whose caption no longer fits
// its column widens the dialog. No dialog is ever larger than the screen's
// available area or stands beyond it. At zoom 1 a dialog is left as it
// comes, but for a table's captions, which are never cut.
#pragma once

#include <functional>

#include <QObject>
#include <QRect>
#include <QSize>

class QDialog;

namespace brovantik {

class TMainWindow;

class TDialogZoom final : public QObject {
public:
    // area: the screen's available size the dialogs must fit.
    TDialogZoom(TMainWindow& form, std::function<QSize()> area);
    void SetArea(std::function<QSize()> area) { area_ = std::move(area); }
    // Brings a shown dialog to the window's zoom and onto the screen.
    void Zoom(QDialog& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect Screen() const;

    TMainWindow& form_;
    std::function<QSize()> area_;
};

}  // namespace brovantik
