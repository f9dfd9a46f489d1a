// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderHelp.h"

#include <string_view>

#include "SceneInputs.h"

namespace brovantik {

namespace {

// Where the options' descriptions begin.
constexpr std::size_t HelpColumn = 29;

// The declared options of one place in the help, one entry of the
// declaration after the other.
std::string OptionLines(THelpLanguage language, THelpPlace place)
{
    const bool german = language == hlGerman;
    std::string lines;
    // Entries are taken in the order SceneInputs declares them, keeping only those whose HelpPlace
    // matches. This lets RenderHelp put one group before --scene, --out and --svg and the other
    // group after them.
    for (const TSceneInput& input : SceneInputs()) {
        if (input.HelpPlace != place) continue;
        // The six spaces and two dashes match the hand-written option lines in RenderHelp, so
        // generated and fixed options line up.
        std::string option = std::string("      --") + input.Option;
        const char* argument = german ? input.Argument.German : input.Argument.English;
        // The argument's shape goes by precedence: an explicit argument text in this language
        // first, then " N" for an integer, then the value names of a choice joined by "|". A bare
        // option shows nothing after its name.
        if (argument) {
            option += std::string(" ") + argument;
        } else if (input.Type == itInteger) {
            option += " N";
        } else if (!input.BareOption) {
            // A value a later format added ("none") only while the column
            // has room; the description names it otherwise.
            const std::string bare = option;
            // Makes two tries: first with every value name, then, if that reaches the column, only
            // with names whose SinceVersion is 1. If the full text is 32 characters wide and the
            // later names with their bars add 7 of them, the second try is 25 wide and is kept. If
            // even the second try is too wide, it goes onto a line of its own below.
            for (const bool all : {true, false}) {
                option = bare;
                for (const TInputValueName& n : input.ValueNames)
                    if (all || n.SinceVersion == 1)
                        option += (&n == input.ValueNames.data() ? " " : "|") + std::string(n.Text);
                if (option.size() < HelpColumn) break;
            }
        }
        // An option too long for the column stands on a line of its own.
        if (option.size() >= HelpColumn) {
            lines += option + "\n";
            option.clear();
        }
        // Here option is shorter than HelpColumn or empty, so resize only appends spaces up to
        // column 29. That is where the description begins, as in the fixed lines of RenderHelp.
        option.resize(HelpColumn, ' ');
        std::string_view help = german ? input.Help.German : input.Help.English;
        // Each newline in the help text ends one printed line. The option is printed only before
        // the first piece, and each later piece gets 29 spaces instead. Help "a\nb" gives the
        // padded option plus "a", then 29 spaces plus "b".
        for (std::size_t end = help.find('\n'); end != std::string_view::npos; end = help.find('\n')) {
            lines += option + std::string(help.substr(0, end)) + "\n";
            option.assign(HelpColumn, ' ');
            help.remove_prefix(end + 1);
        }
        // The last piece, or the whole text when it holds no newline, ends the entry. So each
        // matching input gives at least one line, even with empty help.
        lines += option + std::string(help) + "\n";
    }
    return lines;
}

}  // namespace

// The help is fixed text around two generated blocks. The renderer's own options (--scene, --out,
// --svg, --preview, --stats, --threads, help and version) are written by hand with their
// descriptions at the same column, so a change to HelpColumn must be matched there.
std::string RenderHelp(THelpLanguage language)
{
    // Only hlGerman selects the German text; any other language value falls through to the English
    // one.
    if (language == hlGerman)
        return "Aufruf: brovantik-render [OPTION]... --out DATEI.png [--svg DATEI.svg]\n"
               "  oder: brovantik-render [OPTION]... --svg DATEI.svg\n"
               "Zeichnet einen vollständigen Lauf einer Szene ohne Fenster und schreibt\n"
               "das Blatt (680 × 680) als PNG oder SVG, mit der Szene in der Datei, für\n"
               "Arbeitsblätter. Jede Option ist frei; ohne sie gilt die Anfangsszene des\n"
               "Programms (in Klammern).\n"
               "\n"
               "Optionen:\n"
               + OptionLines(hlGerman, hpSceneOptions) +
               "      --scene DATEI          von der Szene eines gespeicherten Bildes\n"
               "                             (PNG oder SVG) ausgehen; die anderen Optionen\n"
               "                             ändern sie\n"
               "      --out DATEI.png        das Bild als PNG schreiben\n"
               "      --svg DATEI.svg        das Bild als SVG schreiben\n"
               + OptionLines(hlGerman, hpAfterOutputs) +
               "      --preview              die Linien der schnellen Vorschau statt des\n"
               "                             genauen Laufs\n"
               "      --stats                Linien, Schritte und Zeit auf die Fehlerausgabe\n"
               "      --threads N            so viele Kerne rechnen den genauen Lauf, 1 …\n"
               "                             1024 (alle); das Bild ist mit jeder Zahl gleich\n"
               "  -h, --help                 diese Hilfe zeigen und beenden\n"
               "      --version              die Version zeigen und beenden\n"
               "\n"
               "Rückgabewert: 0 geschrieben; 1 die Datei ließ sich nicht schreiben; 2 falscher\n"
               "Aufruf (nichts geschrieben); 3 der Lauf endete mit einem Gleitkommafehler\n"
               "(das Bild, wie es stand, ist geschrieben).\n"
               "\n"
               "Beispiel:\n"
               "  brovantik-render --left sphere --right sphere --out dipol.png\n"
               "\n"
               "Beispiele im Modell Leiter im Querschnitt:\n"
               "  Plattenkondensator (Leiter):\n"
               "    brovantik-render --model conductors --out kondensator.png\n"
               "  Influenz: neutraler Zylinder im Kondensator (rechts zwölf Linienladungen\n"
               "  als negative Platte):\n"
               "    brovantik-render --model conductors --lx -180 --right sphere --rpol neu\n"
               "      --rx 0 --radius-right 50 --charge 180,-165,-8 … --charge 180,165,-8\n"
               "      --out influenz.png\n"
               "  Ladung vor einer leitenden Platte:\n"
               "    brovantik-render --model conductors --left none --rpol pos --rx 40\n"
               "      --runits 60 --charge -60,0,-60 --out platte.png\n"
               "  Ladung neben einem neutralen Zylinder:\n"
               "    brovantik-render --model conductors --left sphere --lpol neu --lx -60\n"
               "      --radius-left 40 --right sphere --rpol pos --rx 60 --runits 80\n"
               "      --out zylinder.png\n"
               "  zwei Zylinder:\n"
               "    brovantik-render --model conductors --left sphere --right sphere\n"
               "      --radius-left 40 --radius-right 40 --out zylinder2.png\n"
               "\n"
               "Das Fenster mit allen Reglern ist brovantik(1).\n";
    // Mirrors the German text block by block and calls OptionLines for the same two places, so
    // both languages list the declared options in the same order.
    return "Usage: brovantik-render [OPTION]... --out FILE.png [--svg FILE.svg]\n"
           "  or:  brovantik-render [OPTION]... --svg FILE.svg\n"
           "Traces one complete run of a scene without a window and writes the sheet\n"
           "(680 x 680) as PNG or SVG, with the scene stored in the file, for\n"
           "worksheets. Every option is optional; the defaults (in brackets) are the\n"
           "program's initial scene.\n"
           "\n"
           "Options:\n"
           + OptionLines(hlEnglish, hpSceneOptions) +
           "      --scene FILE           start from the scene stored in a saved picture\n"
           "                             (PNG or SVG); the other options change it\n"
           "      --out FILE.png         write the picture as PNG\n"
           "      --svg FILE.svg         write the picture as SVG\n"
           + OptionLines(hlEnglish, hpAfterOutputs) +
           "      --preview              the fast preview's lines instead of the exact run\n"
           "      --stats                lines, steps and time on standard error\n"
           "      --threads N            cores tracing the exact run, 1..1024 (all);\n"
           "                             the picture is the same with any number\n"
           "  -h, --help                 display this help and exit\n"
           "      --version              output version information and exit\n"
           "\n"
           "Exit status: 0 written; 1 the file could not be written; 2 bad command line\n"
           "(nothing written); 3 the run ended on a floating-point fault (the picture\n"
           "as it stood is written).\n"
           "\n"
           "Example:\n"
           "  brovantik-render --left sphere --right sphere --out dipole.png\n"
           "\n"
           "Examples in the model of conductors in cross-section:\n"
           "  Parallel-plate capacitor (conductors):\n"
           "    brovantik-render --model conductors --out capacitor.png\n"
           "  Influenz: a neutral cylinder in the capacitor (on the right twelve line\n"
           "  charges as the negative plate):\n"
           "    brovantik-render --model conductors --lx -180 --right sphere --rpol neu\n"
           "      --rx 0 --radius-right 50 --charge 180,-165,-8 ... --charge 180,165,-8\n"
           "      --out influenz.png\n"
           "  A charge before a conducting plate:\n"
           "    brovantik-render --model conductors --left none --rpol pos --rx 40\n"
           "      --runits 60 --charge -60,0,-60 --out plate.png\n"
           "  A charge beside a neutral cylinder:\n"
           "    brovantik-render --model conductors --left sphere --lpol neu --lx -60\n"
           "      --radius-left 40 --right sphere --rpol pos --rx 60 --runits 80\n"
           "      --out cylinder.png\n"
           "  Two cylinders:\n"
           "    brovantik-render --model conductors --left sphere --right sphere\n"
           "      --radius-left 40 --radius-right 40 --out cylinders.png\n"
           "\n"
           "The window with all its controls is brovantik(1).\n";
}

}  // namespace brovantik
