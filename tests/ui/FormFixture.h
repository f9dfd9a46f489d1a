// SPDX-License-Identifier: GPL-3.0-or-later
// A shown main window, for tests that act as the user.
#pragma once

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "Rooms.h"
#include "ScenePictures.h"
#include "SheetImage.h"
#include "StartRules.h"
#include "MainWindow.h"
#include "UpDown.h"

namespace brovantik {

// The picture a headless run of the scene traces on a freshly drawn sheet.
inline QImage HeadlessPicture(TScene scene)
{
    TSheet sheet;
    DrawScene(scene, sheet);
    PrepareRun(scene);
    TNoEvents none;
    TraceMode(ModeForKinds(scene), scene, sheet, none);
    return SheetImage(sheet);
}

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TMainWindow>();
        // The window's tests count lines between two event passes: on the
        // window's thread alone a line spans many of them. Tests of the
        // runs traced ahead on other cores set their own thread count.
        form->SetTraceThreads(1);
        form->show();
        QCoreApplication::processEvents();
    }

    // Dismisses the intro as the user does.
    void PressWeiter() { form->ContinueButton->click(); }

    // Runs action from the event handling of a run in progress, as soon as
    // the run has traced at least afterLines lines.
    void DuringRun(int afterLines, std::function<void()> action)
    {
        auto* timer = new QTimer(form.get());
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, form.get(), [this, timer, afterLines, action] {
            if (!form->Running() || form->Scene().LineIndex <= afterLines) return;
            timer->stop();
            timer->deleteLater();
            action();
        });
        timer->start();
    }

    std::unique_ptr<TMainWindow> form;
};

// The window with its intro dismissed, as the user sees it before a first
// change.
class IntroDismissedTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        PressWeiter();
    }
};

}  // namespace brovantik
