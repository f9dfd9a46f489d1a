// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileMessageText.h"

#include "RunFaultText.h"

namespace brovantik {

QString FileMessageText(const TFileMessage& message, const QTranslator* translator)
{
    if (!message.Text) return QString::fromStdString(message.Literal);
    std::vector<std::string> args;
    for (const TFileMessage& arg : message.Args) args.push_back(FileMessageText(arg, translator).toStdString());
    return QString::fromStdString(
        FillArguments(TranslatedText(translator, FileMessageContext, message.Text).toStdString(), args));
}

}  // namespace brovantik
