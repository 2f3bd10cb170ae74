// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The four slides, named by the way the coloured tile moves; the hole moves the other way.
#pragma once

// The values are the shuffle's draws.
enum class Slide : int { Right = 0, Left = 1, Up = 2, Down = 3 };
