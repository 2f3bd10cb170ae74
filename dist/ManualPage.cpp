// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Writes the manual page in one language: its words from the game's catalogue of that language
// (English with none), the game's keys from its key table. Run by the build for English and for
// every language in po/LINGUAS, so each page lists the keys the game has, in its own words.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "access/KeyTable.h"
#include "translations/Catalogue.h"
#include "translations/Translate.h"

namespace {

// A translated text as roff reads it: a backslash is printed as one, and a line may not start
// with a request's dot or quote.
std::string roff(const char* english)
{
    std::string text;
    for (const char c : translate(english))
        text += c == '\\' ? std::string("\\e") : std::string(1, c);
    if (!text.empty() && (text.front() == '.' || text.front() == '\''))
        text.insert(0, "\\&");
    return text;
}

std::string heading(const char* english)
{
    return ".SH " + roff(english) + "\n";
}

std::string page()
{
    const std::string bold = "\\fBtavlo\\fR";
    std::string text = ".TH TAVLO 6 2026-12-12 \"Tavlo " TAVLO_VERSION "\" \"" +
                       // TRANSLATORS: the section of the manual that holds the games.
                       roff(N_("Games")) + "\"\n";
    // TRANSLATORS: the manual page's section headings, in capitals as manual pages of the language
    // write them.
    text += heading(N_("NAME"));
    text += "tavlo \\- " + roff(N_("sliding-tile puzzle in a round window")) + "\n";
    text += heading(N_("SYNOPSIS"));
    // TRANSLATORS: the manual page's name for an option of the command line, in the synopsis.
    text += ".B tavlo\n.RI [ " + roff(N_("option")) + " ]...\n";
    text += heading(N_("DESCRIPTION"));
    // TRANSLATORS: %1 is the program's name, in bold.
    text += filled(roff(N_("%1 opens a round window with a 3 x 3 board of eight coloured tiles and a black hole. "
                           "Every round scrambles the board and deals a random target pattern into the small preview "
                           "above it. Click a tile next to the hole to slide it into the hole, and make the board "
                           "match the preview in as few moves as possible. A win with fewer moves than the best "
                           "score becomes the new best score.")),
                   {bold}) +
            "\n.PP\n";
    // TRANSLATORS: %1, %2 and %3 are the words on the window's three buttons.
    text += filled(roff(N_("%1 starts a new round at any time, %2 shows the instructions, and %3 closes the window. "
                           "Drag the window by its skin. The keys below play the whole game without the mouse, and a "
                           "screen reader speaks each slide, the target once it is dealt, the victory and the help.")),
                   {translate("NEW GAME"), translate("HELP"), translate("EXIT")}) +
            "\n";
    // TRANSLATORS: C is the key that shows the marks; the shapes are the marks of the colours.
    text += roff(N_("For a player who tells the colours apart poorly or not at all, C gives each colour a mark of its "
                    "own on its tiles and preview cells: a disc, a heart, a triangle, a star, a plus, an hourglass, a "
                    "crescent and a square, light on the darker colours and dark on the lighter ones.")) +
            "\n";
    text += heading(N_("KEYS"));
    text += keyManual();
    text += heading(N_("OPTIONS"));
    text += ".TP\n.B \\-\\-no\\-music\n" + roff(N_("Play without the background tune.")) + "\n";
    text += ".TP\n.B \\-\\-no\\-sound\n" + roff(N_("Play without the sound effects.")) + "\n";
    text += ".TP\n.BR \\-\\-marks \", \" \\-\\-no\\-marks\n";
    // TRANSLATORS: C is the key that shows or hides the marks.
    text += roff(N_("Show each colour's mark, or none, in this run, whatever C chose before.")) + "\n";
    // TRANSLATORS: the option's argument, a file's name; the text below names it as %1.
    const std::string file = roff(N_("file"));
    text += ".TP\n.BI \\-\\-check\\-score\\-file \" " + file + "\"\n" +
            filled(roff(N_("Exit with 0 when a game can start from the score file %1, with 1 when it cannot, printing "
                           "nothing and opening no window. The launcher asks this before it starts the game.")),
                   {"\\fI" + file + "\\fR"}) +
            "\n";
    text += ".TP\n.B \\-\\-help\n" + roff(N_("Print a short usage and exit.")) + "\n";
    text += ".TP\n.B \\-\\-version\n" + roff(N_("Print the version and exit.")) + "\n";
    text += heading(N_("EXIT STATUS"));
    // TRANSLATORS: %1 and %2 are the options --help and --version.
    text += filled(roff(N_("0 after the window is closed, and after %1 or %2; 1 when the game cannot start or the run "
                           "folder cannot be used; 2 for an unknown argument.")),
                   {"\\fB\\-\\-help\\fR", "\\fB\\-\\-version\\fR"}) +
            "\n";
    text += heading(N_("FILES"));
    text += ".TP\n.I ${XDG_DATA_HOME:\\-$HOME/.local/share}/tavlo/\n";
    // TRANSLATORS: %1 is the program's name, in bold.
    text += filled(roff(N_("The player's run folder. %1 creates it and starts the game there.")), {bold}) + "\n";
    text += ".TP\n.I .../tavlo/data/data.iso\n";
    // TRANSLATORS: %1 is the name a damaged score file is kept under, from the next text.
    text += filled(roff(N_("The best score, on its first line. Copied from the installed one when the player has none; "
                           "never overwritten by the installation. One the game cannot read a score from (empty, or a "
                           "first line that is no number) is kept as %1 beside it and replaced by the installed one.")),
                   {"\\fI" +
                    // TRANSLATORS: the name of a damaged score file kept aside; translate only the words in
                    // angle brackets.
                    roff(N_("data.iso.damaged-<date>-<time>")) + "\\fR"}) +
            "\n";
    text += ".TP\n.I .../tavlo/data/tavl.ogg\n" +
            roff(N_("The background tune, any Ogg Vorbis stream; a link to the installed tune unless the player puts a "
                    "file of their own there.")) +
            "\n";
    text += ".TP\n.I ${XDG_CONFIG_HOME:\\-$HOME/.config}/tavlo/settings\n";
    // TRANSLATORS: M, S and C are the keys; the lines of the file and their values stay as they are.
    text += roff(N_("What M, S and C chose, kept for the next start: the lines music=, effects= and marks=, each on "
                    "or off. A missing or damaged line means the tune and the effects on and the marks off.")) +
            "\n";
    text += heading(N_("ENVIRONMENT"));
    // TRANSLATORS: %1 is the folder used instead, $HOME/.local/share.
    text += ".TP\n.B XDG_DATA_HOME\n" +
            filled(roff(N_("Where the run folder is made; when unset, %1.")), {"\\fI$HOME/.local/share\\fR"}) + "\n";
    // TRANSLATORS: %1 is the folder used instead, $HOME/.config.
    text += ".TP\n.B XDG_CONFIG_HOME\n" +
            filled(roff(N_("Where the settings are kept; when unset, %1.")), {"\\fI$HOME/.config\\fR"}) + "\n";
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: tavlo_manual_page CATALOGUE-FOLDER LANGUAGE OUTPUT (LANGUAGE \"\" for English)\n";
        return 2;
    }
    const std::string language = argv[2];
    // The language is chosen as a player chooses it, whatever locales the building machine has:
    // gettext follows LANGUAGE under any locale but C, and C.UTF-8 is built into the C library.
    setenv("LANGUAGE", language.c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    Catalogue::open(argv[1]);
    if (Catalogue::language() != language) {
        std::cerr << "tavlo_manual_page: no catalogue of the language '" << language << "' in " << argv[1] << "\n";
        return 1;
    }
    std::ofstream out(argv[3], std::ios::trunc);
    out << page();
    out.close();
    if (!out) {
        std::cerr << "tavlo_manual_page: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
