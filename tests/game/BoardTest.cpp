// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The board's geometry, the four slides and the shuffle's sweep with its chains.
#include <gtest/gtest.h>

#include "Arrangement.h"
#include "Board.h"
#include "BoardSolver.h"
#include "RandomSource.h"

TEST(Board, StartsWithEveryTileInItsHomeSlot)
{
    const Board board;
    const int expected[10][2] = {{0, 0},   {1, 1},    {89, 1},  {177, 1},  {1, 89},
                                 {89, 89}, {177, 89}, {1, 177}, {89, 177}, {177, 177}};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(board.tile(k).Left, expected[k][0]) << "tile " << k;
        EXPECT_EQ(board.tile(k).Top, expected[k][1]) << "tile " << k;
    }
    EXPECT_EQ(board.hole(), (TilePosition{177, 177}));
}

TEST(Board, EachSlideMovesOnlyTheTileBesideTheHoleAndTheHoleTheOtherWay)
{
    // Hole in the centre; the one tile that each slide can move, and its new slot.
    struct Case {
        Slide slide;
        int tile;
        int from;
    };
    const Case cases[] = {{Slide::Right, 4, 4}, {Slide::Left, 6, 6}, {Slide::Up, 8, 8}, {Slide::Down, 2, 2}};
    for (const Case& c : cases) {
        Board board;
        placeTiles(board, {0, 1, 2, 3, 4, 9, 6, 7, 8, 5});
        for (int other = 1; other <= 8; ++other) {
            if (other == c.tile)
                continue;
            Board untouched = board;
            EXPECT_FALSE(untouched.slide(other, c.slide)) << "tile " << other;
            EXPECT_EQ(arrangementOf(untouched), arrangementOf(board));
        }
        const TilePosition before = board.tile(c.tile);
        ASSERT_TRUE(board.slide(c.tile, c.slide)) << "tile " << c.tile;
        EXPECT_EQ(board.tile(c.tile), (TilePosition{89, 89}));
        EXPECT_EQ(board.hole(), before);
        EXPECT_EQ(std::abs(before.Left - 89) + std::abs(before.Top - 89), 88);
        EXPECT_FALSE(board.slide(c.tile, c.slide)) << "the same slide cannot move it twice";
    }
}

TEST(Board, SweepChainsTwoSlidesOnlyWhenTheNearerTileHasTheLowerNumber)
{
    // For each slide: the hole at the edge the tiles move toward, the tile next to it (near) and
    // the one beyond (far); and the hole at the opposite edge, where nothing can slide in.
    struct Line {
        Slide slide;
        int towardEdge, near, far;
        int awayEdge;
    };
    const Line lines[] = {
        {Slide::Right, 6, 5, 4, 4},
        {Slide::Left, 4, 5, 6, 6},
        {Slide::Up, 2, 5, 8, 8},
        {Slide::Down, 8, 5, 2, 2},
    };
    for (const Line& l : lines) {
        for (bool nearLower : {true, false}) {
            Arrangement a{};
            a[l.towardEdge] = 9;
            a[l.near] = nearLower ? 3 : 7;
            a[l.far] = nearLower ? 7 : 3;
            int next = 1;
            for (int slot = 1; slot <= 9; ++slot) {
                if (a[slot] != 0)
                    continue;
                while (next == 3 || next == 7)
                    ++next;
                a[slot] = next++;
            }
            Board board;
            placeTiles(board, a);
            const int slid = board.sweep(l.slide);
            const Arrangement after = arrangementOf(board);
            const int holeSlot = int(std::find(after.begin(), after.end(), 9) - after.begin());
            SCOPED_TRACE(testing::Message()
                         << "slide " << int(l.slide) << (nearLower ? ", near lower" : ", far lower"));
            EXPECT_EQ(slid, nearLower ? 2 : 1);
            EXPECT_EQ(holeSlot, nearLower ? l.far : l.near);
        }
        Board board;
        Arrangement a = homeArrangement();
        std::swap(a[l.awayEdge], a[9]);
        placeTiles(board, a);
        EXPECT_EQ(board.sweep(l.slide), 0) << "hole at the far edge, slide " << int(l.slide);
        EXPECT_EQ(arrangementOf(board), a);
    }
}

// Every sweep leaves each tile on a slot of its own, slides at most two tiles one slot each the
// sweep's way, and moves the hole as many slots the other way.
TEST(Board, ManySweepsKeepEveryTileOnItsOwnSlotAndMoveItTheSweepsWay)
{
    // The slot step of a tile sliding Right, Left, Up, Down: columns, rows.
    const int columnStep[] = {1, -1, 0, 0};
    const int rowStep[] = {0, 0, -1, 1};
    const auto slotOf = [](const Arrangement& a, int tile) {
        return int(std::find(a.begin() + 1, a.end(), tile) - a.begin());
    };
    RandomSource draws;
    draws.reseed(20240601);
    Board board;
    for (int i = 0; i < 5000; ++i) {
        const unsigned draw = draws.draw(4);
        const Arrangement before = arrangementOf(board);
        const int slid = board.sweep(static_cast<Slide>(draw));
        const Arrangement after = arrangementOf(board);
        ASSERT_LE(slid, 2);
        int moved = 0;
        for (int tile = 1; tile <= 8; ++tile) {
            const int from = slotOf(before, tile), to = slotOf(after, tile);
            if (from == to)
                continue;
            ++moved;
            ASSERT_EQ(to, from + columnStep[draw] + 3 * rowStep[draw]) << "tile " << tile << ", sweep " << i;
            ASSERT_EQ((to - 1) / 3 - (from - 1) / 3, rowStep[draw]) << "tile " << tile << ", sweep " << i;
        }
        ASSERT_EQ(slid, moved) << "sweep " << i;
        ASSERT_EQ(slotOf(after, HoleTile), slotOf(before, HoleTile) - slid * (columnStep[draw] + 3 * rowStep[draw]))
            << "sweep " << i;
    }
}

TEST(Board, CanReachExactlyTheArrangementsThatSlidesReach)
{
    for (const Arrangement& from :
         {homeArrangement(), Arrangement{0, 9, 3, 5, 1, 8, 2, 7, 4, 6}, Arrangement{0, 2, 1, 3, 4, 9, 6, 7, 8, 5}}) {
        Board board;
        placeTiles(board, from);
        const std::set<Arrangement> reached = BoardSolver::reachable(from);
        EXPECT_EQ(reached.size(), 181440u) << "half of 9!";
        Arrangement target = homeArrangement();
        int agreed = 0;
        do {
            const bool reachable = reached.count(target) > 0;
            ASSERT_EQ(board.canReach(target), reachable) << testing::PrintToString(target);
            ASSERT_EQ(reachableByParity(from, target), reachable) << testing::PrintToString(target);
            ++agreed;
        } while (std::next_permutation(target.begin() + 1, target.end()));
        EXPECT_EQ(agreed, 362880);
    }
}
