// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game's command line, read before any window or display is needed.
#pragma once
#include <string>
#include <vector>

#include "settings/Settings.h"

class CommandLine {
public:
    enum class Action {
        Play,     // open the window
        Help,     // print the usage on standard output, exit 0
        Version,  // print the version on standard output, exit 0
        Reject,   // print the one-line complaint on standard error, exit 2
        // Exit 0 when a new game can start from the score file scoreFile(), 1 when it cannot,
        // printing nothing: the launcher's question before it starts the game.
        CheckScoreFile,
    };

    // `arguments` are the words after the program's name.
    static CommandLine parse(const std::vector<std::string>& arguments);
    static CommandLine parse(int argc, const char* const* argv);

    Action action() const { return action_; }
    // What this run plays and shows unlike the settings file: no tune, no effects, marks on or off.
    const RunOptions& run() const { return run_; }
    const std::string& scoreFile() const { return scoreFile_; }  // for CheckScoreFile
    // What to print for Help, Version and Reject, ending in a line break; empty for Play and
    // CheckScoreFile.
    const std::string& text() const { return text_; }
    int exitCode() const { return action_ == Action::Reject ? 2 : 0; }

private:
    Action action_ = Action::Play;
    RunOptions run_;
    std::string text_;
    std::string scoreFile_;
};
