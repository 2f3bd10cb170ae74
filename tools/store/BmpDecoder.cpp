// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A 16-bit channel of n bits is widened by multiplying by 256 / 2^n, as Qt's reader does, so a
// 5-bit 31 becomes 248.
#include "BmpDecoder.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "ui/pictures/ByteFields.h"

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;

struct Channel {
    std::uint32_t mask;
    int shift;
    std::uint32_t scale;

    // shift is the mask's lowest set bit and scale is 256 over the channel's value count: a 5-bit
    // mask gives 256 / 32 = 8, a 6-bit one 256 / 64 = 4; a zero mask gives a channel that always
    // reads 0.
    explicit Channel(std::uint32_t m)
        : mask(m), shift(m ? std::countr_zero(m) : 0), scale(m ? 256 / ((m >> shift) + 1) : 0)
    {
    }
    std::uint32_t operator()(std::uint32_t pixel) const { return ((pixel & mask) >> shift) * scale; }
};

}  // namespace

QImage BmpDecoder::decode(const QByteArray& data)
{
    // An empty QImage is the result for every rejected input.
    if (data.size() < FileHeaderSize + InfoHeaderSize || !data.startsWith("BM"))
        return {};
    const std::uint32_t offset = ByteFields::at(data, 10, 4);
    const std::uint32_t headerSize = ByteFields::at(data, 14, 4);
    const auto width = static_cast<std::int32_t>(ByteFields::at(data, 18, 4));
    const auto height = static_cast<std::int32_t>(ByteFields::at(data, 22, 4));
    const std::uint32_t planes = ByteFields::at(data, 26, 2);
    const std::uint32_t bits = ByteFields::at(data, 28, 2);
    const std::uint32_t compression = ByteFields::at(data, 30, 4);
    const bool bitFields = bits == 16 && compression == 3;
    // Accepts uncompressed 24-bit or 16-bit pixels and 16-bit pixels with bit-field masks; a
    // negative height means the rows are stored top-down, and each side is limited to 32768.
    if (headerSize < InfoHeaderSize || planes != 1 || width <= 0 || height == 0 || width > 1 << 15 ||
        height > 1 << 15 || height < -(1 << 15) || !(compression == 0 || bitFields) || (bits != 16 && bits != 24))
        return {};
    const int rows = height < 0 ? -height : height;
    // Rows are padded to a multiple of four bytes: width 3 at 24 bits is 9 bytes, rounded up to
    // 12.
    const qsizetype rowBytes = (qsizetype(width) * bits / 8 + 3) & ~qsizetype(3);
    const qsizetype masksAt = FileHeaderSize + InfoHeaderSize;
    // The masks follow the 40-byte info header, and the data from offset must hold every padded
    // row before any row is read.
    if ((bitFields && data.size() < masksAt + 12) || offset > std::uint32_t(data.size()) ||
        data.size() - qsizetype(offset) < rowBytes * rows)
        return {};
    // Without bit fields, 16-bit pixels use the 5-5-5 layout of these default masks.
    const Channel red(bitFields ? ByteFields::at(data, masksAt, 4) : 0x7C00);
    const Channel green(bitFields ? ByteFields::at(data, masksAt + 4, 4) : 0x03E0);
    const Channel blue(bitFields ? ByteFields::at(data, masksAt + 8, 4) : 0x001F);

    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // Every 16-bit value's colour worked out once: a table look-up per pixel beats the arithmetic
    // for a picture the size of the skin.
    std::vector<QRgb> colourOf;
    if (bits == 16) {
        colourOf.resize(1 << 16);
        for (std::uint32_t p = 0; p < colourOf.size(); ++p)
            colourOf[p] = qRgb(int(red(p)), int(green(p)), int(blue(p)));
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData()) + offset;
    for (int stored = 0; stored < rows; ++stored) {
        const std::uint8_t* in = bytes + stored * rowBytes;
        // Bottom-up files store the last row first, so stored row 0 goes to the image's bottom
        // line unless the height is negative.
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(height < 0 ? stored : rows - 1 - stored));
        if (bits == 24) {
            for (int x = 0; x < width; ++x, in += 3)
                out[x] = qRgb(in[2], in[1], in[0]);
        } else {
            for (int x = 0; x < width; ++x, in += 2)
                out[x] = colourOf[std::size_t(in[0]) | std::size_t(in[1]) << 8];
        }
    }
    return image;
}
