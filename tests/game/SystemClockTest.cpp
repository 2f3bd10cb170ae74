// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The real clock reads the time of day in UTC.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "SystemClock.h"

namespace {
long secondOfDayUtc(std::time_t t)
{
    std::tm parts{};
    gmtime_r(&t, &parts);
    return (parts.tm_hour * 60L + parts.tm_min) * 60L + parts.tm_sec;
}
}  // namespace

TEST(SystemClock, GivesMillisecondsSinceMidnightUtc)
{
    // The same clock as the one under test: time() reads a coarse clock that can lag a few
    // milliseconds behind it, and so still show the last second just after a second begins.
    const auto now = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
    const SystemClock clock;
    const std::time_t before = now();
    const std::uint32_t ms = clock.millisecondsSinceMidnightUtc();
    const std::time_t after = now();
    EXPECT_LT(ms, 86400000u);
    const long second = static_cast<long>(ms / 1000);
    EXPECT_TRUE(second == secondOfDayUtc(before) || second == secondOfDayUtc(after)) << ms;
}
