// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The player's switches, and what the command line asks of one run.
#pragma once
#include <optional>

// As the settings file keeps them for the next start.
struct Settings {
    bool music = true;    // the background tune
    bool effects = true;  // the sound effects
    bool marks = false;   // each colour's mark on its tiles and preview cells
};

// What the command line asks of one run, leaving the settings file as it is: the tune or the
// effects left out, the marks on or off.
struct RunOptions {
    bool music = true;
    bool effects = true;
    std::optional<bool> marks;
};
