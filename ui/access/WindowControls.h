// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The controls of the window that the keyboard and the screen-reader code act on, as the window
// built them; the window owns them.
#pragma once
#include <array>

class Control;
class TextLabel;

struct WindowControls {
    Control* preview = nullptr;  // the preview's frame, standing for the preview
    Control* close = nullptr;    // the small close button
    Control* minimise = nullptr;
    Control* newGame = nullptr;
    Control* help = nullptr;
    Control* exit = nullptr;
    TextLabel* moves = nullptr;
    TextLabel* best = nullptr;  // the best score
    Control* board = nullptr;
    std::array<Control*, 9> tiles{};  // tile k at [k - 1]
    Control* victory = nullptr;       // the victory overlay
    TextLabel* winningMoves = nullptr;
    Control* victoryClose = nullptr;  // the victory's close button: a new game
    Control* helpOverlay = nullptr;
    Control* instructions = nullptr;
    Control* helpClose = nullptr;
};
