// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The fewest moves that carry one board to another, for tests that play a whole round, and every
// board that slides can reach.
#pragma once
#include <optional>
#include <set>
#include <vector>

#include "Board.h"

namespace BoardSolver {

// Each arrow slides the tile on the far side of the hole into it, so the hole moves against it.
enum class Arrow { Up, Down, Left, Right };

// None when `to` cannot be reached from `from`.
std::optional<std::vector<Arrow>> solve(const Arrangement& from, const Arrangement& to);
// The same way as the tiles to click, in order.
std::optional<std::vector<int>> clicks(const Arrangement& from, const Arrangement& to);

// The board after one arrow; the same board when no tile stands on that side of the hole.
Arrangement after(const Arrangement& board, Arrow arrow);
// The tile that arrow slides; 0 when none stands on that side of the hole.
int slidTile(const Arrangement& board, Arrow arrow);

// Every board that slides reach from `from`.
std::set<Arrangement> reachable(const Arrangement& from);

}  // namespace BoardSolver
