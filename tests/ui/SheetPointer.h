// SPDX-License-Identifier: GPL-3.0-or-later
// A pointer on the sheet, as a user's mouse or finger: presses, moves and
// releases at sheet pixels, mapped through the sheet view.
#pragma once

#include <cmath>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

#include "SheetView.h"
#include "MainWindow.h"

namespace brovantik {

// The centre of a sheet pixel in the view's own coordinates, whatever the
// view's scale; checked against the view's own mapping.
inline QPoint ViewPointOf(const TMainWindow& form, QPoint pixel)
{
    const double scale = form.SheetWidget->width() / 680.0;
    const QPoint at(static_cast<int>(std::floor((pixel.x() + 0.5) * scale)),
                    static_cast<int>(std::floor((pixel.y() + 0.5) * scale)));
    EXPECT_EQ(form.SheetWidget->SheetPixelAt(QPointF(at)), pixel) << "the view maps its points otherwise";
    return at;
}

// Press at from, move through every pixel of path, release at the last.
inline void MouseDrag(TMainWindow& form, QPoint from, const std::vector<QPoint>& path)
{
    QWidget* sheet = form.SheetWidget;
    QTest::mousePress(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(form, from));
    for (const QPoint& p : path) QTest::mouseMove(sheet, ViewPointOf(form, p));
    QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, ViewPointOf(form, path.empty() ? from : path.back()));
}

// A move with no button held, as the pointer passing over the sheet.
inline void Hover(TMainWindow& form, QPoint pixel)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(ViewPointOf(form, pixel)),
                     QPointF(form.SheetWidget->mapToGlobal(ViewPointOf(form, pixel))), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(form.SheetWidget, &move);
}

inline QPointingDevice* TouchScreen()
{
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// The same drag with one finger on a touch screen.
inline void TouchDrag(TMainWindow& form, QPoint from, const std::vector<QPoint>& path)
{
    QWindow* window = form.window()->windowHandle();
    auto at = [&form](QPoint pixel) { return form.SheetWidget->mapTo(&form, ViewPointOf(form, pixel)); };
    QTest::touchEvent(window, TouchScreen()).press(0, at(from), window);
    for (const QPoint& p : path) QTest::touchEvent(window, TouchScreen()).move(0, at(p), window);
    QTest::touchEvent(window, TouchScreen()).release(0, at(path.empty() ? from : path.back()), window);
    QCoreApplication::processEvents();
}

// The sheet pixel at an electrode's charge centre.
inline QPoint CentreOf(const TScene& s, bool left)
{
    return {(left ? s.LeftX : s.RightX) + 340, 340 - (left ? s.LeftY : s.RightY)};
}

}  // namespace brovantik
