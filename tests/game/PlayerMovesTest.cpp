// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The player's clicks: one slide per click beside the hole, nothing anywhere else or before play.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RoundRig.h"
#include "StoredLines.h"

namespace {

// Returns 0 if the tile is on no slot.
int slotOf(const Arrangement& a, int tile)
{
    for (int slot = 1; slot <= 9; ++slot)
        if (a[slot] == tile)
            return slot;
    return 0;
}

bool besideHole(const Arrangement& a, int tile)
{
    // Zero-based indices give row s / 3 and column s % 3. Slots 3 and 4 are numbered next to each
    // other but lie a distance of 3 apart, so they are not beside each other.
    const int s = slotOf(a, tile) - 1, h = slotOf(a, 9) - 1;
    return std::abs(s / 3 - h / 3) + std::abs(s % 3 - h % 3) == 1;
}

}  // namespace

TEST(PlayerMoves, ATileBesideTheHoleSlidesIntoItAndBackOneMoveAndOneClick2Each)
{
    const StoredLines score({"500"});
    // 86399999 is the last millisecond of a day.
    for (std::uint32_t seed : {7u, 3600000u, 86399999u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RoundRig rig(score);
        rig.newGameAt(seed);
        rig.runUntilPlaying();
        int moves = 0;
        for (int tile = 1; tile <= 9; ++tile) {
            const Arrangement before = arrangementOf(rig.round.board());
            const TilePosition tileAt = rig.round.board().tile(tile), holeAt = rig.round.board().hole();
            const auto clips = rig.clips.played.size();
            const std::string label1 = rig.round.movesText();
            rig.round.clickTile(tile);
            // The hole tile and any tile not beside it change nothing: no slide, no move and no
            // clip.
            if (tile == 9 || !besideHole(before, tile)) {
                EXPECT_EQ(arrangementOf(rig.round.board()), before) << "tile " << tile;
                EXPECT_EQ(rig.round.state().MoveCount, moves);
                EXPECT_EQ(rig.clips.played.size(), clips);
                continue;
            }
            EXPECT_EQ(rig.round.board().tile(tile), holeAt) << "tile " << tile;
            EXPECT_EQ(rig.round.board().hole(), tileAt);
            // Tiles stand 88 pixels apart.
            EXPECT_EQ(std::abs(tileAt.Left - holeAt.Left) + std::abs(tileAt.Top - holeAt.Top), 88);
            EXPECT_EQ(rig.round.state().MoveCount, ++moves);
            EXPECT_TRUE(rig.round.state().MovedThisClick);
            EXPECT_EQ(rig.clips.played.size(), clips + 1);
            EXPECT_EQ(rig.clips.played.back(), ClipClick2);
            // The moves label lags until the next watch tick, which 1 ms brings.
            EXPECT_EQ(rig.round.movesText(), label1) << "the counter shows at the next watch tick";
            rig.timers.advanceBy(1);
            EXPECT_EQ(rig.round.movesText(), std::to_string(moves));

            // The board is back at `before` each time, so the next tile is judged against the same
            // hole.
            rig.round.clickTile(tile);
            EXPECT_EQ(arrangementOf(rig.round.board()), before) << "the second click slides it back";
            EXPECT_EQ(rig.round.state().MoveCount, ++moves);
            EXPECT_EQ(rig.clips.count(ClipClick2), moves);
        }
        // Each tile beside the hole adds two moves, and every hole has at least two neighbours.
        EXPECT_GE(moves, 4) << "at least two tiles stand beside any hole";
        EXPECT_FALSE(rig.clips.waited);
    }
}

TEST(PlayerMoves, ClicksDoNothingWhileTheBoardIsShuffledOrTheTargetDealt)
{
    const StoredLines score({"500"});
    RoundRig rig(score);
    rig.newGameAt(123456);
    // Three moments before play: mid-shuffle, and twice after the last sweep.
    for (int until : {1000, 3050, 3150}) {
        rig.timers.advanceBy(until - rig.timers.now());
        ASSERT_FALSE(rig.round.state().Playing);
        const RoundRig::Snapshot before = rig.snapshot();
        for (int tile = 1; tile <= 9; ++tile)
            rig.round.clickTile(tile);
        EXPECT_EQ(rig.snapshot(), before) << "at " << until << " ms";
        // The only clip is the new game's click.
        EXPECT_EQ(rig.clips.played, std::vector<int>{ClipClick});
    }
}
