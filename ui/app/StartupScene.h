// SPDX-License-Identifier: GPL-3.0-or-later
// A saved picture named on the command line: read at start, and opened as
// "Szene öffnen…" opens it once "Weiter" first closes the intro (every
// control set, then traced as Start does). A file that cannot be used
// leaves the initial scene and its German reason is shown then instead.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

#include "SceneRecord.h"

namespace brovantik {

class TMainWindow;

class TStartupScene final : public QObject {
public:
    // A child of form; form's worksheet extension must be attached.
    TStartupScene(TMainWindow& form, const QString& path);

private:
    void IntroClosed();

    TMainWindow& form_;
    TSceneRecord record_;
    QString error_;
    QMetaObject::Connection weiter_;
};

}  // namespace brovantik
