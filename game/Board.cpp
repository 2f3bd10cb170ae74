// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The home arrangement, the four slides and which arrangements slides can reach.
#include "Board.h"

#include <cstdlib>

namespace {

// Whether the slot order of an arrangement is an odd permutation of 1..9.
bool odd(const Arrangement& a)
{
    int inversions = 0;
    for (int i = 1; i <= TileCount; ++i)
        for (int j = i + 1; j <= TileCount; ++j)
            inversions += a[i] > a[j] ? 1 : 0;
    return inversions % 2 != 0;
}

}  // namespace

Board::Board()
{
    for (int k = 1; k <= TileCount; ++k)
        tiles_[k] = {slotLeft(k), slotTop(k)};
}

bool Board::slide(int k, Slide slide)
{
    // How far the tile moves; the hole moves the same distance the other way.
    const int dx = slide == Slide::Right ? SlotPitch : slide == Slide::Left ? -SlotPitch : 0;
    const int dy = slide == Slide::Down ? SlotPitch : slide == Slide::Up ? -SlotPitch : 0;
    const TilePosition t = tile(k);
    const TilePosition h = hole();
    if (t.Left + dx != h.Left || t.Top + dy != h.Top)
        return false;
    if (dx != 0) {
        setLeft(k, t.Left + dx);
        setLeft(HoleTile, h.Left - dx);
    } else {
        setTop(k, t.Top + dy);
        setTop(HoleTile, h.Top - dy);
    }
    return true;
}

int Board::sweep(Slide slide)
{
    int slid = 0;
    for (int k = 1; k < HoleTile; ++k)
        slid += this->slide(k, slide) ? 1 : 0;
    return slid;
}

// A slide exchanges the hole with a neighbouring tile: one transposition of the nine tiles (the
// hole counted as one) and one step of the hole. So the parity of the permutation from the board
// to an arrangement plus the parity of the hole's row-plus-column distance to its slot there is
// even for the board itself and for everything slides make of it: no slides reach a target where
// that sum is odd. Conversely every target where it is even is reached: the hole can be walked to
// any slot, and walking it round a 2 x 2 block cycles three of its tiles, 3-cycles of overlapping
// blocks giving every even permutation of the eight coloured tiles. Slides therefore reach exactly half of the 9!
// arrangements.
bool Board::canReach(const Arrangement& target) const
{
    Arrangement now{};
    for (int k = 1; k <= TileCount; ++k)
        now[slotAt(tile(k))] = k;
    int holeTarget = 1;
    while (target[holeTarget] != HoleTile)
        ++holeTarget;
    const TilePosition there{slotLeft(holeTarget), slotTop(holeTarget)};
    const int distance = (std::abs(hole().Left - there.Left) + std::abs(hole().Top - there.Top)) / SlotPitch;
    // The permutation from `now` to `target` has the parity of the two orders' parities together.
    return (odd(now) != odd(target)) == (distance % 2 != 0);
}
