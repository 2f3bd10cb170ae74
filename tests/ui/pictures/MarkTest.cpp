// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The marks that tell the tiles apart without colour, as the window loads them at 1x and 2x: in grey
// alone every tile's mark and every preview cell's mark has a shape of its own, each preview mark
// is its tile's shape, each stands apart from its colour by brightness, the 2x marks are drawn at
// 2x, and a marked tile is its tile everywhere but where the mark is.
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Board.h"
#include "MarkMask.h"
#include "TileColour.h"
#include "controls/ToQColor.h"
#include "pictures/PictureLoader.h"

namespace {

constexpr int Marked = HoleTile - 1;  // the hole has no mark
// A tile's bevelled rim, in the window's pixels; the mark lies inside it.
constexpr int TileRim = 7;
// The ball and its shadow, or the mark, lie within this many pixels of a tile's middle.
constexpr int TileMiddle = 22;

// The least difference of grey between a mark and its colour.
constexpr int Contrast = 100;

QImage picture(const QString& name, int scale)
{
    return PictureLoader::load(name, scale);
}

QImage tile(int k, int scale)
{
    return picture(QStringLiteral("tile%1marked").arg(k), scale);
}

QImage previewMark(int k, int scale)
{
    return picture(QStringLiteral("cellmark%1").arg(k), scale);
}

// The mark within a picture, `inset` device pixels in from its edges.
MarkMask markIn(const QImage& image, int inset)
{
    return MarkMask(image.width() - 2 * inset, image.height() - 2 * inset,
                    [&image, inset](int x, int y) { return image.pixel(x + inset, y + inset) & 0xFFFFFF; });
}

std::vector<MarkMask> tileMarks(int scale)
{
    std::vector<MarkMask> marks;
    for (int k = 1; k <= Marked; ++k)
        marks.push_back(markIn(tile(k, scale), TileRim * scale));
    return marks;
}

std::vector<MarkMask> previewMarks(int scale)
{
    std::vector<MarkMask> marks;
    for (int k = 1; k <= Marked; ++k)
        marks.push_back(markIn(previewMark(k, scale), 0));
    return marks;
}

class Marks : public ::testing::TestWithParam<int> {};

TEST_P(Marks, EveryTwoMarksDifferInShapeInGreyAloneAndEachPreviewMarkIsItsTilesShape)
{
    const int scale = GetParam();
    const std::vector<MarkMask> tiles = tileMarks(scale);
    const std::vector<MarkMask> cells = previewMarks(scale);
    for (int a = 0; a < Marked; ++a) {
        ASSERT_FALSE(tiles[std::size_t(a)].empty()) << "tile " << a + 1;
        ASSERT_FALSE(cells[std::size_t(a)].empty()) << "preview cell " << a + 1;
    }
    for (std::size_t a = 0; a < Marked; ++a)
        for (std::size_t b = a + 1; b < Marked; ++b) {
            EXPECT_GE(tiles[a].distance(tiles[b]), MarkMask::OtherShape) << "tiles " << a + 1 << " and " << b + 1;
            EXPECT_GE(cells[a].distance(cells[b]), MarkMask::OtherShape)
                << "preview cells " << a + 1 << " and " << b + 1;
        }
    for (std::size_t a = 0; a < Marked; ++a) {
        const double own = cells[a].distance(tiles[a]);
        EXPECT_LE(own, MarkMask::SameShape) << "preview cell " << a + 1 << " and its tile";
        for (std::size_t b = 0; b < Marked; ++b) {
            if (b != a) {
                EXPECT_GE(cells[a].distance(tiles[b]) - own, MarkMask::OtherShape / 2)
                    << "preview cell " << a + 1 << " is nearly tile " << b + 1;
            }
        }
    }
}

// Light on a dark colour, dark on a light one, either on the colours of middle grey: far from the
// colour's grey in every case.
TEST_P(Marks, EachMarkStandsApartFromItsColourByBrightness)
{
    constexpr int MiddleGrey = 128;
    constexpr int Middle = 20;  // either way within this of the middle grey
    const int scale = GetParam();
    const std::vector<MarkMask> tiles = tileMarks(scale);
    const std::vector<MarkMask> cells = previewMarks(scale);
    for (int k = 1; k <= Marked; ++k) {
        SCOPED_TRACE("colour " + std::to_string(k));
        const int colourGrey = MarkMask::grey(toQColor(TileColour[std::size_t(k)]).rgb() & 0xFFFFFF);
        for (const MarkMask* mark : {&tiles[std::size_t(k - 1)], &cells[std::size_t(k - 1)]}) {
            EXPECT_EQ(mark->faceGrey(), colourGrey);
            EXPECT_GE(std::abs(mark->markGrey() - colourGrey), Contrast);
            if (colourGrey < MiddleGrey - Middle) {
                EXPECT_GT(mark->markGrey(), colourGrey);
            } else if (colourGrey > MiddleGrey + Middle) {
                EXPECT_LT(mark->markGrey(), colourGrey);
            }
        }
    }
}

// Drawn at 2x, a mark's edge is as sharp as at 1x: twice as long, so about twice the pixels between
// the colour and the mark. A 1x mark enlarged would have four times as many.
TEST(Marks, The2xMarksAreDrawnAtTwiceTheDetail)
{
    const auto edges = [](const std::vector<MarkMask>& marks) {
        int sum = 0;
        for (const MarkMask& mark : marks)
            sum += mark.edgePixels();
        return sum;
    };
    EXPECT_LE(edges(tileMarks(2)), 3 * edges(tileMarks(1)));
    EXPECT_LE(edges(previewMarks(2)), 3 * edges(previewMarks(1)));
}

// Away from its middle a marked tile is its tile, pixel for pixel: the colour, the rim and the size
// stay; and a preview mark's edges are its colour exactly, so it melts into the cell's fill.
TEST_P(Marks, AMarkedTileIsItsTileButForItsMiddleAndAPreviewMarkEndsInItsColour)
{
    const int scale = GetParam();
    for (int k = 1; k <= Marked; ++k) {
        SCOPED_TRACE("colour " + std::to_string(k));
        const QImage plain = picture(QStringLiteral("tile%1").arg(k), scale);
        const QImage marked = tile(k, scale);
        ASSERT_EQ(marked.size(), plain.size());
        const int middle = plain.width() / 2;
        int differing = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (std::max(std::abs(x - middle), std::abs(y - middle)) > TileMiddle * scale)
                    differing += marked.pixel(x, y) != plain.pixel(x, y);
        EXPECT_EQ(differing, 0);

        const QImage cell = previewMark(k, scale);
        const QRgb colour = toQColor(TileColour[std::size_t(k)]).rgb();
        for (int i = 0; i < cell.width(); ++i)
            for (const QPoint p :
                 {QPoint(i, 0), QPoint(0, i), QPoint(i, cell.height() - 1), QPoint(cell.width() - 1, i)})
                EXPECT_EQ(cell.pixel(p), colour) << "at " << p.x() << ", " << p.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, Marks, ::testing::Values(1, 2),
                         [](const auto& info) { return "At" + std::to_string(info.param) + "x"; });

}  // namespace
