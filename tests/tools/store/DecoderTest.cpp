// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The build's decoders of the drawn pictures: what they give is what Qt's own readers give, for
// every picture of the game and for the variants of the formats the pictures could be saved in.
#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "BmpDecoder.h"
#include "IconDecoder.h"
#include "JpegDecoder.h"
#include "tools/pictures/LittleEndian.h"

namespace {

// A picture file as drawn, from assets/pictures.
QByteArray drawnFile(const QString& name)
{
    QFile file(QStringLiteral(TAVLO_ASSETS "/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + name.toStdString());
    return file.readAll();
}

// A 16-bit bit-field BMP like the skin: 5 bits per channel, bottom row first, rows padded to 4 bytes.
QByteArray bitfieldBmp(int width, int height, const std::vector<std::uint16_t>& topDownPixels)
{
    const int rowBytes = (width * 2 + 3) / 4 * 4;
    QByteArray b("BM");
    put32(b, std::uint32_t(66 + rowBytes * height));
    put32(b, 0);
    put32(b, 66);
    put32(b, 40);
    put32(b, std::uint32_t(width));
    put32(b, std::uint32_t(height));
    put16(b, 1);
    put16(b, 16);
    put32(b, 3);
    put32(b, std::uint32_t(rowBytes * height));
    put32(b, 2833);
    put32(b, 2833);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0x7C00);
    put32(b, 0x03E0);
    put32(b, 0x001F);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            put16(b, topDownPixels[std::size_t(y * width + x)]);
        for (int pad = width * 2; pad < rowBytes; ++pad)
            b.append('\0');
    }
    return b;
}

TEST(BmpDecoder, ReadsSixteenBitBitfieldBmps)
{
    // 5 bits per channel: red 0x7C00, green 0x03E0, blue 0x001F; each channel lands in its own
    // place, within the rounding of 5 to 8 bits.
    const std::uint16_t pixels[] = {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x0000, 0x4210};
    const QImage image = BmpDecoder::decode(bitfieldBmp(3, 2, {std::begin(pixels), std::end(pixels)}));
    ASSERT_EQ(image.size(), QSize(3, 2));
    for (int i = 0; i < 6; ++i) {
        const QRgb got = image.pixel(i % 3, i / 3);
        const std::uint16_t p = pixels[i];
        EXPECT_NEAR(qRed(got), (p >> 10 & 31) * 255 / 31, 8) << i;
        EXPECT_NEAR(qGreen(got), (p >> 5 & 31) * 255 / 31, 8) << i;
        EXPECT_NEAR(qBlue(got), (p & 31) * 255 / 31, 8) << i;
    }
}

// Our reader replaces Qt's for the game's pictures: it must give the very same images.
TEST(BmpDecoder, GivesExactlyWhatQtsReaderGives)
{
    std::vector<std::pair<std::string, QByteArray>> bmps;
    for (const char* name : {"skin.bmp", "tile1.bmp", "tile2.bmp", "tile3.bmp", "tile4.bmp", "tile5.bmp", "tile6.bmp",
                             "tile7.bmp", "tile8.bmp", "tile9.bmp", "pipe.bmp", "close.bmp", "minimize.bmp",
                             "newgame.bmp", "help.bmp", "exit.bmp", "counter.bmp"}) {
        bmps.emplace_back(name, drawnFile(QLatin1String(name)));
    }
    std::vector<std::uint16_t> every(64);
    for (std::size_t i = 0; i < every.size(); ++i)
        every[i] = std::uint16_t(i * 1031);
    bmps.emplace_back("16-bit, bit fields", bitfieldBmp(8, 8, every));
    QByteArray plain = bitfieldBmp(8, 8, every);
    plain[30] = 0;  // no compression: the default 5-5-5 masks
    bmps.emplace_back("16-bit, default masks", plain);
    QByteArray topDown = bitfieldBmp(3, 2, {1, 2, 3, 4, 5, 6});
    topDown[25] = topDown[24] = topDown[23] = char(0xFF);
    topDown[22] = char(0xFE);  // height -2: top row first
    bmps.emplace_back("16-bit, top row first", topDown);
    QImage odd(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            odd.setPixel(x, y, qRgb(x * 50, y * 90, 255 - x * 20));
    QByteArray oddBytes;
    QBuffer oddBuffer(&oddBytes);
    ASSERT_TRUE(odd.save(&oddBuffer, "BMP"));
    bmps.emplace_back("24-bit, padded rows", oddBytes);

    for (const auto& [name, bytes] : bmps) {
        QBuffer buffer;
        buffer.setData(bytes);
        const QImage byQt = QImageReader(&buffer, "bmp").read();
        ASSERT_FALSE(byQt.isNull()) << name;
        EXPECT_EQ(BmpDecoder::decode(bytes), byQt) << name;
    }
    const QByteArray skin = bmps.front().second;
    for (const QByteArray& bad : {skin.left(skin.size() - 1), skin.left(60), QByteArray("BM"), QByteArray()})
        EXPECT_TRUE(BmpDecoder::decode(bad).isNull());
}

// The icon as the build decodes it gives Qt's ICO reader's images.
TEST(IconDecoder, GivesExactlyWhatQtsReaderGives)
{
    const QByteArray bytes = drawnFile(QStringLiteral("tavlo.ico"));
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "ico");
    std::vector<QImage> byQt;
    QImage image;
    for (bool more = reader.read(&image); more; more = reader.jumpToNextImage() && reader.read(&image))
        byQt.push_back(image);
    ASSERT_EQ(byQt.size(), 4u);
    const std::vector<QImage> ours = IconDecoder::decode(bytes);
    ASSERT_EQ(ours.size(), byQt.size());
    for (std::size_t i = 0; i < ours.size(); ++i)
        EXPECT_EQ(ours[i], byQt[i]) << "image " << i;

    QByteArray cursor = bytes;
    cursor[2] = 2;
    // Cut inside the last image's colour rows (its 128 mask bytes follow them).
    for (const QByteArray& bad : {bytes.left(bytes.size() - 200), bytes.left(6), cursor, QByteArray()})
        EXPECT_TRUE(IconDecoder::decode(bad).empty());
}

TEST(JpegDecoder, DecodesWhatAJpegEncoderWrote)
{
    QImage source(16, 8, QImage::Format_RGB32);
    source.fill(QColor(200, 120, 40));
    QByteArray encoded;
    QBuffer buffer(&encoded);
    ASSERT_TRUE(source.save(&buffer, "JPG", 100));
    const QImage decoded = JpegDecoder::decode(encoded);
    ASSERT_EQ(decoded.size(), QSize(16, 8));
    const QColor c(decoded.pixel(7, 3));
    EXPECT_NEAR(c.red(), 200, 3);
    EXPECT_NEAR(c.green(), 120, 3);
    EXPECT_NEAR(c.blue(), 40, 3);
    EXPECT_TRUE(JpegDecoder::decode(encoded.left(2)).isNull());
    EXPECT_TRUE(JpegDecoder::decode(QByteArray()).isNull());
}

TEST(JpegDecoder, DecodesEveryJpegOfTheGame)
{
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {{"frame.jpg", {100, 100}},
                    {"logo.jpg", {153, 57}},
                    {"best.jpg", {83, 37}},
                    {"victory.jpg", {120, 30}},
                    {"instructions.jpg", {260, 260}}};
    for (const auto& p : pictures)
        EXPECT_EQ(JpegDecoder::decode(drawnFile(QLatin1String(p.name))).size(), p.size) << p.name;
}

}  // namespace
