// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupScene.h"

#include "FileMessageText.h"
#include "InterfaceLanguage.h"

#include <string>

#include <QPushButton>

#include "Rooms.h"
#include "SceneFile.h"
#include "MainWindow.h"
#include "Worksheet.h"

namespace brovantik {

TStartupScene::TStartupScene(TMainWindow& form, const QString& path) : QObject(&form), form_(form)
{
    // Read now: a file manager may hand over a temporary copy that is gone
    // by the time the intro is closed.
    TFileMessage error;
    if (!ReadSceneFile(path, record_, error)) error_ = FileMessageText(error, InterfaceTranslator());
    // Connected after the window's own handler, so this runs once Weiter
    // has hidden the intro and enabled Start.
    weiter_ = connect(static_cast<QPushButton*>(form_.Control(crIntroClose)), &QPushButton::clicked, this,
                      &TStartupScene::IntroClosed);
}

void TStartupScene::IntroClosed()
{
    // Only the first time: Info shows the intro again later.
    disconnect(weiter_);
    RoomsOf(form_).Worksheet->ApplyOpened(record_, error_);
}

}  // namespace brovantik
