// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The shuffle's 150 ticks and the deal's cascade, checked tick by tick against the draws of the
// round's own generator.
#include <gtest/gtest.h>

#include <algorithm>

#include "RoundRig.h"
#include "RoundTestSeeds.h"
#include "StoredLines.h"

TEST(Shuffle, RunsExactly150TicksFromTheSeedThenHandsOverToTheDeal)
{
    const StoredLines score({"500"});
    RoundRig rig(score);
    const std::uint32_t seed = 45296789;  // 12:34:56.789
    rig.newGameAt(seed);
    RandomSource draws;
    draws.reseed(seed);
    Arrangement expected = homeArrangement();
    for (int tick = 1; tick <= 150; ++tick) {
        rig.timers.advanceBy(20);
        expected = swept(expected, draws, 1);
        ASSERT_EQ(arrangementOf(rig.round.board()), expected) << "tick " << tick;
        ASSERT_EQ(rig.round.state().ShuffleDirection, std::nullopt);
        if (tick < 150) {
            ASSERT_EQ(rig.round.state().ShuffleTicks, tick);
            ASSERT_TRUE(rig.timerOn(TimerId::Shuffle));
            ASSERT_FALSE(rig.timerOn(TimerId::Deal));
            ASSERT_EQ(rig.round.state().DealSlot, std::nullopt);
        }
    }
    EXPECT_FALSE(rig.timerOn(TimerId::Shuffle));
    EXPECT_TRUE(rig.timerOn(TimerId::Deal));
    EXPECT_EQ(rig.round.state().DealSlot, 1);
    EXPECT_EQ(rig.round.state().ShuffleTicks, 0);
    EXPECT_EQ(rig.round.state().MoveCount, 0);
    EXPECT_FALSE(rig.round.state().Playing);
    EXPECT_EQ(rig.clips.played, std::vector<int>{ClipClick}) << "the shuffle is silent";
    EXPECT_EQ(rig.timers.ticks(TimerId::Shuffle), 150);
    EXPECT_EQ(rig.timers.now(), 3000);

    rig.timers.advanceBy(99);
    EXPECT_EQ(rig.timers.ticks(TimerId::Shuffle), 150);
    EXPECT_EQ(rig.round.state().DealSlot, 1) << "the deal waits for the deal timer's first period";
    for (int cell = 1; cell <= 9; ++cell)
        EXPECT_EQ(rig.round.previewFill(cell), BlankColour);
}

namespace {

// The dealt cells 1..cell-1 of `target` completed with `colour` in `cell` and the free colours
// after it in every order: how many of those targets slides can reach from `board`.
int winnableCompletions(const Arrangement& board, Arrangement target, int cell, int colour)
{
    std::vector<int> rest;
    for (int c = 1; c <= 9; ++c)
        if (c != colour && std::find(target.begin() + 1, target.begin() + cell, c) == target.begin() + cell)
            rest.push_back(c);
    target[std::size_t(cell)] = colour;
    int winnable = 0;
    do {
        std::copy(rest.begin(), rest.end(), target.begin() + cell + 1);
        winnable += reachableByParity(board, target) ? 1 : 0;
    } while (std::next_permutation(rest.begin(), rest.end()));
    return winnable;
}

// What a deal did, seen tick by tick.
struct SeenDeal {
    bool cascade = false;  // two or more cells dealt in one tick
    bool miss = false;     // a tick ended on a colour dealt already
    int refusals = 0;      // a tick ended on a free colour that the cell did not take
};

// Runs the deal of the round of `seed` tick by tick beside the draws of a generator seeded alike,
// and checks each tick against what a deal must do: cells take the colours drawn (draw / 2 + 1 of a
// draw in [0, 18)), in cell order, each colour once, cascading while the draws give colours taken;
// a tick ends on the first draw not taken. A taken colour leaves at least half as many winnable
// targets as the best free colour would have, so the target can always be won; a free colour is
// refused only when another would leave more.
SeenDeal watchDeal(std::uint32_t seed)
{
    const StoredLines score({"500"});
    RoundRig rig(score);
    rig.newGameAt(seed);
    rig.timers.advanceBy(3000);
    EXPECT_EQ(rig.round.state().DealSlot, 1);
    RandomSource draws;
    draws.reseed(seed);
    const Arrangement board = swept(homeArrangement(), draws, 150);
    EXPECT_EQ(arrangementOf(rig.round.board()), board);

    SeenDeal seen;
    Arrangement target{};
    int cell = 1;
    std::array<int, 10> winnable{};  // for each free colour in the waiting cell
    int most = 0;
    const auto dealt = [&](int colour) {
        return std::find(target.begin() + 1, target.begin() + cell, colour) != target.begin() + cell;
    };
    const auto weigh = [&] {
        for (int c = 1; c <= 9; ++c)
            winnable[std::size_t(c)] = dealt(c) ? 0 : winnableCompletions(board, target, cell, c);
        most = *std::max_element(winnable.begin() + 1, winnable.end());
    };
    weigh();
    for (int tick = 1; cell <= 9; ++tick) {
        if (tick == 1000) {
            ADD_FAILURE() << "the deal never ended";
            break;
        }
        rig.timers.advanceBy(100);
        const Arrangement shown = targetOf(rig.round);
        const int before = cell;
        while (cell <= 9 && shown[std::size_t(cell)] != 0) {
            const int colour = int(draws.draw(18) / 2) + 1;
            EXPECT_EQ(shown[std::size_t(cell)], colour) << "tick " << tick << ", cell " << cell;
            EXPECT_FALSE(dealt(colour)) << "a colour dealt twice, cell " << cell;
            EXPECT_GT(winnable[std::size_t(colour)], 0) << "a target spoilt, cell " << cell;
            EXPECT_GE(2 * winnable[std::size_t(colour)], most) << "a colour far worse than the best, cell " << cell;
            target[std::size_t(cell++)] = colour;
            weigh();
        }
        seen.cascade = seen.cascade || cell - before >= 2;
        for (int k = cell; k <= 9; ++k)
            EXPECT_EQ(shown[std::size_t(k)], 0) << "tick " << tick << ": cell " << k << " before cell " << cell;
        for (int c = 1; c <= 9; ++c)
            EXPECT_EQ(rig.round.state().ColourFree[std::size_t(c)], !dealt(c)) << "tick " << tick << ", colour " << c;
        EXPECT_EQ(rig.round.state().DealSlot, cell > 9 ? std::nullopt : std::optional<int>(cell)) << "tick " << tick;
        EXPECT_EQ(rig.round.state().Playing, cell > 9) << "tick " << tick;
        EXPECT_EQ(rig.timerOn(TimerId::Deal), cell <= 9) << "tick " << tick;
        if (cell <= 9) {
            const int colour = int(draws.draw(18) / 2) + 1;
            if (dealt(colour)) {
                seen.miss = true;
            } else {
                ++seen.refusals;
                EXPECT_LT(winnable[std::size_t(colour)], most) << "the best colour refused, cell " << cell;
            }
        }
    }
    EXPECT_TRUE(reachableByParity(board, target));
    EXPECT_EQ(rig.clips.played, std::vector<int>{ClipClick}) << "the deal is silent";
    const auto ticks = rig.timers.ticks(TimerId::Deal);
    rig.timers.advanceBy(1000);
    EXPECT_EQ(rig.timers.ticks(TimerId::Deal), ticks) << "the deal timer stays off once dealt";
    return seen;
}

}  // namespace

TEST(Deal, ColoursCellsInOrderCascadingUntilADrawHitsATakenColour)
{
    bool sawCascade = false, sawMiss = false, sawRefusal = false;
    for (std::uint32_t seed = 1000; seed < 1010; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const SeenDeal seen = watchDeal(seed);
        sawCascade = sawCascade || seen.cascade;
        sawMiss = sawMiss || seen.miss;
        sawRefusal = sawRefusal || seen.refusals > 0;
    }
    EXPECT_TRUE(sawCascade) << "no seed dealt two cells in one tick";
    EXPECT_TRUE(sawMiss) << "no seed drew a taken colour";
    EXPECT_TRUE(sawRefusal) << "no seed drew a colour that would spoil the target";
}

namespace {

// Deals of many rounds, each shuffled from where the last one left the tiles; the watch is not
// wired, since only the targets count here.
std::vector<Arrangement> dealtTargets(int rounds)
{
    const StoredLines score({"500"});
    RoundRig rig(score);
    rig.timers.connect(TimerId::Watch, {});
    std::vector<Arrangement> targets;
    for (int round = 0; round < rounds; ++round) {
        rig.newGameAt(static_cast<std::uint32_t>(round) * 9973u % 86400000u);
        rig.runUntilPlaying();
        targets.push_back(targetOf(rig.round));
        EXPECT_TRUE(reachableByParity(arrangementOf(rig.round.board()), targets.back())) << "round " << round;
    }
    return targets;
}

// Pearson's statistic of counts against equal chances.
double chiSquare(const std::vector<int>& counts)
{
    double total = 0;
    for (int c : counts)
        total += c;
    const double expected = total / static_cast<double>(counts.size());
    double sum = 0;
    for (int c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

}  // namespace

// Every winnable target equally likely shows where the last cells choose: black falls in each
// cell alike (a deal that took black at cell 7 on every hit would put it there twice as often as
// in cells 8 and 9), and of the last two colours, either order comes as often. The seeds are
// fixed, so the figures are the same every run; the bounds are far beyond chance (p < 0.001).
TEST(Deal, EveryWinnableTargetIsEquallyLikelyWhereTheLastCellsChoose)
{
    const std::vector<Arrangement> targets = dealtTargets(9000);
    std::vector<int> blackCell(9), blackLate(3), lastOrder(2);
    for (const Arrangement& t : targets) {
        int black = 1;
        while (t[black] != HoleTile)
            ++black;
        ++blackCell[black - 1];
        if (black >= 7)
            ++blackLate[black - 7];
        else
            ++lastOrder[t[8] < t[9] ? 0 : 1];
    }
    EXPECT_LT(chiSquare(blackCell), 26.1) << testing::PrintToString(blackCell);
    EXPECT_LT(chiSquare(blackLate), 13.8) << testing::PrintToString(blackLate);
    EXPECT_LT(chiSquare(lastOrder), 10.8) << testing::PrintToString(lastOrder);
}

// What every deal must achieve, over many rounds: its first tick colours cell 1, and it ends with
// each colour in one cell, a target the board can reach, play open and its timer off. (The colour
// each tick takes is followed draw by draw in watchDeal.)
TEST(Deal, EveryDealStartsAtCellOneAndEndsWithEachColourOnceInAWinnableTarget)
{
    const StoredLines score({"500"});
    RoundRig rig(score);
    for (std::uint32_t seed = 2000; seed < 2100; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        rig.newGameAt(seed);
        rig.timers.advanceBy(3000 + DealInterval);
        EXPECT_NE(rig.round.previewFill(1), BlankColour) << "the first tick colours cell 1";
        rig.runUntilPlaying();
        const Arrangement target = targetOf(rig.round);
        EXPECT_TRUE(std::is_permutation(target.begin() + 1, target.end(), homeArrangement().begin() + 1));
        EXPECT_TRUE(reachableByParity(arrangementOf(rig.round.board()), target));
        EXPECT_EQ(rig.round.state().DealSlot, std::nullopt);
        EXPECT_FALSE(rig.timerOn(TimerId::Deal));
        for (int c = 1; c <= 9; ++c)
            EXPECT_FALSE(rig.round.state().ColourFree[std::size_t(c)]) << "colour " << c;
    }
}
