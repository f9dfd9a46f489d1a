// SPDX-License-Identifier: GPL-3.0-or-later
// What the file layer has to tell a person, kept apart from its words: a
// text marked for translation, with %1, %2 … where its arguments go, each
// argument a name or number as it stands or a message of its own. The
// layers above put it into the interface's language; GermanText gives it
// as written.
#pragma once

#include <string>
#include <vector>

#include <QtGlobal>

namespace brovantik {

struct TFileMessage {
    // A text marked QT_TRANSLATE_NOOP("FileMessages", …), so lupdate finds
    // it under that context; null when Literal is the whole message.
    const char* Text = nullptr;
    std::string Literal;
    std::vector<TFileMessage> Args;

    bool Empty() const { return !Text && Literal.empty(); }
};

// The translation context of every text of the file layer.
inline constexpr char FileMessageContext[] = "FileMessages";

TFileMessage FileText(const char* text, std::vector<TFileMessage> args = {});
// A file name, a number, the system's own words: shown as they are.
TFileMessage FileLiteral(std::string literal);

// text with %1 … %9 replaced by the arguments in one pass, so an argument
// that itself contains "%1" stays as it is.
std::string FillArguments(const std::string& text, const std::vector<std::string>& args);

// The message as written in the code, in German.
std::string GermanText(const TFileMessage& message);

}  // namespace brovantik
