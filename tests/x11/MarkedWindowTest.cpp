// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The real window with its marks, as a player without colour sees it: on a screenshot taken in grey
// alone, at 1x and at 2x, every two tiles differ in shape, so do every two dealt preview cells, and
// each cell's mark is the shape of the tile of its colour.
// The game's headers bring Qt, which must come before Xlib: Xlib's macros clash with Qt's names.
#include "Board.h"
#include "Layout.h"
#include "TileColour.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "MarkMask.h"
#include "Poll.h"
#include "X11Test.h"

namespace {

using namespace std::chrono_literals;

// A tile's bevelled rim and a preview cell's outline, in the window's pixels: the marks lie inside.
constexpr int TileRim = 7;
constexpr int CellOutline = 2;

std::uint32_t rgbOf(Colour c)
{
    return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

// The tile colour (1..9) a pixel shows, 0 for none.
int colourAt(std::uint32_t pixel)
{
    for (int k = 1; k <= TileCount; ++k)
        if (pixel == rgbOf(TileColour[std::size_t(k)]))
            return k;
    return 0;
}

class MarkedWindowTest : public X11Test, public ::testing::WithParamInterface<int> {
protected:
    MarkedWindowTest()
        : X11Test(TAVLO_ASSETS "/data", GetParam() * XServer::ScreenWidth, GetParam() * XServer::ScreenHeight)
    {
    }

    int scale() const { return GetParam(); }

    // The mark in a box of the window (in its own pixels), `inset` pixels in from the box's edges.
    MarkMask markIn(const Screenshot& shot, const ClientWindow& w, const QRect& box, int inset) const
    {
        const int left = w.x + scale() * (box.left() + inset), top = w.y + scale() * (box.top() + inset);
        const int side = scale() * (box.width() - 2 * inset);
        return MarkMask(side, side, [&](int x, int y) { return shot.at(left + x, top + y); });
    }

    // The colour a box of the window shows at a point of its own.
    int colourIn(const Screenshot& shot, const ClientWindow& w, const QRect& box, QPoint at) const
    {
        return colourAt(shot.at(w.x + scale() * (box.left() + at.x()), w.y + scale() * (box.top() + at.y())));
    }
};

TEST_P(MarkedWindowTest, InGreyAloneEveryTileAndCellHasAShapeOfItsOwnAndEachCellItsTilesShape)
{
    auto tavlo = start(
        {"env", "QT_SCALE_FACTOR=" + std::to_string(scale()), TAVLO_PROGRAM, "--marks", "--no-music", "--no-sound"});
    const auto w = waitForWindow(tavlo->pid(), [&](const ClientWindow& c) {
        return c.name == "Tavlo" && c.width == scale() * Layout::WindowWidth;
    });
    ASSERT_TRUE(w) << report();

    // The tiles' boxes by colour, and the cells' colours, once every cell is dealt.
    std::array<std::optional<QRect>, TileCount + 1> tileOf{};
    std::array<int, TileCount + 1> cellColour{};
    std::optional<Screenshot> shot;
    const auto dealt = [&] {
        shot = server().screenshot();
        tileOf = {};
        for (int slot = 1; slot <= TileCount; ++slot) {
            const QRect box(Layout::Board.topLeft() + QPoint(slotLeft(slot), slotTop(slot)),
                            QSize(Layout::TileSize, Layout::TileSize));
            // The flat face beside the rim, clear of the mark.
            if (const int k = colourIn(*shot, *w, box, {TileRim + 2, TileRim + 2}); k != 0)
                tileOf[std::size_t(k)] = box;
            cellColour[std::size_t(slot)] =
                colourIn(*shot, *w, Layout::previewCell(slot), {CellOutline, Layout::PreviewCellSize / 2});
        }
        for (int k = 1; k < HoleTile; ++k)
            if (!tileOf[std::size_t(k)])
                return false;
        return std::find(cellColour.begin() + 1, cellColour.end(), 0) == cellColour.end();
    };
    ASSERT_TRUE(Poll::until(dealt, Patience, 50ms)) << "the round was never seen dealt\n" << report();

    std::vector<MarkMask> tiles;
    for (int k = 1; k < HoleTile; ++k)
        tiles.push_back(markIn(*shot, *w, *tileOf[std::size_t(k)], TileRim));
    std::vector<std::pair<int, MarkMask>> cells;  // by colour
    for (int slot = 1; slot <= TileCount; ++slot) {
        const MarkMask mark = markIn(*shot, *w, Layout::previewCell(slot), CellOutline);
        const int colour = cellColour[std::size_t(slot)];
        if (colour == HoleTile) {
            EXPECT_TRUE(mark.empty()) << "the black cell has no mark";
        } else {
            cells.emplace_back(colour, mark);
        }
    }
    ASSERT_EQ(cells.size(), std::size_t(HoleTile - 1));

    for (std::size_t a = 0; a < tiles.size(); ++a) {
        ASSERT_FALSE(tiles[a].empty()) << "tile " << a + 1;
        for (std::size_t b = a + 1; b < tiles.size(); ++b)
            EXPECT_GE(tiles[a].distance(tiles[b]), MarkMask::OtherShape) << "tiles " << a + 1 << " and " << b + 1;
    }
    for (std::size_t a = 0; a < cells.size(); ++a) {
        const auto& [colour, mark] = cells[a];
        ASSERT_FALSE(mark.empty()) << "the cell of colour " << colour;
        for (std::size_t b = a + 1; b < cells.size(); ++b)
            EXPECT_GE(mark.distance(cells[b].second), MarkMask::OtherShape)
                << "cells of colours " << colour << " and " << cells[b].first;
        // Its own tile's shape, and no other tile's.
        const double own = mark.distance(tiles[std::size_t(colour - 1)]);
        EXPECT_LE(own, MarkMask::SameShape) << "the cell of colour " << colour;
        for (std::size_t k = 0; k < tiles.size(); ++k) {
            if (int(k) + 1 != colour) {
                EXPECT_GE(mark.distance(tiles[k]) - own, MarkMask::OtherShape / 2)
                    << "the cell of colour " << colour << " reads as tile " << k + 1;
            }
        }
    }
    EXPECT_TRUE(tavlo->running());
}

INSTANTIATE_TEST_SUITE_P(Scales, MarkedWindowTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "At" + std::to_string(info.param) + "x"; });

}  // namespace
