// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Each shape fills its box from edge to edge in at least one direction, so that the eight read at one
// size; they differ in outline, never only in size or place.
#include "MarkShape.h"

#include "game/TileColour.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double LightInk = 245.0;
constexpr double DarkInk = 22.0;

bool disc(double x, double y)
{
    return x * x + y * y <= 1.0;
}

// Two round lobes above a point at the bottom.
bool heart(double x, double y)
{
    constexpr double LobeRadius = 0.52;
    constexpr double LobeX = 0.47;
    constexpr double LobeY = -0.45;
    const double ax = std::abs(x) - LobeX;
    const double ay = y - LobeY;
    if (ax * ax + ay * ay <= LobeRadius * LobeRadius)
        return true;
    // Below the lobes' centres the sides run straight from their outer edges to the point.
    return y >= LobeY && std::abs(x) <= (LobeX + LobeRadius) * (1.0 - y) / (1.0 - LobeY);
}

// Pointing up.
bool triangle(double x, double y)
{
    constexpr double Base = 0.75;
    return y <= Base && std::abs(x) <= (y + 1.0) / (Base + 1.0);
}

// Five points, one straight up; the inner corners a little outside a regular star's, so the points
// stay thick at the preview's size.
bool star(double x, double y)
{
    constexpr double Inner = 0.47;
    constexpr double Drop = 0.095;  // the points' box is centred: top at -1, lower points at 0.81
    const double px = x;
    const double py = y - Drop;
    // Even-odd test against the ten corners, outer and inner by turns.
    bool inside = false;
    constexpr int Corners = 10;
    for (int i = 0, j = Corners - 1; i < Corners; j = i++) {
        const auto corner = [](int n) {
            const double radius = n % 2 == 0 ? 1.0 : Inner;
            const double angle = -std::numbers::pi / 2.0 + n * std::numbers::pi / 5.0;
            return std::array<double, 2>{radius * std::cos(angle), radius * std::sin(angle)};
        };
        const auto a = corner(i);
        const auto b = corner(j);
        if ((a[1] > py) != (b[1] > py) && px < (b[0] - a[0]) * (py - a[1]) / (b[1] - a[1]) + a[0])
            inside = !inside;
    }
    return inside;
}

// The arms' sides and the square's fall on pixel edges in a preview cell at 1x and 2x, and nearly
// so on a tile, so that the straight marks are sharp.
bool plus(double x, double y)
{
    constexpr double Arm = 0.294;
    return (std::abs(x) <= Arm && std::abs(y) <= 1.0) || (std::abs(y) <= Arm && std::abs(x) <= 1.0);
}

// Two triangles meeting at a narrow waist, top and bottom.
bool hourglass(double x, double y)
{
    constexpr double Waist = 0.12;
    return std::abs(y) <= 1.0 && std::abs(x) <= 0.85 * (Waist + (1.0 - Waist) * std::abs(y));
}

// A disc with a smaller disc taken out of its right side, shifted so its horns' box is centred.
bool crescent(double x, double y)
{
    constexpr double Shift = 0.19;
    constexpr double BiteX = 0.5;
    constexpr double BiteRadius = 0.8;
    const double cx = x - Shift;
    return disc(cx, y) && (cx - BiteX) * (cx - BiteX) + y * y > BiteRadius * BiteRadius;
}

bool square(double x, double y)
{
    // Smaller than its box: a full square looks larger than the other marks.
    constexpr double Half = 0.765;
    return std::abs(x) <= Half && std::abs(y) <= Half;
}

// Rec. 601 luma, the brightness a grey rendering keeps.
double brightness(Colour c)
{
    return 0.299 * double(c & 0xFF) + 0.587 * double((c >> 8) & 0xFF) + 0.114 * double((c >> 16) & 0xFF);
}

}  // namespace

bool MarkShape::covers(int k, double x, double y)
{
    switch (k) {
    case 1:
        return disc(x, y);
    case 2:
        return heart(x, y);
    case 3:
        return triangle(x, y);
    case 4:
        return star(x, y);
    case 5:
        return plus(x, y);
    case 6:
        return hourglass(x, y);
    case 7:
        return crescent(x, y);
    case 8:
        return square(x, y);
    default:
        return false;  // the hole has no mark
    }
}

std::array<double, 3> MarkShape::ink(int k)
{
    const double face = brightness(TileColour[static_cast<std::size_t>(k)]);
    const double grey = LightInk - face > face - DarkInk ? LightInk : DarkInk;
    return {grey, grey, grey};
}
