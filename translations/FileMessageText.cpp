// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileMessageText.h"

#include <QTranslator>

#include "RunFaultText.h"

namespace brovantik {

QString FileMessageText(const TFileMessage& message, const QTranslator* translator)
{
    // A message without Text is a literal. It is shown exactly as stored and never translated.
    if (!message.Text) return QString::fromStdString(message.Literal);
    std::vector<std::string> args;
    // Arguments are put into words first, by recursion with the same translator, so nested
    // messages are translated as well before they fill the template.
    for (const TFileMessage& arg : message.Args) args.push_back(FileMessageText(arg, translator).toStdString());
    return QString::fromStdString(
        FillArguments(TranslatedText(translator, FileMessageContext, message.Text).toStdString(), args));
}

TFileWords FileWords(const QTranslator* translator)
{
    TFileWords words;
    // With no translator, the default-constructed words are returned.
    if (!translator) return words;
    words.Language = translator->language().toStdString();
    // The lambda keeps the raw pointer, which is why the translator must outlive the returned
    // words.
    words.Words = [translator](const TFileMessage& message) { return FileMessageText(message, translator).toStdString(); };
    return words;
}

}  // namespace brovantik
