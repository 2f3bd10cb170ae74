// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Whole rounds from a clock reading to the victory, solved by search in the test.
#include <gtest/gtest.h>

#include "BoardSolver.h"
#include "RoundRig.h"
#include "RoundTestSeeds.h"
#include "ScratchFolder.h"

TEST(WholeRound, EveryDealtTargetCanBeWon)
{
    ScratchFolder folder;
    folder.writeScore("500");
    // One rig serves all rounds, so each shuffle starts from the tiles the previous round left.
    RoundRig rig(folder.scorePath());
    // Each round is shuffled from where the last one left the tiles, so the boards vary too.
    for (int round = 0; round < 400; ++round) {
        // Seeds step by 211 from 50000: 50000, 50211, 50422 and so on.
        const auto seed = static_cast<std::uint32_t>(50000 + 211 * round);
        rig.newGameAt(seed);
        rig.runUntilPlaying();
        const Arrangement board = arrangementOf(rig.round.board());
        const Arrangement target = targetOf(rig.round);
        ASSERT_TRUE(reachableByParity(board, target)) << "seed " << seed;
        // Only the first ten rounds run the full search, as a check that the parity test agrees
        // with an actual solution; the other 390 rely on the parity test alone.
        if (round < 10) {
            EXPECT_TRUE(BoardSolver::clicks(board, target).has_value()) << "seed " << seed;
        }
    }
}

TEST(WholeRound, ShuffleDealSolveAndWin)
{
    ScratchFolder folder;
    folder.writeScore("100\r\nTavlo\r\n");
    std::uint32_t seed = 61000;
    RoundRig rig(folder.scorePath());
    // Tries at most 100 seeds from 61000 for a round whose dealt target the parity test accepts.
    for (;; ++seed) {
        ASSERT_LT(seed, 61100u);
        rig.newGameAt(seed);
        rig.runUntilPlaying();
        if (reachableByParity(arrangementOf(rig.round.board()), targetOf(rig.round)))
            break;
    }
    const Arrangement board = arrangementOf(rig.round.board());
    const auto clicks = BoardSolver::clicks(board, targetOf(rig.round));
    ASSERT_TRUE(clicks.has_value());
    ASSERT_FALSE(clicks->empty());
    ASSERT_LE(clicks->size(), 31u) << "no 3x3 position needs more";

    // Clips played so far are skipped, so only the clicks and the victory are compared: one
    // ClipClick2 per click, then one ClipWin.
    const auto clipsBefore = rig.clips.played.size();
    rig.click(*clicks);
    const std::string count = std::to_string(clicks->size());
    EXPECT_TRUE(rig.round.victoryShown());
    EXPECT_EQ(rig.round.winningMovesText(), count);
    EXPECT_EQ(rig.round.state().MoveCount, int(clicks->size()));
    EXPECT_EQ(folder.readScore(), count + "\r\nTavlo\r\n");
    std::vector<int> expectedClips(clicks->size(), ClipClick2);
    expectedClips.push_back(ClipWin);
    EXPECT_EQ(std::vector<int>(rig.clips.played.begin() + long(clipsBefore), rig.clips.played.end()), expectedClips);
    for (TimerId t : {TimerId::Shuffle, TimerId::Deal, TimerId::Watch})
        EXPECT_FALSE(rig.timerOn(t));
    for (int cell = 1; cell <= 9; ++cell)
        EXPECT_TRUE(rig.round.state().SlotMatched[cell]);

    rig.round.showHelp();
    rig.newGameAt(seed + 7);  // the overlay's close button starts the next round
    EXPECT_FALSE(rig.round.victoryShown());
    // The new game reads the best back from the file, which now holds the winning count.
    EXPECT_EQ(rig.round.state().BestScore, int(clicks->size()));
}
