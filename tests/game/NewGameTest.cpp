// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The new game in every state of the round, and the new game that fails on the score file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "FailureOf.h"
#include "RoundRig.h"
#include "RoundTestSeeds.h"
#include "ScoreFile.h"
#include "ScratchFolder.h"

namespace {

// The states a new game can interrupt, each reached from a fresh rig with a readable score file.
struct State {
    // Shown in the scoped trace.
    const char* name;
    std::function<void(RoundRig&)> reach;
};

// Computed once, so the "won" state and its twin play the same round.
const std::uint32_t WinnableSeed = winnableSeed(5000);

const State states[] = {
    {"not started", [](RoundRig&) {}},
    {"shuffling",
     [](RoundRig& rig) {
         rig.newGameAt(777);
         // 1010 ms is mid-shuffle: as the shuffle test below shows, 50 of the 150 sweeps have run
         // by then.
         rig.timers.advanceBy(1010);
     }},
    {"dealing",
     [](RoundRig& rig) {
         rig.newGameAt(777);
         // Past the shuffle's last sweep at 2990 ms, so the preview is being dealt.
         rig.timers.advanceBy(3100);
     }},
    {"in play",
     [](RoundRig& rig) {
         rig.newGameAt(777);
         rig.runUntilPlaying();
         const Arrangement a = arrangementOf(rig.round.board());
         int hole = 1;
         while (a[hole] != HoleTile)
             ++hole;
         // Picks the hole's right neighbour unless the hole is in the third column, then its left
         // one. A hole at 5 gives 6, a hole at 9 gives 8.
         const int beside = hole % 3 != 0 ? hole + 1 : hole - 1;
         // Three clicks slide the tile in, back and in again, so play holds three moves and the
         // hole has moved.
         rig.click({a[beside], a[beside], a[beside]});
     }},
    {"won",
     [](RoundRig& rig) {
         rig.newGameAt(WinnableSeed);
         rig.runUntilPlaying();
         // If it reports a positive result, 1 ms more lets the watch timer tick, as in the
         // player-move tests.
         if (rig.solveWithoutTheLastWatchTick() > 0)
             rig.timers.advanceBy(1);
     }},
};

}  // namespace

TEST(NewGame, AFailedReadStopsAtItsStepAndTheRoundGoesOnAsIfNothingHappened)
{
    struct Failure {
        const char* what;
        std::function<void(ScratchFolder&)> spoil;
        // Holds at most one %s, which `withPath` fills.
        std::string message;  // %s: the score file's path
        // Whether the expected score lines are `lines`, read before the read failed, or stay as
        // they were before the new game.
        bool linesFromFile;
        std::vector<std::string> lines;
    };
    const Failure failures[] = {
        {"missing file",
         [](ScratchFolder& f) { std::filesystem::remove(f.scorePath()); },
         "Cannot open file %s",
         false,
         {}},
        {"a folder",
         [](ScratchFolder& f) {
             std::filesystem::remove(f.scorePath());
             std::filesystem::create_directory(f.scorePath());
         },
         "Cannot open file %s",
         false,
         {}},
        {"empty file", [](ScratchFolder& f) { f.writeScore(""); }, "List index out of bounds (0)", true, {}},
        {"NUL first",
         [](ScratchFolder& f) {
             // The length keeps the leading NUL; built from the literal alone, the string would
             // stop at it.
             f.writeScore(std::string("\0"
                                      "12\r\n",
                                      5));
         },
         "List index out of bounds (0)",
         true,
         {}},
        {"not an integer",
         [](ScratchFolder& f) { f.writeScore("abc\r\nmore"); },
         "'abc' is not a valid integer value",
         true,
         {"abc", "more"}},
        {"beyond the size limit",
         [](ScratchFolder& f) {
             f.writeScore("77\r\nmore\r\n");
             // Pads the two lines with zero bytes up to 1 GiB.
             std::filesystem::resize_file(f.scorePath(), 1 << 30);
         },
         "Unable to insert a line",
         true,
         {"77", "more"}},
        {"a long line, not an integer",
         [](ScratchFolder& f) { f.writeScore(std::string(500000, 'x') + "\r\n"); },
         "'" + std::string(ScoreFile::QuotedLineLimit, 'x') + "...' is not a valid integer value",
         true,
         {std::string(500000, 'x')}},
    };
    // Every failure is tried in every state, each in a fresh folder with a rig and its twin.
    for (const State& state : states) {
        for (const Failure& failure : failures) {
            SCOPED_TRACE(testing::Message() << state.name << ", " << failure.what);
            ScratchFolder folder;
            const std::string file = "77\r\nsecond\r\n";
            // The twin lives the same round without the failed new game; each starts from the
            // same file, which a victory may have rewritten.
            RoundRig rig(folder.scorePath()), twin(folder.scorePath());
            folder.writeScore(file);
            state.reach(rig);
            folder.writeScore(file);
            state.reach(twin);
            // Both rigs show the help, so a failed new game must still close it. The twin keeps it
            // open, so its snapshot is corrected below.
            rig.round.showHelp();
            twin.round.showHelp();
            const std::vector<std::string> linesBefore = rig.round.scoreLines();
            const auto clicksBefore = rig.clips.count(ClipClick);

            failure.spoil(folder);
            // The failed start still plays exactly one click, and it is the last clip played.
            EXPECT_EQ(failureOf([&] { rig.newGameAt(99999); }), folder.withPath(failure.message));
            EXPECT_EQ(rig.clips.count(ClipClick), clicksBefore + 1);
            EXPECT_EQ(rig.clips.played.back(), ClipClick);
            EXPECT_FALSE(rig.round.helpShown());
            // A file that cannot be opened leaves the lines as they were. The other failures keep
            // what was read before the read stopped.
            EXPECT_EQ(rig.round.scoreLines(), failure.linesFromFile ? failure.lines : linesBefore);

            RoundRig::Snapshot expected = twin.snapshot();
            expected.help = false;
            EXPECT_EQ(rig.snapshot(), expected);
            // Five seconds on, the rig still matches the twin, so the failure left every timer and
            // counter as the twin has them.
            rig.timers.advanceBy(5000);
            twin.timers.advanceBy(5000);
            expected = twin.snapshot();
            expected.help = false;
            EXPECT_EQ(rig.snapshot(), expected) << "5 s later";
        }
    }
}

TEST(NewGame, AfterAFailedStartTheBoardStaysHomeUntilANewGameSucceeds)
{
    ScratchFolder folder;
    RoundRig rig(folder.scorePath());
    // The folder has no score file yet, so the very first start fails to open it.
    EXPECT_EQ(failureOf([&] { rig.newGameAt(1); }), "Cannot open file " + folder.scorePath());
    // Ten seconds on, nothing has started: no tile moved, both labels read 0, the preview is
    // blank, no timer runs and clicks do nothing.
    rig.timers.advanceBy(10000);
    EXPECT_EQ(arrangementOf(rig.round.board()), homeArrangement());
    EXPECT_EQ(rig.round.movesText(), "0");
    EXPECT_EQ(rig.round.bestText(), "0");
    for (int cell = 1; cell <= 9; ++cell)
        EXPECT_EQ(rig.round.previewFill(cell), BlankColour);
    for (TimerId t : {TimerId::Shuffle, TimerId::Deal, TimerId::Watch})
        EXPECT_FALSE(rig.timerOn(t));
    rig.round.clickTile(8);
    EXPECT_EQ(arrangementOf(rig.round.board()), homeArrangement());

    // Once the file exists, the same rig starts normally.
    folder.writeScore("12");
    rig.newGameAt(31337);
    // After 20 ms exactly one sweep has run, on a generator seeded with 31337 and starting from
    // home.
    rig.timers.advanceBy(20);
    RandomSource draws;
    draws.reseed(31337);
    EXPECT_EQ(arrangementOf(rig.round.board()), swept(homeArrangement(), draws, 1)) << "the shuffle starts from home";
    EXPECT_EQ(rig.round.bestText(), "12");
}

TEST(NewGame, DuringTheShuffleRestartsThe150TicksWithoutShiftingTheShuffleTimer)
{
    ScratchFolder folder;
    folder.writeScore("500\r\n");
    RoundRig rig(folder.scorePath());
    rig.newGameAt(2024);
    rig.timers.advanceBy(1010);  // 50 ticks done, the 51st due at 1020
    RandomSource first;
    first.reseed(2024);
    // The first round's 50 sweeps, rebuilt from its seed.
    Arrangement expected = swept(homeArrangement(), first, 50);
    ASSERT_EQ(arrangementOf(rig.round.board()), expected);

    // Restarts the count but not the timer.
    rig.newGameAt(4048);
    EXPECT_EQ(rig.round.state().ShuffleTicks, 0);
    RandomSource second;
    second.reseed(4048);
    for (int tick = 1; tick <= 150; ++tick) {
        // The next tick stays at 1020 ms, 10 ms after the new game, then one comes every 20 ms.
        rig.timers.advanceBy(tick == 1 ? 10 : 20);
        expected = swept(expected, second, 1);
        ASSERT_EQ(arrangementOf(rig.round.board()), expected) << "tick " << tick << " after the new game";
    }
    // 1010 + 10 + 149 × 20 = 4000.
    EXPECT_EQ(rig.timers.now(), 4000) << "the period kept its phase";
    // 50 ticks from the first seed plus 150 from the second.
    EXPECT_EQ(rig.timers.ticks(TimerId::Shuffle), 200);
    EXPECT_FALSE(rig.timerOn(TimerId::Shuffle));
    EXPECT_EQ(rig.round.state().DealSlot, 1);
}

TEST(NewGame, DuringTheDealBlanksThePreviewAndTheDealTimerTicksIdleUntilTheNextShuffleEnds)
{
    ScratchFolder folder;
    folder.writeScore("500\r\n");
    RoundRig rig(folder.scorePath());
    // The search starts at 600 and takes the first seed found.
    std::uint32_t seed = 600;
    // A seed whose deal is still going after its first tick.
    while (dealtRoundAt(seed).dealTicks < 2)
        ++seed;
    rig.newGameAt(seed);
    // At 3150 ms the deal has passed its first cell.
    rig.timers.advanceBy(3150);
    ASSERT_TRUE(rig.round.state().DealSlot.has_value());
    ASSERT_GE(*rig.round.state().DealSlot, 2);
    const Arrangement scrambled = arrangementOf(rig.round.board());

    // Blanks the preview, frees every colour and clears the deal slot, yet leaves the deal timer
    // on.
    rig.newGameAt(8000);
    for (int cell = 1; cell <= 9; ++cell) {
        EXPECT_EQ(rig.round.previewFill(cell), BlankColour);
        EXPECT_TRUE(rig.round.state().ColourFree[cell]);
    }
    EXPECT_EQ(rig.round.state().DealSlot, std::nullopt);
    EXPECT_TRUE(rig.timerOn(TimerId::Deal));
    EXPECT_EQ(arrangementOf(rig.round.board()), scrambled) << "a new game moves no tile";

    // The shuffle runs 3150..6150; the deal timer goes on ticking at 3200, 3300, ... without drawing,
    // so the board and then the deal follow the generator from the new seed alone.
    const Arrangement shuffled = shuffledFrom(scrambled, 8000);
    rig.timers.advanceBy(3000);
    EXPECT_EQ(arrangementOf(rig.round.board()), shuffled);
    EXPECT_EQ(rig.round.state().DealSlot, 1);
    for (int cell = 1; cell <= 9; ++cell)
        EXPECT_EQ(rig.round.previewFill(cell), BlankColour);
    // The deal timer keeps its 100 ms beat, so the first draw comes at 6200 ms and not 6150 ms.
    rig.timers.advanceBy(49);
    EXPECT_EQ(rig.round.state().DealSlot, 1) << "no deal before the deal timer's tick at 6200";
    rig.timers.advanceBy(1);
    EXPECT_NE(rig.round.state().DealSlot, std::optional<int>(1));
    rig.runUntilPlaying();
    Arrangement colours = targetOf(rig.round);
    // Sorted, the dealt colours are 1..9 each once, the same as home slot by slot.
    std::sort(colours.begin() + 1, colours.end());
    EXPECT_EQ(colours, homeArrangement()) << "each colour dealt once";
    EXPECT_TRUE(reachableByParity(shuffled, targetOf(rig.round))) << "the new deal is winnable from the new board";
}

TEST(NewGame, InPlayOrAfterAVictoryStartsAFreshShuffleFromWhereTheTilesStand)
{
    // States 3 and 4 are "in play" and "won", both reached with moves made.
    for (const State& state : {states[3], states[4]}) {
        SCOPED_TRACE(state.name);
        ScratchFolder folder;
        folder.writeScore("500\r\n");
        RoundRig rig(folder.scorePath());
        state.reach(rig);
        ASSERT_TRUE(rig.round.state().Playing);
        ASSERT_GT(rig.round.state().MoveCount, 0);
        const bool won = std::string(state.name) == "won";
        ASSERT_EQ(rig.round.victoryShown(), won);
        // A victory stops the watch timer, and the new game restarts it.
        ASSERT_EQ(rig.timerOn(TimerId::Watch), !won);
        const Arrangement before = arrangementOf(rig.round.board());
        const std::string winningCount = rig.round.winningMovesText();

        rig.newGameAt(2222);
        EXPECT_EQ(rig.round.state().MoveCount, 0);
        EXPECT_FALSE(rig.round.state().Playing);
        EXPECT_FALSE(rig.round.victoryShown());
        EXPECT_TRUE(rig.timerOn(TimerId::Watch));
        EXPECT_TRUE(rig.timerOn(TimerId::Shuffle));
        EXPECT_EQ(rig.round.state().SlotMatched, (std::array<bool, 10>{}));
        EXPECT_EQ(arrangementOf(rig.round.board()), before);
        // Never the hole tile itself. The board must not change, as play has stopped.
        rig.round.clickTile(before[5] == 9 ? before[2] : before[5]);
        EXPECT_EQ(arrangementOf(rig.round.board()), before) << "clicks are ignored again";

        rig.timers.advanceBy(1);
        EXPECT_EQ(rig.round.movesText(), "0");
        // After a win, the best is the winning count, which the round wrote back to the file.
        EXPECT_EQ(rig.round.bestText(), won ? winningCount : "500") << "the best read back";
        rig.runUntilPlaying();
        // The new shuffle starts from the last board, not from home.
        EXPECT_EQ(arrangementOf(rig.round.board()), shuffledFrom(before, 2222));
    }
}

TEST(HelpOverlay, ShowsWithItsClickAndClosesAfterItsClickWhileTheRoundGoesOn)
{
    ScratchFolder folder;
    folder.writeScore("500\r\n");
    RoundRig rig(folder.scorePath()), twin(folder.scorePath());
    rig.newGameAt(4242);
    twin.newGameAt(4242);
    rig.timers.advanceBy(500);
    twin.timers.advanceBy(500);
    rig.round.showHelp();
    EXPECT_TRUE(rig.round.helpShown());
    // One click for the new game and one for the help. The twin never shows the help, so the rest
    // of its snapshot must match.
    EXPECT_EQ(rig.clips.played, (std::vector<int>{ClipClick, ClipClick}));
    rig.timers.advanceBy(4000);
    twin.timers.advanceBy(4000);
    RoundRig::Snapshot expected = twin.snapshot();
    expected.help = true;
    EXPECT_EQ(rig.snapshot(), expected) << "the shuffle and deal go on under the help";
    // Closing plays a third click.
    rig.round.closeHelp();
    EXPECT_FALSE(rig.round.helpShown());
    EXPECT_EQ(rig.clips.played, (std::vector<int>{ClipClick, ClipClick, ClipClick}));

    rig.round.showHelp();
    rig.newGameAt(1);
    // A new game closes the help.
    EXPECT_FALSE(rig.round.helpShown()) << "a new game closes the help";
}
