// The shuffle's 150 ticks and the deal's cascade, checked tick by tick against the model generator.
#include <gtest/gtest.h>

#include "ModelDeal.h"
#include "RoundRig.h"
#include "RoundTestSeeds.h"
#include "StoredLines.h"

TEST(Shuffle, RunsExactly150TicksFromTheSeedThenHandsOverToTheDeal)
{
    const StoredLines score({"500"});
    RoundRig rig(score);
    const std::uint32_t seed = 45296789;  // 12:34:56.789
    rig.newGameAt(seed);
    ModelLcg draws{seed};
    Arrangement model = homeArrangement();
    for (int tick = 1; tick <= 150; ++tick) {
        rig.timers.advanceBy(20);
        modelSweep(model, draws.next(4));
        ASSERT_EQ(arrangementOf(rig.round.board()), model) << "tick " << tick;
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
    EXPECT_EQ(rig.round.state().DealSlot, 1) << "the deal waits for Timer2's first period";
    for (int cell = 1; cell <= 9; ++cell)
        EXPECT_EQ(rig.round.previewFill(cell), BlankColour);
}

TEST(Deal, ColoursCellsInOrderCascadingUntilADrawHitsATakenColour)
{
    bool sawCascade = false, sawMiss = false, sawRefusal = false;
    for (std::uint32_t seed = 1000; seed < 1010; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const StoredLines score({"500"});
        RoundRig rig(score);
        rig.newGameAt(seed);
        rig.timers.advanceBy(3000);
        ASSERT_EQ(rig.round.state().DealSlot, 1);

        ModelLcg draws{seed};
        for (int tick = 0; tick < 150; ++tick)
            draws.next(4);
        ModelDeal deal(arrangementOf(rig.round.board()));
        for (int tick = 1; !deal.done(); ++tick) {
            ASSERT_LT(tick, 1000);
            rig.timers.advanceBy(100);
            const int before = deal.cell();
            while (!deal.done() && deal.offer(draws.next(18))) {
            }
            sawCascade = sawCascade || deal.cell() - before >= 2;
            sawMiss = sawMiss || deal.cell() == before;
            for (int k = 1; k <= 9; ++k) {
                ASSERT_EQ(rig.round.previewFill(k), k < deal.cell() ? TileColour[deal.target()[k]] : BlankColour)
                    << "cell " << k;
                ASSERT_EQ(rig.round.state().ColourFree[k], deal.free(k)) << "colour " << k;
            }
            ASSERT_EQ(rig.round.state().DealSlot, deal.done() ? std::nullopt : std::optional<int>(deal.cell()));
            ASSERT_EQ(rig.round.state().Playing, deal.done());
            ASSERT_EQ(rig.timerOn(TimerId::Deal), !deal.done());
        }
        sawRefusal = sawRefusal || deal.refusals() > 0;
        EXPECT_EQ(targetOf(rig.round), deal.target());
        EXPECT_EQ(rig.clips.played, std::vector<int>{ClipClick}) << "the deal is silent";
        const auto ticks = rig.timers.ticks(TimerId::Deal);
        rig.timers.advanceBy(1000);
        EXPECT_EQ(rig.timers.ticks(TimerId::Deal), ticks) << "Timer2 stays off once dealt";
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
        rig.timers.advanceBy(3000);
        while (!rig.round.state().Playing)
            rig.timers.advanceBy(100);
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

TEST(Deal, ADealThatMeetsNoSpoilingColourIsTickForTickTheDealOfOld)
{
    int compared = 0;
    for (std::uint32_t seed = 2000; compared < 5; ++seed) {
        ASSERT_LT(seed, 2100u);
        if (modelRound(homeArrangement(), seed).refusals > 0)
            continue;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ++compared;
        const StoredLines score({"500"});
        RoundRig rig(score);
        rig.newGameAt(seed);
        rig.timers.advanceBy(3000);
        ModelLcg draws{seed};
        for (int tick = 0; tick < 150; ++tick)
            draws.next(4);
        // The old deal: a draw in [0, 9), every free colour taken.
        Arrangement target{};
        bool free[10] = {false, true, true, true, true, true, true, true, true, true};
        for (int cell = 1, tick = 1; cell <= 9; ++tick) {
            ASSERT_LT(tick, 1000);
            rig.timers.advanceBy(100);
            while (cell <= 9) {
                const int colour = static_cast<int>(draws.next(9)) + 1;
                if (!free[colour])
                    break;
                free[colour] = false;
                target[cell++] = colour;
            }
            for (int k = 1; k <= 9; ++k)
                ASSERT_EQ(rig.round.previewFill(k), k < cell ? TileColour[target[k]] : BlankColour)
                    << "tick " << tick << ", cell " << k;
            ASSERT_EQ(rig.round.state().Playing, cell > 9) << "tick " << tick;
        }
    }
}
