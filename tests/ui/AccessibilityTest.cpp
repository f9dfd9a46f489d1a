// Screen readers: every control that takes input has a German name, no two
// controls of one panel share a name, and the sheet describes the scene.
#include <map>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QLineEdit>

#include "FormFixture.h"
#include "SheetView.h"

namespace brovantik {
namespace {

QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString AccessibleDescription(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Description) : QString();
}

TEST_F(FormTest, EveryInteractiveControlHasAUniqueNameInItsPanel)
{
    QList<QWidget*> interactive;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QLineEdit*>(w) ||
            w == form->PaintBox1)
            interactive.append(w);
    }
    ASSERT_GE(interactive.size(), 40);
    std::map<std::pair<QWidget*, QString>, QWidget*> seen;
    for (QWidget* w : interactive) {
        const QString name = AccessibleName(w);
        EXPECT_FALSE(name.isEmpty()) << w->metaObject()->className() << " " << w->geometry().x() << ","
                                     << w->geometry().y();
        const auto [it, fresh] = seen.emplace(std::pair{w->parentWidget(), name}, w);
        EXPECT_TRUE(fresh) << "two controls named " << name.toStdString() << " in one panel";
    }
    EXPECT_EQ(AccessibleName(form->ScrollBar1), QString::fromUtf8("Position links, waagrecht"));
    EXPECT_EQ(AccessibleName(form->RadioButton7), QString::fromUtf8("links innen"));
    EXPECT_EQ(AccessibleName(form->PaintBox1), QString::fromUtf8("Zeichenfläche"));
}

TEST_F(FormTest, DescriptionsFollowTheScene)
{
    PressWeiter();
    EXPECT_EQ(AccessibleDescription(form->PaintBox1),
              QString::fromUtf8("Links: positive Platte bei x = -100, y = 0. Rechts: negative Platte bei x = 100, y = 0."));
    form->RadioButton14->click();
    form->ScrollBar4->setValue(-30);
    form->RadioButton3->click();
    EXPECT_EQ(AccessibleDescription(form->PaintBox1),
              QString::fromUtf8("Links: neutrale Platte bei x = -100, y = 0. Rechts: negative Kugel bei x = 100, y = 30."));
    EXPECT_EQ(AccessibleDescription(form->ScrollBar4), QStringLiteral("y = 30"));
    form->ScrollBar5->setValue(60);
    EXPECT_EQ(AccessibleDescription(form->ScrollBar5), QStringLiteral("60 Ladungseinheiten"));
}

}  // namespace
}  // namespace brovantik
