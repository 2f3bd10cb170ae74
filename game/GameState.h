// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The round's state: one instance for the program, all zero, false or none at start.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "Slide.h"

struct GameState {
    bool Playing = false;
    bool MovedThisClick = false;
    std::int32_t ShuffleTicks = 0;
    std::optional<Slide> ShuffleDirection;  // the slide drawn by the shuffle tick in progress
    std::optional<int> DealSlot;            // 1..9: the preview slot waiting for its colour
    std::array<bool, 10> ColourFree{};      // indexed by colour 1..9; [0] unused
    std::array<bool, 10> SlotMatched{};     // indexed by slot 1..9; [0] unused
    std::int32_t MoveCount = 0;
    std::int32_t BestScore = 0;
};
