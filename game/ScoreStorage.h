// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Where the round keeps its best score: the lines of a score file, read at every new game and
// saved at a new best. ScoreFile keeps them in a file; the round knows only this.
#pragma once
#include <string>
#include <vector>

class ScoreStorage {
public:
    // The lines, and whether they are all of them (false: more lines than the storage reads).
    struct Contents {
        std::vector<std::string> lines;
        bool whole = true;
    };
    // What a save leaves stored, and whether it wrote `lines` or kept an equal or better record.
    struct Saved {
        std::vector<std::string> lines;
        bool written = false;  // false: the stored record stands
    };

    virtual ~ScoreStorage() = default;
    // Each failure is an exception carrying the exact message the player sees.
    virtual Contents read() const = 0;
    // `lines` with line 1 the new best.
    virtual Saved saveBest(const std::vector<std::string>& lines) const = 0;
};
