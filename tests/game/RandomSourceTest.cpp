// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The round's generator against values worked out from its definition.
#include <gtest/gtest.h>
#include <vector>

#include "RandomSource.h"

TEST(RandomSource, StepsTheSeedModulo2To32)
{
    RandomSource random;
    EXPECT_EQ(random.draw(9), 0u) << "seed 0 steps to 1, and 1 * 9 >> 32 is 0";
    EXPECT_EQ(random.seed(), 1u);
    random.reseed(0xFFFFFFFFu);
    random.draw(4);
    EXPECT_EQ(random.seed(), 4160191484u) << "2^32 - 134775813 + 1";
    random.reseed(0xFFFFFFFFu);
    EXPECT_EQ(random.draw(9), 8u) << "4160191484 * 9 >> 32";
}

// Worked out by hand from seed * 134775813 + 1 (mod 2^32) and the upper half of seed * n: a few
// steps from seeds at both ends of the range and in a day, in small and large ranges.
TEST(RandomSource, EveryDrawIsTheUpperHalfOfSeedTimesRange)
{
    struct Step {
        std::uint32_t n;
        std::uint32_t draw;
        std::uint32_t seed;  // after the draw
    };
    struct Case {
        std::uint32_t start;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {0, {{9, 0, 1}, {9, 0, 134775814}, {9, 7, 3698175007}}},
        {1, {{4, 0, 134775814}, {18, 15, 3698175007}, {1000, 202, 870078620}}},
        {86399999, {{4, 2, 3106359292}, {4, 3, 4274149357}, {9, 3, 1451879330}}},
        {0xFFFFFFFFu,
         {{0xFFFFFFFFu, 4160191483u, 4160191484u}, {2, 0, 866343917}, {0x80000000u, 1115652049, 2231304098u}}},
    };
    for (const Case& c : cases) {
        RandomSource random;
        random.reseed(c.start);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            EXPECT_EQ(random.draw(step.n), step.draw) << "seed " << c.start << ", draw " << i;
            EXPECT_EQ(random.seed(), step.seed) << "seed " << c.start << ", draw " << i;
        }
    }
}

TEST(RandomSource, EveryDrawIsBelowItsRange)
{
    const std::uint32_t ranges[] = {1, 2, 4, 9, 1000, 0x80000000u, 0xFFFFFFFFu};
    for (std::uint32_t start : {0u, 1u, 86399999u, 43200000u, 0xFFFFFFFFu}) {
        RandomSource random;
        random.reseed(start);
        for (int i = 0; i < 2000; ++i) {
            const std::uint32_t n = ranges[i % std::size(ranges)];
            ASSERT_LT(random.draw(n), n) << "seed " << start << ", draw " << i;
        }
    }
}

TEST(RandomSource, ADrawInTwiceTheRangeHalvedIsTheDrawInTheRange)
{
    // The deal draws in [0, 18) and halves it: the same colours as a draw in [0, 9).
    RandomSource seeds;
    seeds.reseed(777);
    for (int i = 0; i < 100000; ++i) {
        const std::uint32_t start = seeds.draw(0xFFFFFFFFu);
        RandomSource twice, once;
        twice.reseed(start);
        once.reseed(start);
        ASSERT_EQ(twice.draw(18) / 2, once.draw(9)) << "seed " << start;
    }
}
