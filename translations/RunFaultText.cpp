// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunFaultText.h"

#include <QTranslator>

namespace brovantik {

QString TranslatedText(const QTranslator* translator, const char* context, const char* text)
{
    if (translator) {
        const QString translated = translator->translate(context, text);
        // An empty translation means the translator has no entry, so the German source text is
        // used.
        if (!translated.isEmpty()) return translated;
    }
    // fromUtf8, because the German source texts contain umlauts.
    return QString::fromUtf8(text);
}

QString RunFaultText(TRunResult result, const QTranslator* translator)
{
    const char* text = nullptr;
    switch (result) {
    // QT_TRANSLATE_NOOP only marks the text for extraction under the context "RunFault". The
    // lookup below must pass the same context, or it finds nothing.
    case rrZeroDivide: text = QT_TRANSLATE_NOOP("RunFault", "Gleitkommadivision durch Null"); break;
    case rrInvalidOp: text = QT_TRANSLATE_NOOP("RunFault", "Ungültige Gleitkommaoperation"); break;
    case rrOverflow: text = QT_TRANSLATE_NOOP("RunFault", "Gleitkommaüberlauf"); break;
    // A completed or refused run leaves text null, which yields an empty QString.
    case rrCompleted:
    case rrRefused: break;
    }
    return text ? TranslatedText(translator, "RunFault", text) : QString();
}

}  // namespace brovantik
