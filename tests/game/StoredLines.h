// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A best score kept in memory, for round tests that are not about the score file: it reads the
// lines it holds and stores every save as it comes.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ScoreStorage.h"

class StoredLines : public ScoreStorage {
public:
    explicit StoredLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    Contents read() const override { return {lines_, true}; }
    Saved saveBest(const std::vector<std::string>& lines) const override
    {
        lines_ = lines;
        return {lines_, true};
    }

private:
    mutable std::vector<std::string> lines_;
};
