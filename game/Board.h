// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The board: where the nine tiles stand inside the board container, in pixels.
// Slot k (1..9, row by row from the top left) lies at Left = 1 + 88 * column, Top = 1 + 88 * row.
// Slots, tiles, preview cells and colours are numbered 1..9 throughout the round, as the player
// sees them; arrays indexed by them leave [0] unused.
#pragma once
#include <array>

#include "Slide.h"

inline constexpr int SlotPitch = 88;
inline constexpr int TileCount = 9;
inline constexpr int HoleTile = 9;  // the black tile: the hole is wherever it stands

struct TilePosition {
    int Left = 0;
    int Top = 0;
    friend bool operator==(const TilePosition&, const TilePosition&) = default;
};

constexpr int slotLeft(int slot)
{
    return 1 + SlotPitch * ((slot - 1) % 3);
}
constexpr int slotTop(int slot)
{
    return 1 + SlotPitch * ((slot - 1) / 3);
}
constexpr int slotAt(TilePosition p)
{
    return 1 + 3 * ((p.Top - 1) / SlotPitch) + (p.Left - 1) / SlotPitch;
}

// A tile number (or, for a target, a colour number) for each slot 1..9; [0] unused.
using Arrangement = std::array<int, TileCount + 1>;

class Board {
public:
    // The home arrangement: tile k in slot k.
    Board();

    TilePosition tile(int k) const { return tiles_[k]; }
    TilePosition hole() const { return tile(HoleTile); }
    // One coordinate per write, as every slide is made.
    void setLeft(int k, int left) { tiles_[k].Left = left; }
    void setTop(int k, int top) { tiles_[k].Top = top; }

    // Slides coloured tile k (1..8) into the hole when it stands where `slide` needs it: first
    // the tile's coordinate is written, then the hole's. Returns whether it slid. Both the
    // player's clicks and the shuffle move tiles only through here.
    bool slide(int k, Slide slide);

    // The shuffle's sweep: tries every coloured tile once, in number order, against the hole as it
    // stands when the tile's turn comes. A slide moves the hole, so a later tile can follow in the
    // same sweep; a row or column holds three slots, so at most two tiles slide. Returns how many.
    int sweep(Slide slide);

    // Whether slides can bring tile k to slot s for every k = target[s].
    bool canReach(const Arrangement& target) const;

private:
    std::array<TilePosition, TileCount + 1> tiles_;  // indexed by tile 1..9; [0] unused
};
