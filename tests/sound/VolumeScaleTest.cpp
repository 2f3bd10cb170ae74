// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The music's software level: every sample to the nearest integer of s x volume / 255.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "VolumeScale.h"

TEST(VolumeScale, GameLevelGivesTheNearestIntegerForEverySample)
{
    // 255 × 200 / 255 gives exactly 200, and the extremes round to ±25700: −25700.39 up to −25700
    // and 25699.6 up to 25700.
    EXPECT_EQ(scaleSample(255, 200), 200);
    EXPECT_EQ(scaleSample(-32768, 200), -25700);
    EXPECT_EQ(scaleSample(32767, 200), 25700);
    for (int volume : {0, 1, 100, 128, 200, 254}) {
        for (int s = -32768; s <= 32767; ++s) {
            // A tie would need 2·s·volume to be an odd multiple of 255, which an even number never
            // is, so how lround breaks ties never matters.
            const double exact = double(s) * volume / 255.0;
            ASSERT_EQ(scaleSample(std::int16_t(s), volume), std::lround(exact)) << "s " << s << " volume " << volume;
        }
    }
}

TEST(VolumeScale, BlockIsScaledInPlaceAsLittleEndianSamples)
{
    std::uint8_t block[] = {0xFF, 0x00, 0x00, 0x80, 0x01, 0x00, 0xFF, 0xFF};  // 255, -32768, 1, -1
    scaleBlock(block, sizeof block, 200);
    // 255 becomes 200 (C8 00) and −32768 becomes −25700 (9C 9B), while 1 and −1 stay put because
    // ±0.78 rounds back to ±1.
    const std::uint8_t scaled[] = {0xC8, 0x00, 0x9C, 0x9B, 0x01, 0x00, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(block, scaled, sizeof block), 0);

    std::uint8_t untouched[] = {0x34, 0x12, 0x00, 0x80};
    // At volume 255 every sample equals s × 255 / 255, so the block stays byte for byte as it was.
    scaleBlock(untouched, sizeof untouched, 255);
    const std::uint8_t same[] = {0x34, 0x12, 0x00, 0x80};
    EXPECT_EQ(std::memcmp(untouched, same, sizeof same), 0);
}
