// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's command line, read before anything of Qt exists:
// --help and --version answer without a display, one file opens a saved
// scene, anything else is a usage error.
#pragma once

#include <string>
#include <vector>

#include "HelpLanguage.h"

namespace brovantik {

struct TWindowCommand {
    enum TAction { waRun, waHelp, waVersion, waUsageError };
    TAction Action = waRun;
    // waRun: the picture to open at start; empty for the initial scene.
    std::string File;
    // waUsageError: what was wrong, one line without the program's name.
    std::string Error;
};

// args without the program's name. "--" ends the options, so a file whose
// name starts with "-" can be given after it.
TWindowCommand ParseWindowCommandLine(const std::vector<std::string>& args, THelpLanguage language);

// Parses argv in the language of the environment.
TWindowCommand ReadWindowCommandLine(int argc, char** argv);

// Prints what command asks for instead of a window: the help or the version
// on standard output, a usage error on standard error. Returns the exit
// code, 0 or 2 (1 if standard output could not be written).
int AnswerWindowCommand(const TWindowCommand& command);

// The text of --help, and the lines a usage error adds after its message.
std::string WindowHelp(THelpLanguage language);
std::string WindowUsage(THelpLanguage language);

}  // namespace brovantik
