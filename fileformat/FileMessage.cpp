// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileMessage.h"

namespace brovantik {

TFileMessage FileText(const char* text, std::vector<TFileMessage> args)
{
    TFileMessage message;
    message.Text = text;
    message.Args = std::move(args);
    return message;
}

TFileMessage FileLiteral(std::string literal)
{
    TFileMessage message;
    message.Literal = std::move(literal);
    return message;
}

std::string FillArguments(const std::string& text, const std::vector<std::string>& args)
{
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only one digit follows %, so "%10" gives the first argument and then "0"; a number
        // without an argument, such as "%3" with two, stays as written.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                filled += args[n];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

std::string GermanText(const TFileMessage& message)
{
    // Literal stands alone only when Text is null; otherwise each argument is rendered first,
    // recursively, and then put into Text.
    if (!message.Text) return message.Literal;
    std::vector<std::string> args;
    for (const TFileMessage& arg : message.Args) args.push_back(GermanText(arg));
    return FillArguments(message.Text, args);
}

}  // namespace brovantik
