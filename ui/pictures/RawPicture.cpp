// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Reading and writing the stored pixels.
#include "pictures/RawPicture.h"

#include <cstdint>
#include <cstring>

#include "pictures/ByteFields.h"

// Decodes the one picture at the start and keeps it only if it used every byte, so trailing bytes,
// such as an icon's second image, give a null image just as a bad header does.
QImage RawPicture::decode(const QByteArray& data)
{
    qsizetype at = 0;
    QImage image = decodeAt(data, at, false);
    return at == data.size() ? image : QImage();
}

std::vector<QImage> RawPicture::decodeAll(const QByteArray& data)
{
    return decodeSequence(data, false);
}

std::vector<QImage> RawPicture::decodeAllInPlace(const QByteArray& lasting)
{
    return decodeSequence(lasting, true);
}

// Reads pictures back to back from offset 0 until the bytes run out. One unreadable picture
// empties the whole result rather than returning the pictures read before it, and empty data gives
// an empty vector.
std::vector<QImage> RawPicture::decodeSequence(const QByteArray& data, bool inPlace)
{
    std::vector<QImage> images;
    qsizetype at = 0;
    while (at < data.size()) {
        QImage image = decodeAt(data, at, inPlace);
        if (image.isNull())
            return {};
        images.push_back(std::move(image));
    }
    return images;
}

QImage RawPicture::decodeAt(const QByteArray& data, qsizetype& at, bool inPlace)
{
    // At least the 16 header bytes must remain, starting with the four magic bytes.
    if (data.size() - at < HeaderSize || std::memcmp(data.constData() + at, "TPX1", 4) != 0)
        return {};
    const std::uint32_t width = ByteFields::at(data, at + 4, 4);
    const std::uint32_t height = ByteFields::at(data, at + 8, 4);
    const auto format = static_cast<QImage::Format>(ByteFields::at(data, at + 12, 4));
    // Each side is limited to 0x4000, and the pixel size is worked out in 64 bits so it cannot
    // wrap. For example, width 2 and height 3 need 24 pixel bytes after the header.
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) || width == 0 ||
        height == 0 || width > 0x4000 || height > 0x4000 ||
        std::uint64_t(data.size() - at - HeaderSize) < std::uint64_t(width) * height * 4)
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(data.constData()) + at + HeaderSize;
    // Moves `at` past this picture before returning, so the next call starts at the following
    // picture.
    at += HeaderSize + qsizetype(width) * height * 4;
    // A read-only image over the bytes: Qt copies them before anything draws into it.
    if (inPlace && reinterpret_cast<std::uintptr_t>(pixels) % alignof(QRgb) == 0)
        return QImage(pixels, int(width), int(height), qsizetype(width) * 4, format);
    // Bytes that may go away, or are not aligned for 32-bit pixels: copied row by row.
    QImage image(int(width), int(height), format);
    // A failed allocation leaves the image null, and it is then reported like bad data.
    if (image.isNull())
        return {};
    // Copies row by row because the stored rows are packed at width*4 bytes, while scanLine()
    // follows the image's own stride.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), pixels + std::size_t(y) * width * 4, std::size_t(width) * 4);
    return image;
}

// Converting first means the format field is always one of the two formats decodeAt accepts.
QByteArray RawPicture::encode(const QImage& image)
{
    const QImage pixels = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                  : image.convertToFormat(QImage::Format_RGB32);
    QByteArray out("TPX1");
    for (std::uint32_t v :
         {std::uint32_t(pixels.width()), std::uint32_t(pixels.height()), std::uint32_t(pixels.format())})
        for (int shift = 0; shift < 32; shift += 8)
            out += char(v >> shift & 0xFF);
    // Each pixel is written low byte first, whatever the host's byte order, so 0xFF102030 is
    // stored as 30 20 10 FF.
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            for (int shift = 0; shift < 32; shift += 8)
                out += char(row[x] >> shift & 0xFF);
    }
    return out;
}
