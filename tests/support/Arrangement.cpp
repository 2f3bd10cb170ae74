// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Reading the board and the target as arrangements, and the parity rule, for tests.
#include "Arrangement.h"

#include <cstdlib>
#include <stdexcept>

#include "Round.h"

namespace {

// Slots run 1 to 9 from left to right, then top to bottom. A tile counts only when it sits exactly
// on its slot's corner. For example, slot 6 is column 2, row 1, so Left 177 and Top 89. Any other
// position gives 0.
int slotOfPosition(TilePosition p)
{
    for (int slot = 1; slot <= 9; ++slot)
        if (p.Left == 1 + 88 * ((slot - 1) % 3) && p.Top == 1 + 88 * ((slot - 1) / 3))
            return slot;
    return 0;
}

int slotOfTile(const Arrangement& a, int tile)
{
    for (int slot = 1; slot <= 9; ++slot)
        if (a[slot] == tile)
            return slot;
    throw std::logic_error("tile missing from the arrangement");
}

int row(int slot)
{
    return (slot - 1) / 3;
}
int column(int slot)
{
    return (slot - 1) % 3;
}

}  // namespace

Arrangement arrangementOf(const Board& board)
{
    // Index 0 is unused and every slot starts at 0, so a nonzero entry when a tile arrives means
    // two tiles share that slot.
    Arrangement a{};
    for (int tile = 1; tile <= 9; ++tile) {
        const int slot = slotOfPosition(board.tile(tile));
        if (slot == 0 || a[slot] != 0)
            throw std::logic_error("a tile is off the grid or shares a slot");
        a[slot] = tile;
    }
    return a;
}

Arrangement targetOf(const Round& round)
{
    Arrangement a{};
    for (int cell = 1; cell <= 9; ++cell)
        for (int colour = 1; colour <= 9; ++colour)
            if (round.previewFill(cell) == TileColour[colour])
                a[cell] = colour;
    return a;
}

Arrangement homeArrangement()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

void placeTiles(Board& board, const Arrangement& slots)
{
    for (int slot = 1; slot <= 9; ++slot) {
        board.setLeft(slots[slot], 1 + 88 * column(slot));
        board.setTop(slots[slot], 1 + 88 * row(slot));
    }
}

bool reachableByParity(const Arrangement& from, const Arrangement& to)
{
    // Parity of the permutation that takes each tile from its slot in `from` to its slot in `to`.
    std::array<int, 10> destination{};
    // destination[s] is the slot in `to` of the tile standing in slot s of `from`. If a tile is
    // absent from `to`, such as a cell targetOf left at 0, slotOfTile throws.
    for (int slot = 1; slot <= 9; ++slot)
        destination[slot] = slotOfTile(to, from[slot]);
    std::array<bool, 10> seen{};
    int transpositions = 0;
    // Each unseen slot starts a new cycle. A cycle of length L takes L - 1 swaps, and a fixed tile
    // is a cycle of length 1 and adds 0. Swapping two tiles while tile 9 stays put gives one
    // 2-cycle: 1 transposition against a distance of 0, so the target is not reachable.
    for (int slot = 1; slot <= 9; ++slot) {
        int length = 0;
        for (int s = slot; !seen[s]; s = destination[s]) {
            seen[s] = true;
            ++length;
        }
        if (length > 0)
            transpositions += length - 1;
    }
    // Tile 9 is the hole counted as a tile. Its row-plus-column distance between the two
    // arrangements decides the parity the permutation must have.
    const int a = slotOfTile(from, 9);
    const int b = slotOfTile(to, 9);
    const int distance = std::abs(row(a) - row(b)) + std::abs(column(a) - column(b));
    return transpositions % 2 == distance % 2;
}
