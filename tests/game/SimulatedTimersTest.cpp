// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The simulated timers: intervals, time order and the on/off rule.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "SimulatedTimers.h"

namespace {

// Logs each delivered tick as the clock time at delivery and a number, 1 for shuffle, 2 for deal,
// 3 for watch, so the order checks can compare plain numbers.
struct Log {
    SimulatedTimers timers;
    std::vector<std::pair<std::int64_t, int>> ticks;  // (time, timer number)
    Log()
    {
        timers.connect(TimerId::Shuffle, [this] { ticks.emplace_back(timers.now(), 1); });
        timers.connect(TimerId::Deal, [this] { ticks.emplace_back(timers.now(), 2); });
        timers.connect(TimerId::Watch, [this] { ticks.emplace_back(timers.now(), 3); });
    }
};

}  // namespace

TEST(SimulatedTimers, DeliversEachTimerAtItsIntervalInTimeOrder)
{
    Log log;
    // The timers are switched on in reverse order, so a correct log shows that ticks due together
    // follow shuffle, deal, watch and not the order of switching on.
    for (TimerId t : {TimerId::Watch, TimerId::Deal, TimerId::Shuffle})
        log.timers.setEnabled(t, true);
    log.timers.advanceBy(200);
    // Over 200 ms: 200 / 20 = 10 shuffle ticks, 200 / 100 = 2 deal ticks, 200 / 1 = 200 watch
    // ticks; ticks due exactly at 200 count, since a due time equal to the end is delivered.
    EXPECT_EQ(log.timers.ticks(TimerId::Shuffle), 10);
    EXPECT_EQ(log.timers.ticks(TimerId::Deal), 2);
    EXPECT_EQ(log.timers.ticks(TimerId::Watch), 200);
    EXPECT_EQ(log.timers.now(), 200);
    for (std::size_t i = 1; i < log.ticks.size(); ++i) {
        const auto& [before, a] = log.ticks[i - 1];
        const auto& [at, b] = log.ticks[i];
        // At a shared moment, such as 100, the numbers must rise: 1, 2, 3.
        ASSERT_TRUE(before < at || (before == at && a < b)) << "tick " << i;
    }
    EXPECT_EQ(log.ticks.back(), std::make_pair(std::int64_t{200}, 3));
}

TEST(SimulatedTimers, SwitchingOnARunningTimerKeepsItsPhaseAndAStoppedOneStartsAfresh)
{
    Log log;
    log.timers.setEnabled(TimerId::Shuffle, true);
    log.timers.advanceBy(15);
    // Switched on again at 15 while already on, so its due time stays at 20.
    log.timers.setEnabled(TimerId::Shuffle, true);
    log.timers.advanceBy(5);
    ASSERT_EQ(log.ticks.size(), 1u);
    EXPECT_EQ(log.ticks[0].first, 20) << "still on its first period";

    log.timers.advanceBy(10);
    log.timers.setEnabled(TimerId::Shuffle, false);
    // At 30 the pending tick was due at 40; off then on discards it and sets 30 + 20 = 50.
    log.timers.setEnabled(TimerId::Shuffle, true);
    EXPECT_EQ(log.timers.step(), TimerId::Shuffle);
    EXPECT_EQ(log.ticks.back().first, 50) << "a fresh period from 30";

    log.timers.setEnabled(TimerId::Shuffle, false);
    EXPECT_EQ(log.timers.step(), std::nullopt);
    log.timers.advanceBy(1000);
    EXPECT_EQ(log.ticks.size(), 2u);
}

TEST(SimulatedTimers, AHandlerThatThrowsStopsAtItsTickAndTheTimersGoOn)
{
    SimulatedTimers timers;
    int calls = 0;
    timers.connect(TimerId::Deal, [&] {
        if (++calls == 2)
            throw std::runtime_error("boom");
    });
    timers.setEnabled(TimerId::Deal, true);
    // Deal ticks come at 100 and 200; the second throws, so the clock stays at 200, but the due
    // time was already moved to 300 before the handler ran, so the next advance reaches the third
    // call.
    EXPECT_THROW(timers.advanceBy(1000), std::runtime_error);
    EXPECT_EQ(timers.now(), 200);
    EXPECT_TRUE(timers.enabled(TimerId::Deal));
    timers.advanceBy(100);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(timers.now(), 300);
}
