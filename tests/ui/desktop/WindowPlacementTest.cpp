// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The window's first place: centred on the screen where the free area holds the whole window,
// otherwise raised until its title and buttons end at the free area's bottom.
#include <gtest/gtest.h>

#include "Layout.h"
#include "desktop/WindowPlacement.h"

namespace {

struct PlaceCase {
    const char* name;
    QRect screen;
    QRect available;
    QPoint expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowPlacementTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(WindowPlacementTest, FirstPlace)
{
    const PlaceCase& c = GetParam();
    const QPoint place = WindowPlacement::firstPlace(c.screen, c.available);
    EXPECT_EQ(place, c.expected);
    // The title and every button, from the new-game button down, lie within the free area's rows.
    EXPECT_LE(place.y() + Layout::ReachableBottom, c.available.y() + c.available.height());
    EXPECT_GE(place.y() + Layout::NewGameButton.top(), c.available.y());
}

// 1024 x 768 at 1x; the same screen at 2x is 512 x 384 of the window's pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlacementTest,
    ::testing::Values(
        PlaceCase{"Centred", {0, 0, 1024, 768}, {0, 0, 1024, 768}, {268, 139}},
        PlaceCase{"CentredOnTheScreenBesideAPanel", {0, 0, 1024, 768}, {0, 32, 1024, 736}, {268, 139}},
        PlaceCase{"SecondScreen", {1024, 0, 1280, 1024}, {1024, 0, 1280, 1024}, {1420, 267}},
        PlaceCase{"NarrowerThanTheWindow", {0, 0, 400, 600}, {0, 0, 400, 600}, {0, 55}},
        PlaceCase{"JustTooLow", {0, 0, 800, 470}, {0, 0, 800, 470}, {156, 5}},
        PlaceCase{"TooLowAt2x", {0, 0, 512, 384}, {0, 0, 512, 384}, {12, 384 - Layout::ReachableBottom}},
        PlaceCase{"TooLowBelowAPanel", {0, 0, 683, 500}, {0, 20, 683, 460}, {97, 480 - Layout::ReachableBottom}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
