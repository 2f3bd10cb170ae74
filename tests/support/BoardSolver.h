// The fewest arrow keys that carry one board to another, for tests that play a whole round.
#pragma once
#include <array>
#include <optional>
#include <vector>

namespace BoardSolver {

// The board as the tile number (1..9, 9 the hole) standing in each slot 1..9 ([0] is slot 1).
using Arrangement = std::array<int, 9>;

// Each arrow slides the tile on the far side of the hole into it, so the hole moves against it.
enum class Arrow { Up, Down, Left, Right };

// None when `to` cannot be reached from `from`.
std::optional<std::vector<Arrow>> solve(const Arrangement& from, const Arrangement& to);

// The board after one arrow; the same board when no tile stands on that side of the hole.
Arrangement after(const Arrangement& board, Arrow arrow);

}  // namespace BoardSolver
