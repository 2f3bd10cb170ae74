// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The skin bitmap's exact format, its disc on a lime outside, and the stored window shape checked
// row by row against the rule that derives it from the skin.
#include "AssetFile.h"
#include "BmpPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Lime is the word with the green field (mask 0x03E0) full and red and blue zero. It fills
// everything outside the disc.
constexpr int Width = 488;
constexpr int Height = 489;
constexpr std::uint16_t Lime = 0x03E0;

// A row's first and last non-lime columns, both inclusive.
struct RowRun {
    int first;
    int last;
};

// Each row's run of non-lime pixels; fails the test when a row is empty or broken.
std::vector<RowRun> runs(const BmpPicture& skin)
{
    std::vector<RowRun> out;
    for (int y = 0; y < Height; ++y) {
        int first = -1;
        int last = -1;
        int pieces = 0;
        for (int x = 0; x < Width; ++x) {
            if (skin.word(x, y) == Lime)
                continue;
            // A non-lime pixel opens a new piece when it is the row's first or the previous
            // non-lime pixel is not its left neighbour. For example, runs 10..20 and 22..30 with
            // lime at 21 make two pieces.
            if (last != x - 1 || first < 0)
                ++pieces;
            if (first < 0)
                first = x;
            last = x;
        }
        // EXPECT rather than ASSERT, so every row is still recorded and callers can index by y. An
        // empty row is stored as {-1, -1}.
        EXPECT_EQ(pieces, 1) << "row " << y;
        out.push_back({first, last});
    }
    return out;
}

// Extracts one 5-bit channel, 0 to 31. Shift 10 is red, 5 is green and 0 is blue, matching the
// masks the header declares.
int level(std::uint16_t word, int shift)
{
    return (word >> shift) & 0x1F;
}

TEST(Skin, HeadersAreTheSixteenBitBitFieldLayout)
{
    const AssetFile f("pictures/skin.bmp");
    // 488 pixels of 2 bytes make 976-byte rows, already a multiple of four; times 489 rows that is
    // 477264 pixel bytes. After a 14-byte file header, a 40-byte info header and three 4-byte
    // masks the pixels start at 66, making 477330 bytes in all.
    ASSERT_EQ(f.size(), 477330u);
    EXPECT_EQ(f.u8(0), 'B');
    EXPECT_EQ(f.u8(1), 'M');
    EXPECT_EQ(f.u32(2), 477330u);
    EXPECT_EQ(f.u32(6), 0u);
    EXPECT_EQ(f.u32(10), 66u);
    EXPECT_EQ(f.u32(14), 40u);
    EXPECT_EQ(f.i32(18), Width);
    EXPECT_EQ(f.i32(22), Height);
    EXPECT_EQ(f.u16(26), 1);
    EXPECT_EQ(f.u16(28), 16);
    // Compression 3 means the colour fields are defined by the three masks at 54, 58 and 62.
    EXPECT_EQ(f.u32(30), 3u);
    EXPECT_EQ(f.u32(34), 477264u);
    EXPECT_EQ(f.i32(38), 2833);
    EXPECT_EQ(f.i32(42), 2833);
    EXPECT_EQ(f.u32(46), 0u);
    EXPECT_EQ(f.u32(54), 0x7C00u);
    EXPECT_EQ(f.u32(58), 0x03E0u);
    EXPECT_EQ(f.u32(62), 0x001Fu);
}

TEST(Skin, DiscTouchesAllFourEdgesOnALimeOutside)
{
    const BmpPicture skin("skin.bmp");
    const std::vector<RowRun> rows = runs(skin);
    int leftmost = Width;
    int rightmost = -1;
    long inside = 0;
    for (const RowRun& r : rows) {
        leftmost = std::min(leftmost, r.first);
        rightmost = std::max(rightmost, r.last);
        inside += r.last - r.first + 1;
    }
    // Leftmost 0 and rightmost 487 mean the disc spans the full width.
    EXPECT_EQ(leftmost, 0);
    EXPECT_EQ(rightmost, Width - 1);

    long lime = 0;
    bool topBitClear = true;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            lime += skin.word(x, y) == Lime;
            // Bit 15 lies outside all three masks and must be 0 in every pixel.
            topBitClear = topBitClear && (skin.word(x, y) & 0x8000) == 0;
        }
    // One unbroken run a row means every lime pixel lies outside the disc, none inside it.
    EXPECT_EQ(lime, long{Width} * Height - inside);
    EXPECT_TRUE(topBitClear);
    // A disc leaves roughly 1 - pi/4 of its square in the four corners.
    EXPECT_NEAR(static_cast<double>(lime) / (Width * Height), 1.0 - 3.14159265 / 4.0, 0.01);
}

TEST(Skin, RimIsARedRingWithABlackLineInside)
{
    const BmpPicture skin("skin.bmp");
    const std::vector<RowRun> rows = runs(skin);
    struct Probe {
        const char* side;
        int x, y, dx, dy;
    };
    // Probes start at the disc's outermost pixel on each side and step 16 pixels inward. Left and
    // right come from the middle row's run; top and bottom use the middle column at rows 0 and
    // 488.
    const int midRow = Height / 2;
    const int midColumn = Width / 2;
    const std::vector<Probe> probes{
        {"left", rows[midRow].first, midRow, 1, 0},
        {"right", rows[midRow].last, midRow, -1, 0},
        {"top", midColumn, 0, 0, 1},
        {"bottom", midColumn, Height - 1, 0, -1},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.side);
        int ringRed = 0;
        bool black = false;
        for (int step = 0; step < 16; ++step) {
            const std::uint16_t w = skin.word(p.x + step * p.dx, p.y + step * p.dy);
            // Ring red is exactly levels 28, 9, 9, counted over the first 8 steps only. The edge
            // pixel's red is held below 28, so the count cannot exceed 7.
            if (step < 8 && level(w, 10) == 28 && level(w, 5) == 9 && level(w, 0) == 9)
                ++ringRed;
            // Word 0 is black in every field, and it may appear at any of the 16 steps.
            black = black || w == 0;
        }
        EXPECT_GE(ringRed, 4);
        EXPECT_LE(ringRed, 7);
        EXPECT_TRUE(black);
        // The outermost pixel is a darker red than the ring.
        const std::uint16_t edge = skin.word(p.x, p.y);
        EXPECT_GT(level(edge, 10), level(edge, 5));
        EXPECT_LT(level(edge, 10), 28);
    }
}

TEST(Skin, FireInsideIsOrangeYellowAndBlack)
{
    const BmpPicture skin("skin.bmp");
    long dark = 0, orange = 0, yellow = 0, all = 0;
    // Every third pixel of the disc well inside the rim.
    for (int y = 0; y < Height; y += 3)
        for (int x = 0; x < Width; x += 3) {
            // Keeps only samples within 200 pixels of the centre (244, 244).
            const int dx = x - Width / 2, dy = y - Height / 2;
            if (dx * dx + dy * dy > 200 * 200)
                continue;
            const std::uint16_t w = skin.word(x, y);
            const int r = level(w, 10), g = level(w, 5), b = level(w, 0);
            ++all;
            // Thresholds are on 0 to 31 levels. Dark has red under 6, orange has high red with mid
            // green and little blue, and yellow has near-full red with green from 20 up.
            dark += r < 6;
            orange += r > 24 && g > 8 && g < 20 && b < 6;
            yellow += r > 28 && g >= 20;
        }
    // Ratios are compared by multiplying, so the test stays in integers.
    EXPECT_GT(dark * 5, all) << "black clouds cover more than a fifth";
    EXPECT_GT(orange * 20, all) << "orange flames cover more than a twentieth";
    EXPECT_GT(yellow * 50, all) << "yellow flames cover more than a fiftieth";
    EXPECT_LT(dark * 4, all * 3) << "and the black does not swallow the fire";
}

TEST(Shape, HeaderAndBoundsDescribeTheRectangleList)
{
    const AssetFile f("pictures/shape.rgn");
    // The leading u32 counts the bytes after it. Then come header size 32, type 1, the rectangle
    // count, the rectangle byte count, a bounding box at 20 to 35, and from 36 one 16-byte left,
    // top, right, bottom rectangle per band.
    const std::uint32_t n = f.u32(0);
    const std::uint32_t count = f.u32(12);
    ASSERT_EQ(f.size(), 4u + n);
    EXPECT_EQ(f.u32(4), 32u);
    EXPECT_EQ(f.u32(8), 1u);
    EXPECT_EQ(n, 32u + 16u * count);
    EXPECT_EQ(f.u32(16), 16u * count);
    // The bounding box's left and right must equal the extremes over all bands; its top is 0 and
    // its bottom is the skin's height.
    int left = 1 << 30, right = -1;
    for (std::uint32_t i = 0; i < count; ++i) {
        left = std::min(left, f.i32(36 + 16 * i));
        right = std::max(right, f.i32(36 + 16 * i + 8));
    }
    EXPECT_EQ(f.i32(20), left);
    EXPECT_EQ(f.i32(24), 0);
    EXPECT_EQ(f.i32(28), right);
    EXPECT_EQ(f.i32(32), Height);
    EXPECT_EQ(left, 1);
    // Left 1 and right 489 follow from the rule in the next test applied to the full-width row.
    EXPECT_EQ(right, Width + 1);
}

TEST(Shape, EveryRowAgreesWithTheSkinByTheRule)
{
    const BmpPicture skin("skin.bmp");
    const std::vector<RowRun> rows = runs(skin);
    const AssetFile f("pictures/shape.rgn");
    const std::uint32_t count = f.u32(12);
    int nextTop = 0;
    int previousLeft = -1, previousRight = -1;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = 36 + 16 * i;
        const int left = f.i32(at), top = f.i32(at + 4), right = f.i32(at + 8), bottom = f.i32(at + 12);
        SCOPED_TRACE("band " + std::to_string(i));
        // Bands tile the height: the first starts at 0, each next top equals the previous bottom,
        // and the last must end at Height.
        ASSERT_EQ(top, nextTop) << "bands follow each other without gaps";
        ASSERT_GT(bottom, top);
        EXPECT_FALSE(left == previousLeft && right == previousRight) << "identical rows share one band";
        // Rows at or past Height are not compared with the skin.
        for (int y = top; y < bottom && y < Height; ++y) {
            const RowRun& r = rows[static_cast<std::size_t>(y)];
            // Left is first + 1 and right is last + 1, except that a run reaching the last column
            // gives Width + 1. For example, run 100..387 gives 101 and 388, and run 0..487 gives 1
            // and 489.
            const int expectedRight = r.last == Width - 1 ? Width + 1 : r.last + 1;
            EXPECT_EQ(left, r.first + 1) << "row " << y;
            EXPECT_EQ(right, expectedRight) << "row " << y;
            // Every skin pixel from left up to right or the skin's edge, whichever is smaller and
            // exclusive, must be non-lime.
            for (int x = left; x < std::min(right, Width); ++x)
                ASSERT_NE(skin.word(x, y), Lime) << "lime inside the shape at " << x << ", " << y;
        }
        nextTop = bottom;
        previousLeft = left;
        previousRight = right;
    }
    EXPECT_EQ(nextTop, Height);
}

}  // namespace
