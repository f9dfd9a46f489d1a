// SPDX-License-Identifier: GPL-3.0-or-later
// The "Optionen" button at the left end of the bottom strip, in space the
// fixed layout leaves empty, and the menu it opens. The optional views and
// the files add their entries to the menu; the menu pops up without an
// event loop of its own, so it never holds up a run.
#include <QFrame>
#include <QMenu>
#include <QPushButton>

#include "Unit1.h"
#include "ZoomLayout.h"

namespace brovantik {

void TForm1::BuildOptionsMenu()
{
    OptionsButton = new QPushButton(QStringLiteral("Optionen"), Panel7);
    SetLayoutGeometry(OptionsButton, QRect(8, 10, 96, 22));
    SetLayoutFont(OptionsButton, 11, true);
    QPalette p = OptionsButton->palette();
    p.setColor(QPalette::Active, QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::black);
    OptionsButton->setPalette(p);
    OptionsButton->setAccessibleName(QStringLiteral("Optionen"));
    OptionsButton->setAccessibleDescription(QStringLiteral("Menü mit Ansichten, Dateien und Beispielen"));

    OptionsMenu = new QMenu(QStringLiteral("Optionen"), this);
    OptionsMenu->setAccessibleName(QStringLiteral("Optionen"));
    connect(OptionsButton, &QPushButton::clicked, this, [this] {
        // Opens upwards: the button sits at the bottom of the window.
        const QSize size = OptionsMenu->sizeHint();
        OptionsMenu->popup(OptionsButton->mapToGlobal(QPoint(0, -size.height())));
    });
}

}  // namespace brovantik
