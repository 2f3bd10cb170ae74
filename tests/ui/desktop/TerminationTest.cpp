// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// SIGTERM, SIGINT and SIGHUP while the score file is being saved again and again: the save in
// progress ends, the file is whole, and the program ends through its event loop with exit code 0.
// And the game itself, started as a player starts it, ended so.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

#include "ChildProcess.h"
#include "Poll.h"
#include "RunFolder.h"
#include "ScoreFile.h"
#include "ScratchFolder.h"

TEST(Termination, ASignalDuringSavesLeavesAWholeFileAndACleanExit)
{
    const int kinds[] = {SIGTERM, SIGINT, SIGHUP};
    for (int round = 0; round < 12; ++round) {
        const int signal = kinds[round % 3];
        SCOPED_TRACE(testing::Message() << "round " << round << ", signal " << signal);
        const ScratchFolder folder{ScratchFolder::Bare{}};
        const std::string score = folder.path("data.iso").string();
        ScoreFile(score).saveBest({"1000000", "kept"});
        ChildProcess saver({{TAVLO_SAVER, score}, {}, ChildProcess::environmentWith({}), {}, {}});
        // Signalled after a different number of saves each round, while it saves.
        const int target = 1000000 - 5 * (round + 1);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (ScoreFile::toInteger(ScoreFile(score).read().lines.at(0)) > target &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
        ::kill(saver.pid(), signal);
        // Ended through its loop with 0, not by the signal itself (128 + the signal).
        EXPECT_EQ(saver.waitExit(std::chrono::seconds(30)), 0);
        const std::vector<std::string> lines = ScoreFile(score).read().lines;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_LE(ScoreFile::toInteger(lines[0]), target);
        EXPECT_EQ(lines[1], "kept");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.root()), {}), 1) << "no temporary file left";
    }
}

// On the widget tests' own platform, the offscreen one: the game builds and shows its window, and
// once it takes termination signals (it does so after the window is built) one closes it cleanly.
TEST(Termination, TheGameOnTheOffscreenPlatformRunsUntilASignalEndsIt)
{
    const RunFolder folder(TAVLO_ASSETS "/data");
    ChildProcess game({{TAVLO_PROGRAM, "--no-music", "--no-sound"},
                       folder.root(),
                       folder.environment("", "offscreen"),
                       folder.output(),
                       {}});
    Poll::until([&] { return game.handles(SIGTERM) || !game.running(); }, std::chrono::seconds(60));
    ASSERT_TRUE(game.running()) << "ended with exit code " << game.stop().value_or(-1) << ":\n"
                                << folder.read(folder.output());
    EXPECT_EQ(game.stop(SIGTERM), 0) << folder.read(folder.output());
}
