// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The board as the tests see it, independent of the code under test: which tile stands in each
// slot, which colour each preview cell shows, and whether a target can be reached.
#pragma once
#include <array>

#include "Board.h"

class Round;

// Reads the slots from the tiles' pixel positions; throws if a tile is off the grid or two share
// a slot, which no board may ever show.
Arrangement arrangementOf(const Board& board);
// The target dealt into the preview: the tile whose colour each cell shows (0 while white).
Arrangement targetOf(const Round& round);
Arrangement homeArrangement();
// Puts the tiles of a board where `slots` says.
void placeTiles(Board& board, const Arrangement& slots);

// The sliding-puzzle parity rule: the permutation from `from` to `to` (hole counted as a tile)
// has the parity of the hole's row-plus-column distance.
bool reachableByParity(const Arrangement& from, const Arrangement& to);
