// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Each image: a bitmap header of twice the height, the palette (8-bit), the colour rows and the
// mask rows, bottom row first, rows padded to four bytes.
#include "IconDecoder.h"

#include <cstdint>
#include <cstring>

#include "ui/pictures/ByteFields.h"

namespace {

// The ICO directory is a 6-byte header (reserved 0, type 1, image count) followed by one 16-byte
// entry per image, and each image's info header is at least 40 bytes.
constexpr int DirectorySize = 6;
constexpr int EntrySize = 16;
constexpr int InfoHeaderSize = 40;

// Rounds a row length up to a multiple of four, as bitmap rows are stored: 15 bytes become 16, and
// 16 stays 16.
qsizetype padded(qsizetype bytes)
{
    return (bytes + 3) & ~qsizetype(3);
}

// Rows stored bottom first, copied as they are into an image of one byte or one bit per pixel.
bool copyRows(const QByteArray& data, qsizetype& at, QImage& image, qsizetype rowBytes)
{
    if (data.size() - at < rowBytes * image.height())
        return false;
    // The source moves on by the padded stored length each row, but at most one image line is
    // copied, so the padding never runs past a scanline.
    const qsizetype used = std::min<qsizetype>(rowBytes, image.bytesPerLine());
    for (int y = image.height() - 1; y >= 0; --y, at += rowBytes)
        std::memcpy(image.scanLine(y), data.constData() + at, std::size_t(used));
    return true;
}

// Reads one directory entry at `entry`: width and height bytes, the bit count at +6 and the image
// offset at +12. A width or height byte of 0 falls back to the info header, whose height counts
// colour and mask rows together, hence the halving (a header height of 64 gives 32).
QImage decodeImage(const QByteArray& data, qsizetype entry)
{
    int width = static_cast<std::uint8_t>(data[entry]);
    int height = static_cast<std::uint8_t>(data[entry + 1]);
    const std::uint32_t entryBits = ByteFields::at(data, entry + 6, 2);
    const qsizetype offset = ByteFields::at(data, entry + 12, 4);
    if (offset < 0 || data.size() - offset < InfoHeaderSize)
        return {};
    const std::uint32_t headerSize = ByteFields::at(data, offset, 4);
    const std::uint32_t headerBits = ByteFields::at(data, offset + 14, 2);
    // The header's bit count wins; the entry's is used only when the header gives 0.
    const int bits = int(headerBits ? headerBits : entryBits);
    const std::uint32_t coloursUsed = ByteFields::at(data, offset + 32, 4);
    if (width == 0)
        width = int(ByteFields::at(data, offset + 4, 4));
    if (height == 0)
        height = int(ByteFields::at(data, offset + 8, 4) / 2);
    if (headerSize < InfoHeaderSize || width <= 0 || height <= 0 || width > 256 || height > 256 ||
        (bits != 24 && bits != 8) || coloursUsed > 256)
        return {};
    // Pixel data starts after the header's stated size, not after a fixed 40 bytes, so a longer
    // header is skipped.
    qsizetype at = offset + headerSize;
    if (bits == 24) {
        const qsizetype rowBytes = padded(qsizetype(width) * 3);
        if (data.size() - at < rowBytes * height)
            return {};
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = height - 1; y >= 0; --y, at += rowBytes) {
            const auto* in = reinterpret_cast<const std::uint8_t*>(data.constData() + at);
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x, in += 3)
                out[x] = qRgb(in[2], in[1], in[0]);
        }
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // A colours-used count of 0 means a full 256-entry palette; each entry is four bytes: blue,
    // green, red and an unused byte.
    const int colours = coloursUsed ? int(coloursUsed) : 256;
    if (data.size() - at < colours * 4)
        return {};
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorCount(colours);
    for (int i = 0; i < colours; ++i, at += 4)
        image.setColor(i, qRgb(static_cast<std::uint8_t>(data[at + 2]), static_cast<std::uint8_t>(data[at + 1]),
                               static_cast<std::uint8_t>(data[at])));
    // A set mask bit is see-through: colour 1 is black, which is alpha 0.
    QImage mask(width, height, QImage::Format_Mono);
    mask.setColorCount(2);
    mask.setColor(0, qRgba(255, 255, 255, 255));
    mask.setColor(1, qRgba(0, 0, 0, 255));
    // Colour rows come before mask rows, both bottom first; a width of 20 gives 20-byte colour
    // rows and 3-byte mask rows padded to 4.
    if (!copyRows(data, at, image, padded(width)) || !copyRows(data, at, mask, padded((qsizetype(width) + 7) / 8)))
        return {};
    image.setAlphaChannel(mask);
    return image;
}

}  // namespace

std::vector<QImage> IconDecoder::decode(const QByteArray& data)
{
    // The first two header words must be 0 and 1, and the count must be nonzero with room for all
    // its entries before any entry is read.
    if (data.size() < DirectorySize || ByteFields::at(data, 0, 2) != 0 || ByteFields::at(data, 2, 2) != 1)
        return {};
    const int count = int(ByteFields::at(data, 4, 2));
    if (count == 0 || data.size() < DirectorySize + EntrySize * count)
        return {};
    std::vector<QImage> images;
    for (int i = 0; i < count; ++i) {
        // Any image that fails empties the whole result, so callers get every image or none.
        QImage image = decodeImage(data, DirectorySize + EntrySize * i);
        if (image.isNull())
            return {};
        images.push_back(image);
    }
    return images;
}
