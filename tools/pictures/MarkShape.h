// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The eight marks that tell the tiles apart without their colours, one simple shape for each colour,
// and the grey each is drawn in.
#pragma once
#include <array>

namespace MarkShape {

// Whether the point (x, y) of the mark's box, both from -1 to 1 with y downwards, lies in the mark
// of colour k (1..8): 1 a disc, 2 a heart, 3 a triangle, 4 a star, 5 a plus, 6 an hourglass, 7 a
// crescent, 8 a square.
bool covers(int k, double x, double y);

// The mark's grey as red, green and blue: light on a dark colour, dark on a light one, whichever
// differs more from the colour's own brightness, so the mark reads in grey alone.
std::array<double, 3> ink(int k);

}  // namespace MarkShape
