// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The JPEG pictures: baseline JFIF, three 8-bit components sampled 1 x 1, their sizes, and what
// a player must be able to see in them.
#include "JpegPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Each picture's file name and the pixel size that both its SOF header and the decoder must
// report.
struct Size {
    const char* name;
    int width;
    int height;
};

const std::vector<Size> Pictures{
    {"frame.jpg", 100, 100},  {"logo.jpg", 153, 57},          {"best.jpg", 83, 37},
    {"victory.jpg", 120, 30}, {"instructions.jpg", 260, 260},
};

constexpr std::uint8_t App0 = 0xE0;
constexpr std::uint8_t Sof0 = 0xC0;

// True for start-of-frame markers: 0xC0 to 0xCF except 0xC4, 0xC8 and 0xCC, which share the range
// but mark other segments.
bool isStartOfFrame(std::uint8_t code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Integer mean of the three channels, from 0 to 255.
int brightness(const Rgb& c)
{
    return (c[0] + c[1] + c[2]) / 3;
}

TEST(JpegPictures, BaselineJfifWithThreeFullResolutionComponents)
{
    for (const Size& s : Pictures) {
        SCOPED_TRACE(s.name);
        const JpegPicture p(s.name);
        const AssetFile& f = p.file();
        const auto& markers = p.markers();
        // Requires SOI first and APP0 second. The JFIF identifier starts after APP0's two length
        // bytes.
        ASSERT_GE(markers.size(), 3u);
        EXPECT_EQ(markers[0].code, 0xD8);
        ASSERT_EQ(markers[1].code, App0);
        const std::size_t app0 = markers[1].at;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f.bytes()[app0 + 2]), 5), std::string("JFIF\0", 5));

        int frames = 0;
        for (const auto& m : markers) {
            if (!isStartOfFrame(m.code))
                continue;
            ++frames;
            ASSERT_EQ(m.code, Sof0) << "baseline only";
            // Counting from the length field: precision is at +2, height at +3 and width at +5
            // (both big-endian), the component count at +7, then three bytes per component. The
            // sampling byte is therefore at +8+3c+1, and 0x11 means one horizontally and one
            // vertically.
            EXPECT_EQ(f.u8(m.at + 2), 8) << "8-bit samples";
            EXPECT_EQ((f.u8(m.at + 3) << 8) | f.u8(m.at + 4), s.height);
            EXPECT_EQ((f.u8(m.at + 5) << 8) | f.u8(m.at + 6), s.width);
            ASSERT_EQ(f.u8(m.at + 7), 3) << "three components";
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(f.u8(m.at + 8 + 3 * c + 1), 0x11) << "component " << c << " sampled 1 x 1";
        }
        // Exactly one frame header is allowed, and any non-baseline SOF stops the test.
        EXPECT_EQ(frames, 1);
        EXPECT_EQ(markers.back().code, 0xDA);
        EXPECT_EQ(p.width(), s.width);
        EXPECT_EQ(p.height(), s.height);
    }
}

TEST(JpegPictures, InstructionsAreWhiteOnBlackAndLeaveTheCloseButtonClear)
{
    const JpegPicture p("instructions.jpg");
    long dark = 0, white = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const Rgb c = p.rgb(x, y);
            dark += brightness(c) < 40;
            // A white pixel must be bright with its channels within 30 of each other, so coloured
            // highlights do not count.
            const bool neutral = std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) < 30;
            white += brightness(c) > 200 && neutral;
        }
    // More than three quarters of the 260 x 260 picture, 50700 pixels, must be dark.
    EXPECT_GT(dark, 260L * 260 * 3 / 4);
    // The close-button check below widens that area by two pixels on every side.
    EXPECT_GT(white, 1500) << "enough lettering to read";
    // The help overlay's close button covers columns 11..30 and rows 227..246 of the picture.
    for (int y = 225; y < 249; ++y)
        for (int x = 9; x < 33; ++x)
            EXPECT_LT(brightness(p.rgb(x, y)), 24) << "at " << x << ", " << y;
}

TEST(JpegPictures, HeadingsShowTheirColours)
{
    // Each heading's file, a colour test on RGB and the minimum number of pixels that must pass
    // it. Capture-less lambdas convert to the plain function pointer.
    struct Look {
        const char* name;
        bool (*colour)(const Rgb&);
        int atLeast;
    };
    const std::vector<Look> looks{
        {"best.jpg", [](const Rgb& c) { return c[0] > 200 && c[1] > 150 && c[2] < 130; }, 60},
        {"victory.jpg", [](const Rgb& c) { return c[0] > 200 && c[1] < 170 && c[2] < 90; }, 60},
        {"logo.jpg", [](const Rgb& c) { return c[0] > 220 && c[1] > 120 && c[2] < 110; }, 300},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.name);
        const JpegPicture p(l.name);
        int count = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                count += l.colour(p.rgb(x, y));
        EXPECT_GE(count, l.atLeast);
        // Checked on the top-left pixel only.
        EXPECT_LT(brightness(p.rgb(0, 0)), 80) << "dark ground";
    }
    const JpegPicture victory("victory.jpg");
    // The corners of the 120 x 30 victory picture.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {119, 0}, {0, 29}, {119, 29}})
        EXPECT_LT(brightness(victory.rgb(x, y)), 12) << "black at " << x << ", " << y;
}

TEST(JpegPictures, FrameIsDarkGreyInsideALighterBorder)
{
    const JpegPicture p("frame.jpg");
    long border = 0, inside = 0;
    int borderPixels = 0, insidePixels = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const Rgb c = p.rgb(x, y);
            // Every pixel must be grey, with its channels within 16 of each other.
            EXPECT_LT(std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}), 16) << "grey";
            // The border is only the outermost ring of 396 pixels. Inside is the 90 x 90 square of
            // rows and columns 5 to 94, so the four-pixel band between them counts in neither
            // average.
            if (x == 0 || y == 0 || x == 99 || y == 99) {
                border += brightness(c);
                ++borderPixels;
            } else if (x > 4 && y > 4 && x < 95 && y < 95) {
                inside += brightness(c);
                ++insidePixels;
            }
        }
    // Integer averages: the border must be more than 50 brighter than the inside, and the inside
    // must stay under 100.
    EXPECT_GT(border / borderPixels, inside / insidePixels + 50);
    EXPECT_LT(inside / insidePixels, 100);
}

}  // namespace
