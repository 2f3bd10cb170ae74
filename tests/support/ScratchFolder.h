// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A fresh temporary folder for a test or a benchmark, with a data/ folder in it unless it is asked
// bare; the folder and all in it go at the end. Every test's temporary folder is one of these. The round is given the
// score file's path in it, so tests of the round leave the process's working folder alone; the window opens
// data/data.iso where it runs, so its tests make the folder their working folder while it lives.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

class ScratchFolder {
public:
    ScratchFolder();
    // Without a data folder: a place for any files.
    struct Bare {};
    explicit ScratchFolder(Bare);
    // A folder holding a score file with `score`, made the working folder until it goes: where
    // the window runs in a test.
    struct Working {
        std::string score = "60\r\n";
    };
    explicit ScratchFolder(const Working& working);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // The score file's bytes, written or read as they are.
    void writeScore(const std::string& bytes) const;
    std::string readScore() const;
    // Names in the data folder, the score file included: shows stray temporary files.
    int dataEntries() const;
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path path(const std::string& name) const { return root_ / name; }
    std::filesystem::path dataFolder() const { return root_ / "data"; }
    // data/data.iso inside the folder, as the round and the messages name it.
    std::string scorePath() const { return (dataFolder() / "data.iso").string(); }
    // A message with its %s filled with scorePath(), as the score file's failures name it.
    std::string withPath(std::string message) const;

private:
    std::filesystem::path root_;
    std::optional<std::filesystem::path> previous_;  // the working folder before a Working folder
};
