// SPDX-License-Identifier: GPL-3.0-or-later
// The "Optionen" button at the left end of the bottom strip, in space the
// fixed layout leaves empty, and the menu it opens. The optional views and
// the files add their entries to the menu; the menu pops up without an
// event loop of its own, so it never holds up a run.
#include <QActionGroup>
#include <QFrame>
#include <QMenu>
#include <QPushButton>

#include "InterfaceLanguage.h"
#include "MainWindow.h"
#include "ZoomLayout.h"

namespace brovantik {

void TMainWindow::BuildOptionsMenu()
{
    OptionsButton = new QPushButton(BottomStrip);
    SetLayoutGeometry(OptionsButton, QRect(8, 10, 96, 22));
    SetLayoutFont(OptionsButton, 11, true);
    QPalette p = OptionsButton->palette();
    p.setColor(QPalette::Active, QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::black);
    OptionsButton->setPalette(p);

    OptionsMenu = new QMenu(this);
    connect(OptionsButton, &QPushButton::clicked, this, [this] {
        // Opens upwards: the button sits at the bottom of the window.
        const QSize size = OptionsMenu->sizeHint();
        OptionsMenu->popup(OptionsButton->mapToGlobal(QPoint(0, -size.height())));
    });
    BuildLanguageMenu();
    BuildModelMenu();
    SetMenuCaptions();
}

// The first entry, so the others keep their places counted from the end.
// Each language is named in itself, whatever the interface speaks.
void TMainWindow::BuildLanguageMenu()
{
    LanguageMenu = OptionsMenu->addMenu(QString());
    auto* group = new QActionGroup(LanguageMenu);
    for (const auto& [language, name] : {std::pair{ilGerman, QStringLiteral("Deutsch")},
                                         std::pair{ilEnglish, QStringLiteral("English")}}) {
        QAction* action = LanguageMenu->addAction(name);
        action->setCheckable(true);
        action->setChecked(InterfaceLanguage() == language);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [language] {
            SetInterfaceLanguage(language);
            RememberInterfaceLanguage(language);
        });
        (language == ilGerman ? GermanAction : EnglishAction) = action;
    }
}

void TMainWindow::SetMenuCaptions()
{
    OptionsButton->setText(tr("Optionen"));
    OptionsButton->setAccessibleName(tr("Optionen"));
    OptionsButton->setAccessibleDescription(tr("Menü mit Ansichten, Dateien und Beispielen"));
    OptionsMenu->setTitle(tr("Optionen"));
    OptionsMenu->setAccessibleName(tr("Optionen"));
    LanguageMenu->setTitle(tr("Sprache"));
    GermanAction->setChecked(InterfaceLanguage() == ilGerman);
    EnglishAction->setChecked(InterfaceLanguage() == ilEnglish);
    SetModelCaptions();
}

}  // namespace brovantik
