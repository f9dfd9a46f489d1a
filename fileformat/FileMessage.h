// SPDX-License-Identifier: GPL-3.0-or-later
// What the file layer has to tell a person, kept apart from its words: a
// text marked for translation, with %1, %2 … where its arguments go, each
// argument a name or number as it stands or a message of its own. The
// layers above put it into the interface's language; GermanText gives it
// as written.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Qt's own marker where Qt is there, the same plain text where it is not:
// the record and its text form also build without Qt, for the web page.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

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

// How the texts a file holds for people (a picture's title and
// description) are put into words: the language's tag as the file names
// it, and the words of a message in that language. Without words they are
// German, as written.
struct TFileWords {
    std::string Language = "de";
    std::function<std::string(const TFileMessage&)> Words;

    std::string operator()(const TFileMessage& message) const
    {
        return Words ? Words(message) : GermanText(message);
    }
};

}  // namespace brovantik
