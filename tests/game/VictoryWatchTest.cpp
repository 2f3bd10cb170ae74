// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The watch: counters, the victory found at the first tick after the winning slide, the save of a
// new best, and a failed save finished by the next tick.
#include <gtest/gtest.h>

#include <filesystem>

#include "RoundRig.h"
#include "RoundTestSeeds.h"
#include "ScratchFolder.h"

namespace {

// Starts a winnable round and plays it up to the click that completes the target.
int playToTheWinningClick(RoundRig& rig, std::uint32_t seed)
{
    rig.newGameAt(seed);
    rig.runUntilPlaying();
    return rig.solveWithoutTheLastWatchTick();
}

const std::uint32_t Seed = winnableSeed(40000);

// The moves that win the round of Seed, played in a folder of its own.
int movesToWin()
{
    ScratchFolder folder;
    folder.writeScore("1000");
    RoundRig probe(folder.scorePath());
    return playToTheWinningClick(probe, Seed);
}

}  // namespace

TEST(VictoryWatch, AWinSavesOnlyABetterCountAndPlaysWinOnce)
{
    const int moves = movesToWin();
    ASSERT_GT(moves, 0);
    const std::string count = std::to_string(moves);

    struct Case {
        std::string file;
        bool saves;
        std::vector<std::string> lines;  // after the victory
    };
    const Case cases[] = {
        {"1000\nsecond\n\nlast", true, {count, "second", "", "last"}},
        {"  $3E8\r\n", true, {count}},
        {count + "\r\nkeep\n", false, {count, "keep"}},  // equal is no new best
        {"0", false, {"0"}},
        {"-5\r\n", false, {"-5"}},
        {"$FFFFFFFF", false, {"$FFFFFFFF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ScratchFolder folder;
        folder.writeScore(c.file);
        RoundRig rig(folder.scorePath());
        ASSERT_EQ(playToTheWinningClick(rig, Seed), moves);
        const std::int32_t best = rig.round.state().BestScore;
        EXPECT_FALSE(rig.round.victoryShown()) << "the click itself does not end the round";
        EXPECT_EQ(rig.clips.count(ClipWin), 0);

        rig.timers.advanceBy(1);
        EXPECT_TRUE(rig.round.victoryShown());
        EXPECT_EQ(rig.round.movesText(), count);
        EXPECT_EQ(rig.round.winningMovesText(), count);
        EXPECT_EQ(rig.round.bestText(), std::to_string(best)) << "the old best until the next game";
        EXPECT_EQ(rig.clips.count(ClipWin), 1);
        EXPECT_EQ(rig.clips.played.back(), ClipWin);
        EXPECT_FALSE(rig.timerOn(TimerId::Watch));
        EXPECT_TRUE(rig.round.state().Playing);
        std::string saved;
        for (const std::string& line : c.lines)
            saved += line + "\r\n";
        if (c.saves) {
            EXPECT_EQ(folder.readScore(), saved);
            EXPECT_EQ(rig.round.state().BestScore, moves);
        } else {
            EXPECT_EQ(folder.readScore(), c.file);
            EXPECT_EQ(rig.round.state().BestScore, best);
        }
        EXPECT_EQ(rig.round.scoreLines(), c.lines);

        rig.timers.advanceBy(10000);
        EXPECT_EQ(rig.clips.count(ClipWin), 1) << "a victory is reported once";
    }
}

TEST(VictoryWatch, AFailedSaveKeepsTheNewBestInMemoryAndTheNextTickFinishesTheVictory)
{
    ScratchFolder folder;
    const std::string former = "1000\r\nrest\r\n";
    folder.writeScore(former);
    RoundRig rig(folder.scorePath());
    const int moves = playToTheWinningClick(rig, Seed);
    ASSERT_GT(moves, 0);
    const std::filesystem::path away = folder.root() / "away";
    std::filesystem::rename(folder.dataFolder(), away);

    try {
        rig.timers.advanceBy(1);
        ADD_FAILURE() << "the save did not fail";
    } catch (const std::exception& e) {
        EXPECT_EQ(e.what(), "Cannot create file " + folder.scorePath());
    }
    EXPECT_TRUE(rig.round.victoryShown());
    EXPECT_EQ(rig.round.state().BestScore, moves);
    EXPECT_EQ(rig.round.scoreLines(), (std::vector<std::string>{std::to_string(moves), "rest"}));
    EXPECT_EQ(rig.clips.count(ClipWin), 0);
    EXPECT_TRUE(rig.timerOn(TimerId::Watch));
    EXPECT_EQ(rig.round.bestText(), "1000");

    rig.timers.advanceBy(1);
    EXPECT_EQ(rig.round.bestText(), std::to_string(moves));
    EXPECT_EQ(rig.clips.count(ClipWin), 1);
    EXPECT_FALSE(rig.timerOn(TimerId::Watch));
    EXPECT_FALSE(std::filesystem::exists(folder.dataFolder()));

    std::filesystem::rename(away, folder.dataFolder());
    EXPECT_EQ(folder.readScore(), former);
    rig.newGameAt(1);
    EXPECT_EQ(rig.round.state().BestScore, 1000) << "the next game reads the old best back";
}

TEST(VictoryWatch, NoVictoryBeforeTheNinthColourNorFromALeftoverMatch)
{
    ScratchFolder folder;
    folder.writeScore("500");
    RoundRig rig(folder.scorePath());
    rig.newGameAt(Seed);
    // Through the shuffle and the deal every watch tick shows the counters and finds no victory.
    while (!rig.round.state().Playing) {
        rig.timers.advanceBy(1);
        ASSERT_TRUE(rig.timerOn(TimerId::Watch));
        ASSERT_FALSE(rig.round.victoryShown());
        ASSERT_EQ(rig.round.bestText(), "500");
    }
    // Flags of dealt cells follow the board; white cells keep theirs.
    rig.timers.advanceBy(1);
    const Arrangement board = arrangementOf(rig.round.board());
    const Arrangement target = targetOf(rig.round);
    for (int cell = 1; cell <= 9; ++cell)
        EXPECT_EQ(rig.round.state().SlotMatched[cell], board[cell] == target[cell]) << "cell " << cell;

    rig.newGameAt(Seed + 1);
    EXPECT_EQ(rig.round.state().SlotMatched, (std::array<bool, 10>{}));
}

// Copy A of the game read 1000 at its new game; meanwhile copy B, or a hand, changed the file.
// A's victory saves only over a worse record, and otherwise takes the file's record as its own.
TEST(VictoryWatch, AVictoryNeverMakesTheRecordInTheFileWorse)
{
    const int moves = movesToWin();
    ASSERT_GT(moves, 1);
    const std::string count = std::to_string(moves);
    struct Case {
        const char* what;
        std::string fileMeanwhile;
        std::string fileAfter;
        std::string best;  // BestScore and the best score shown afterwards
        std::vector<std::string> lines;
    };
    const std::string better = std::to_string(moves - 1);
    const Case cases[] = {
        {"a better record", better + "\r\nB's line\r\n", better + "\r\nB's line\r\n", better, {better, "B's line"}},
        {"an equal record", count + "\r\n", count + "\r\n", count, {count}},
        {"a worse record", "999\r\nB's line\r\n", count + "\r\nB's line\r\n", "1000", {count, "B's line"}},
        {"an invalid line 1", "abc\r\nB's line\r\n", count + "\r\nA's line\r\n", "1000", {count, "A's line"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        folder.writeScore("1000\r\nA's line\r\n");
        RoundRig a(folder.scorePath());
        ASSERT_EQ(playToTheWinningClick(a, Seed), moves);
        folder.writeScore(c.fileMeanwhile);
        a.timers.advanceBy(1);
        ASSERT_TRUE(a.round.victoryShown());
        EXPECT_EQ(folder.readScore(), c.fileAfter);
        EXPECT_EQ(a.round.scoreLines(), c.lines);
        const bool written = c.fileAfter != c.fileMeanwhile;
        EXPECT_EQ(a.round.state().BestScore, written ? moves : std::stoi(c.best));
        EXPECT_EQ(a.round.bestText(), c.best) << "the old best after a save, the file's record otherwise";
        EXPECT_EQ(a.clips.count(ClipWin), 1);
        EXPECT_FALSE(a.timerOn(TimerId::Watch));
    }

    // The two copies of the game: B wins first with the same count; A's equal count saves nothing.
    ScratchFolder folder;
    folder.writeScore("1000\r\n");
    RoundRig a(folder.scorePath()), b(folder.scorePath());
    ASSERT_EQ(playToTheWinningClick(a, Seed), moves);
    ASSERT_EQ(playToTheWinningClick(b, Seed), moves);
    b.timers.advanceBy(1);
    EXPECT_EQ(folder.readScore(), count + "\r\n");
    folder.writeScore(better + "\r\n");  // and a hand makes it better still
    a.timers.advanceBy(1);
    EXPECT_EQ(folder.readScore(), better + "\r\n");
    EXPECT_EQ(a.round.state().BestScore, moves - 1);
    EXPECT_EQ(a.round.bestText(), better);
}
