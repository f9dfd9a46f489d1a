// SPDX-License-Identifier: GPL-3.0-or-later
#include "TranslatedText.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QVariantMap>
#include <QWidget>

namespace brovantik {

namespace {

// The dynamic property under which an object keeps its texts: a map from the role, as a number in
// text, to the list [context, source].
const char KeptTexts[] = "brovantikKeptTexts";

// An action takes its text, status tip and tool tip; a widget takes a title (menus only), a tool
// tip and its accessible name and description; any other pairing, such as a title on an action, is
// ignored.
void Apply(QObject* target, TTextRole role, const QString& text)
{
    if (auto* action = qobject_cast<QAction*>(target)) {
        if (role == ttText) action->setText(text);
        else if (role == ttStatusTip) action->setStatusTip(text);
        else if (role == ttToolTip) action->setToolTip(text);
        return;
    }
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget) return;
    if (role == ttTitle) {
        if (auto* menu = qobject_cast<QMenu*>(widget)) menu->setTitle(text);
    } else if (role == ttToolTip) {
        widget->setToolTip(text);
    } else if (role == ttAccessibleName) {
        widget->setAccessibleName(text);
    } else if (role == ttAccessibleDescription) {
        widget->setAccessibleDescription(text);
    }
}

void ApplyKept(QObject* target)
{
    // An object that was never given a kept text has no such property and yields an empty map, so
    // nothing is set.
    const QVariantMap kept = target->property(KeptTexts).toMap();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        const QStringList source = it.value().toStringList();
        Apply(target, static_cast<TTextRole>(it.key().toInt()),
              QCoreApplication::translate(source[0].toUtf8().constData(), source[1].toUtf8().constData()));
    }
}

}  // namespace

void SetTranslated(QObject* target, TTextRole role, const char* context, const char* source)
{
    // property returns a copy, so the map is changed and then set back as a whole.
    QVariantMap kept = target->property(KeptTexts).toMap();
    // Setting the same role again replaces its entry: each role keeps only its latest source.
    kept.insert(QString::number(role), QStringList{QString::fromUtf8(context), QString::fromUtf8(source)});
    target->setProperty(KeptTexts, kept);
    Apply(target, role, QCoreApplication::translate(context, source));
}

void RetranslateKeptTexts(QObject* root)
{
    ApplyKept(root);
    // findChildren searches recursively, so every descendant is reached, not only direct children.
    for (QObject* child : root->findChildren<QObject*>()) ApplyKept(child);
}

}  // namespace brovantik
