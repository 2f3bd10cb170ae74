// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game's command line.
#include "settings/CommandLine.h"

#include <algorithm>
#include <utility>

#include "access/KeyTable.h"
#include "translations/Translate.h"

namespace {

struct Option {
    const char* word;
    const char* argument;  // "" for none
    const char* does;      // lines after the first are indented under the first
};

const Option Options[] = {
    {"--no-music", "", N_("no background tune in this run")},
    {"--no-sound", "", N_("no sound effects in this run")},
    {"--marks", "", N_("colour marks in this run")},
    {"--no-marks", "", N_("no colour marks in this run")},
    // TRANSLATORS: FILE names the option's argument in the text below it; keep the line break.
    {"--check-score-file", N_("FILE"),
     N_("exit 0 if a game can start from the score file FILE,\n1 if not, printing nothing")},
    {"--help", "", N_("show this help and exit")},
    {"--version", "", N_("show the version and exit")},
};

// The options' texts start in one column, at least two spaces after the longest option.
constexpr std::size_t OptionColumn = 27;

std::size_t characters(const std::string& text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string usage()
{
    std::string text =
        // TRANSLATORS: OPTION names the options listed below.
        translate("Usage: tavlo [OPTION]...\n"
                  "A sliding-tile puzzle: slide the tiles until the board matches the preview above it,\n"
                  "in as few moves as possible.\n");
    text += "\n";
    std::vector<std::string> words;
    std::size_t column = OptionColumn;
    // Appended piece by piece: "literal" + std::string inserts at the front of a new string, where
    // GCC 12's optimiser sees an overlap that cannot happen and warns (-Wrestrict) in Release.
    for (const Option& option : Options) {
        std::string word = "  ";
        word += option.word;
        if (*option.argument != '\0') {
            word += ' ';
            word += translate(option.argument);
        }
        column = std::max(column, characters(word) + 2);
        words.push_back(std::move(word));
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += words[i];
        text.append(column - characters(words[i]), ' ');
        for (const char c : translate(Options[i].does)) {
            text += c;
            if (c == '\n')
                text.append(column, ' ');
        }
        text += '\n';
    }
    text += "\n";
    text += translate("Keys:");
    text += "\n";
    return text + keyUsage();
}

}  // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        const std::string& argument = *word;
        if (argument == "--no-music") {
            line.run_.music = false;
        } else if (argument == "--no-sound") {
            line.run_.effects = false;
        } else if (argument == "--marks" || argument == "--no-marks") {
            line.run_.marks = argument == "--marks";  // the last one wins
        } else if (argument == "--help") {
            // The first request to print or to check wins; a later bad word is still refused.
            if (line.action_ == Action::Play) {
                line.action_ = Action::Help;
                line.text_ = usage();
            }
        } else if (argument == "--check-score-file") {
            if (++word == arguments.end()) {
                line.action_ = Action::Reject;
                line.text_ = translate("tavlo: option '--check-score-file' needs a file (try 'tavlo --help')\n");
                return line;
            }
            if (line.action_ == Action::Play) {
                line.action_ = Action::CheckScoreFile;
                line.scoreFile_ = *word;
            }
        } else if (argument == "--version") {
            if (line.action_ == Action::Play) {
                line.action_ = Action::Version;
                line.text_ = std::string("tavlo ") + TAVLO_VERSION + "\n";
            }
        } else {
            line.action_ = Action::Reject;
            // TRANSLATORS: %1 is the word of the command line that the game does not know.
            line.text_ = filled(translate("tavlo: unknown argument '%1' (try 'tavlo --help')\n"), {argument});
            return line;
        }
    }
    return line;
}

CommandLine CommandLine::parse(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return parse(arguments);
}
