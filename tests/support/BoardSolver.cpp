// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A breadth-first search over the 181,440 boards one arrangement can reach.
#include "BoardSolver.h"

#include <algorithm>
#include <cstdint>
#include <queue>
#include <unordered_map>
#include <utility>

namespace BoardSolver {

namespace {

// This is the order in which solve tries the arrows, so it decides which of several shortest ways
// is returned.
constexpr Arrow Arrows[] = {Arrow::Up, Arrow::Down, Arrow::Left, Arrow::Right};

// Slots 1 to 9 are read as base-9 digits of tile - 1, so each arrangement of tiles 1 to 9 gets its
// own code below 9^9. The home board gives the digits 0 to 8.
std::uint32_t code(const Arrangement& a)
{
    std::uint32_t c = 0;
    for (int slot = 1; slot <= 9; ++slot)
        c = c * 9 + std::uint32_t(a[std::size_t(slot)] - 1);
    return c;
}

// The slot of the tile that the arrow slides, or 0 when none stands there.
int slidSlot(const Arrangement& board, Arrow arrow)
{
    // The search starts past the unused index 0, so the hole's index is its slot.
    const int hole = int(std::find(board.begin() + 1, board.end(), HoleTile) - board.begin());
    // Where the moving tile stands, from the hole.
    int dx = 0, dy = 0;
    switch (arrow) {
    case Arrow::Up:
        dy = 1;
        break;
    case Arrow::Down:
        dy = -1;
        break;
    case Arrow::Left:
        dx = 1;
        break;
    case Arrow::Right:
        dx = -1;
        break;
    }
    // Example: a hole in slot 5 is column 1, row 1, and Up gives row 2, slot 8, so the tile below
    // moves up. A hole in slot 7 is on row 2, and Up reaches row 3, off the grid, so the result is
    // 0.
    const int x = (hole - 1) % 3 + dx, y = (hole - 1) / 3 + dy;
    if (x < 0 || x > 2 || y < 0 || y > 2)
        return 0;
    return 1 + x + 3 * y;
}

}  // namespace

int slidTile(const Arrangement& board, Arrow arrow)
{
    const int slot = slidSlot(board, arrow);
    return slot == 0 ? 0 : board[std::size_t(slot)];
}

Arrangement after(const Arrangement& board, Arrow arrow)
{
    const int slot = slidSlot(board, arrow);
    if (slot == 0)
        return board;
    Arrangement moved = board;
    // Only the hole and the slid tile trade places; every other slot keeps its tile.
    std::swap(*std::find(moved.begin() + 1, moved.end(), HoleTile), moved[std::size_t(slot)]);
    return moved;
}

std::optional<std::vector<Arrow>> solve(const Arrangement& from, const Arrangement& to)
{
    std::unordered_map<std::uint32_t, std::pair<Arrangement, Arrow>> cameFrom;
    std::queue<Arrangement> open;
    // The entry for `from` only marks it as seen. Its arrow is never read, because the walk back
    // stops at `from`.
    cameFrom.emplace(code(from), std::make_pair(from, Arrow::Up));
    open.push(from);
    // Boards leave the queue in order of distance, so the first entry `to` gets comes by a
    // shortest way. The search stops there, or when no reachable board is left.
    while (!open.empty() && !cameFrom.count(code(to))) {
        const Arrangement a = open.front();
        open.pop();
        for (Arrow arrow : Arrows) {
            const Arrangement b = after(a, arrow);
            // An arrow with no tile on that side returns the same board and is skipped. emplace
            // fails for a board already reached, which keeps its first, shortest predecessor.
            if (b != a && cameFrom.emplace(code(b), std::make_pair(a, arrow)).second)
                open.push(b);
        }
    }
    if (!cameFrom.count(code(to)))
        return std::nullopt;
    std::vector<Arrow> arrows;
    // Predecessors are followed from `to` back to `from`, putting each arrow in front. When `from`
    // equals `to`, the list stays empty.
    for (Arrangement a = to; a != from; a = cameFrom[code(a)].first)
        arrows.insert(arrows.begin(), cameFrom[code(a)].second);
    return arrows;
}

std::optional<std::vector<int>> clicks(const Arrangement& from, const Arrangement& to)
{
    const auto arrows = solve(from, to);
    if (!arrows)
        return std::nullopt;
    std::vector<int> tiles;
    Arrangement board = from;
    // The arrows are replayed on a copy, recording each slid tile before the board moves.
    for (Arrow arrow : *arrows) {
        tiles.push_back(slidTile(board, arrow));
        board = after(board, arrow);
    }
    return tiles;
}

std::set<Arrangement> reachable(const Arrangement& from)
{
    std::set<Arrangement> seen{from};
    std::vector<Arrangement> open{from};
    while (!open.empty()) {
        const Arrangement a = open.back();
        open.pop_back();
        // The stack order does not matter, since only the set is returned. An arrow at an edge
        // gives an already-seen board, so insert fails and nothing is pushed.
        for (Arrow arrow : Arrows)
            if (const Arrangement b = after(a, arrow); seen.insert(b).second)
                open.push_back(b);
    }
    return seen;
}

}  // namespace BoardSolver
