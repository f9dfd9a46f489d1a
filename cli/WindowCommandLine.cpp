// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowCommandLine.h"

#include <cstdio>

#include "VersionText.h"

namespace brovantik {

// Reads args left to right, and the first help, version or unknown option returns at once, so
// "a.png b.png --help" still gives the help: the number of files is checked only after the loop.
TWindowCommand ParseWindowCommandLine(const std::vector<std::string>& args, THelpLanguage language)
{
    const bool german = language == hlGerman;
    TWindowCommand command;
    std::vector<std::string> files;
    bool options = true;
    for (const std::string& arg : args) {
        // Only the first "--" ends the options; after it every argument, "--" and "-x" included,
        // is a file name.
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            command.Action = TWindowCommand::waHelp;
            return command;
        } else if (options && arg == "--version") {
            command.Action = TWindowCommand::waVersion;
            return command;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            command.Action = TWindowCommand::waUsageError;
            command.Error = (german ? "unbekannte Option: " : "unknown option: ") + arg;
            return command;
        } else {
            files.push_back(arg);
        }
    }
    // Files are gathered first so the error can say how many came, e.g. "a.png -- -b.png" gives
    // two and "at most one file, not 2".
    if (files.size() > 1) {
        command.Action = TWindowCommand::waUsageError;
        command.Error = german ? "höchstens eine Datei, nicht " + std::to_string(files.size())
                               : "at most one file, not " + std::to_string(files.size());
        return command;
    }
    if (!files.empty()) command.File = files.front();
    return command;
}

TWindowCommand ReadWindowCommandLine(int argc, char** argv)
{
    // argv + 1 skips the program's name, so argc must be at least 1.
    return ParseWindowCommandLine(std::vector<std::string>(argv + 1, argv + argc), HelpLanguageFromEnvironment());
}

int AnswerWindowCommand(const TWindowCommand& command)
{
    // The language is read again by the same rule the parse used, so the error line and the usage
    // lines after it share one language.
    const THelpLanguage language = HelpLanguageFromEnvironment();
    // A usage error prints the message, then the usage lines, on standard error with the program's
    // name in front.
    if (command.Action == TWindowCommand::waUsageError) {
        std::fprintf(stderr, "brovantik: %s\n%s", command.Error.c_str(), WindowUsage(language).c_str());
        // 2 agrees with the exit status the help text lists for a bad command line.
        return 2;
    }
    // Any action other than a usage error or version, waRun included, prints the help.
    const std::string text =
        command.Action == TWindowCommand::waVersion ? VersionText("brovantik", language) : WindowHelp(language);
    std::fputs(text.c_str(), stdout);
    // fflush reports a write that failed, such as to a closed or full standard output, which fputs
    // alone may not; that becomes exit code 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

std::string WindowUsage(THelpLanguage language)
{
    // These lines follow the error line of AnswerWindowCommand, so an option added to
    // ParseWindowCommandLine belongs here and in WindowHelp, in both languages.
    if (language == hlGerman)
        return "Aufruf: brovantik [DATEI.png|DATEI.svg]\n"
               "„brovantik --help“ zeigt mehr.\n";
    return "Usage: brovantik [FILE.png|FILE.svg]\n"
           "Try 'brovantik --help' for more information.\n";
}

std::string WindowHelp(THelpLanguage language)
{
    // The German and English texts say the same things paragraph by paragraph, and the exit status
    // they list must agree with AnswerWindowCommand's codes.
    if (language == hlGerman)
        return "Aufruf: brovantik [DATEI.png|DATEI.svg]\n"
               "Elektrische Feldlinienbilder für den Unterricht: zwei Elektroden, Platten\n"
               "oder Kugeln, positiv, negativ oder neutral, und ihre Feldlinien, Pixel für\n"
               "Pixel entlang der Summe der Coulombfelder gezeichnet. Die Bedienoberfläche\n"
               "spricht Englisch auf einem englischen Desktop und sonst Deutsch; Optionen →\n"
               "Sprache wechselt sie.\n"
               "\n"
               "Mit DATEI, einem von brovantik (oder brovantik-render) gespeicherten Bild,\n"
               "beginnt das Programm mit dessen Szene: wird die Einführung mit „Weiter“\n"
               "geschlossen, stehen alle Regler wie nach „Szene öffnen…“ und die Linien\n"
               "werden gleich gezeichnet. Lässt sich die Datei nicht verwenden, beginnt\n"
               "das Programm mit der Anfangsszene und nennt den Grund, sobald die\n"
               "Einführung geschlossen ist.\n"
               "\n"
               "Optionen:\n"
               "  -h, --help     diese Hilfe zeigen und beenden\n"
               "      --version  die Version zeigen und beenden\n"
               "      --         alles Weitere ist ein Dateiname\n"
               "\n"
               "Rückgabewert: 0, wenn das Fenster geschlossen wurde; 2 bei einem falschen\n"
               "Aufruf (unbekannte Option, mehr als eine Datei).\n"
               "\n"
               "Bilder ohne Fenster zeichnet brovantik-render(1).\n";
    return "Usage: brovantik [FILE.png|FILE.svg]\n"
           "Electric field-line pictures for teaching: two electrodes, plates or\n"
           "spheres, positive, negative or neutral, and their field lines, traced\n"
           "pixel by pixel along the summed Coulomb field. The user interface is\n"
           "English on an English desktop and German otherwise; Options → Language\n"
           "switches it.\n"
           "\n"
           "With FILE, a picture saved by brovantik (or brovantik-render), the program\n"
           "starts with its scene: once the intro is closed with \"Continue\", every\n"
           "control is set as \"Open scene...\" sets it and the lines are traced at\n"
           "once. A file that cannot be used starts the program with the initial scene,\n"
           "and the reason is shown once the intro is closed.\n"
           "\n"
           "Options:\n"
           "  -h, --help     display this help and exit\n"
           "      --version  output version information and exit\n"
           "      --         everything after it is a file name\n"
           "\n"
           "Exit status: 0 when the window was closed; 2 for a bad command line\n"
           "(unknown option, more than one file).\n"
           "\n"
           "brovantik-render(1) draws the pictures without a window.\n";
}

}  // namespace brovantik
