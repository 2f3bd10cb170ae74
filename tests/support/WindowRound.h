// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The window's round dealt by hand: the shuffle's and the deal's ticks run through the window's
// guard at once, instead of waiting for their timers.
#pragma once

class GameWindow;

// Runs the shuffle and the deal until the round is in play; a test failure if it never is.
void dealRound(GameWindow& form);
