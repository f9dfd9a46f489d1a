// SPDX-License-Identifier: GPL-3.0-or-later
// The window at a zoom: the layout table's coordinates and fonts times the
// zoom, the style's indicator sizes with them, the sheet and the intro
// picture scaled to the screen's density.
#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

#include "IntroImage.h"
#include "SheetView.h"
#include "MainWindow.h"
#include "UpDown.h"
#include "ZoomLayout.h"
#include "ZoomStyle.h"

namespace brovantik {

void TMainWindow::SetZoom(double zoom)
{
    if (!(zoom > 0.0) || zoom == zoom_) return;
    zoom_ = zoom;
    StyleForZoom();
    SheetWidget->SetViewSize(ZoomedGeometry(SheetWidget, zoom).size());
    PlaceLayout();
    DensityUpDown->SetArrowSize(ZoomedWidth(8, zoom));
    ShowIntroAtZoom();
    for (const auto& hook : Hooks.ZoomChanged) hook();
}

QSize TMainWindow::LayoutSizeAt(double zoom)
{
    return QSize(ZoomedWidth(LayoutSize().width(), zoom), ZoomedWidth(LayoutSize().height(), zoom));
}

void TMainWindow::SetLayoutCentred(bool on)
{
    if (on == centred_) return;
    centred_ = on;
    PlaceLayout();
    for (const auto& hook : Hooks.ZoomChanged) hook();
}

void TMainWindow::PlaceLayout()
{
    QPoint origin;
    if (centred_) {
        const QSize free = size() - LayoutSizeAt(zoom_);
        origin = QPoint(std::max(0, free.width() / 2), std::max(0, free.height() / 2));
    }
    origin_ = origin;
    ApplyLayoutZoom(this, zoom_, origin_);
}

void TMainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!centred_) return;
    const QPoint before = origin_;
    PlaceLayout();
    if (origin_ != before)
        for (const auto& hook : Hooks.ZoomChanged) hook();
}

void TMainWindow::StyleForZoom()
{
    // Until the first zoom the controls keep the application's style as it
    // is; from then on they have one whose sizes follow the zoom.
    if (!zoomStyle_) {
        if (zoom_ == 1.0) return;
        zoomStyle_ = new TZoomStyle;
        zoomStyle_->setParent(this);
        for (QWidget* w : findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QScrollBar*>(w) || qobject_cast<QMenu*>(w))
                w->setStyle(zoomStyle_);
    }
    zoomStyle_->SetZoom(zoom_);
    // The menus' texts grow with the window.
    for (QMenu* menu : findChildren<QMenu*>()) {
        if (zoom_ == 1.0) {
            menu->setFont(QFont());
            continue;
        }
        QFont font = QApplication::font(menu);
        if (font.pixelSize() > 0) font.setPixelSize(ZoomedWidth(font.pixelSize(), zoom_));
        else font.setPointSizeF(font.pointSizeF() * zoom_);
        menu->setFont(font);
    }
}

void TMainWindow::ShowIntroInLanguage()
{
    if (introLanguage_ == InterfaceLanguage()) return;
    introLanguage_ = InterfaceLanguage();
    introImage_ = DecodeIntroImage(introLanguage_);
    largeIntroImage_ = QImage();
    if (introImage_.isNull()) IntroPicture->clear();
    ShowIntroAtZoom();
}

void TMainWindow::ShowIntroAtZoom()
{
    if (introImage_.isNull()) return;
    if (zoom_ == 1.0) {
        IntroPicture->setPixmap(QPixmap::fromImage(introImage_));
        return;
    }
    // Scaled once to the device pixels it covers, so the screen shows it
    // without scaling it again; from the picture drawn twice as large,
    // so that its text stays sharp.
    if (largeIntroImage_.isNull()) largeIntroImage_ = DecodeLargeIntroImage(introLanguage_);
    const QImage& source = largeIntroImage_.isNull() ? introImage_ : largeIntroImage_;
    const double ratio = devicePixelRatioF();
    const QSize shown = ZoomedGeometry(IntroPicture, zoom_).size();
    QPixmap pixmap = QPixmap::fromImage(source.scaled((QSizeF(shown) * ratio).toSize(), Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    IntroPicture->setPixmap(pixmap);
}

}  // namespace brovantik
