// Reading and writing the stored pixels.
#include "RawPicture.h"

#include <cstring>

#include "ByteFields.h"

// Parses one picture from offset 0 and keeps it only if it used up every byte, so any bytes after
// a valid picture give a null image.
QImage RawPicture::decode(const QByteArray& data)
{
    qsizetype at = 0;
    QImage image = decodeAt(data, at);
    return at == data.size() ? image : QImage();
}

std::vector<QImage> RawPicture::decodeAll(const QByteArray& data)
{
    std::vector<QImage> images;
    qsizetype at = 0;
    // Pictures are read back to back. Empty data gives an empty vector, and one bad picture
    // anywhere discards all of them.
    while (at < data.size()) {
        QImage image = decodeAt(data, at);
        if (image.isNull())
            return {};
        images.push_back(std::move(image));
    }
    return images;
}

// Moves `at` past the picture only on success. On any failure it returns a null image and leaves
// `at` as it was.
QImage RawPicture::decodeAt(const QByteArray& data, qsizetype& at)
{
    if (data.size() - at < HeaderSize || std::memcmp(data.constData() + at, "TPX1", 4) != 0)
        return {};
    const std::uint32_t width = ByteFields::at(data, at + 4, 4);
    const std::uint32_t height = ByteFields::at(data, at + 8, 4);
    const auto format = static_cast<QImage::Format>(ByteFields::at(data, at + 12, 4));
    // The size is compared in 64 bits, so the largest accepted picture, 0x4000 x 0x4000 x 4 = 2^30
    // bytes, cannot overflow the product.
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) || width == 0 ||
        height == 0 || width > 0x4000 || height > 0x4000 ||
        std::uint64_t(data.size() - at - HeaderSize) < std::uint64_t(width) * height * 4)
        return {};
    QImage image(int(width), int(height), format);
    if (image.isNull())
        return {};
    // The resource's bytes need not be aligned for 32-bit pixels: copied row by row into the image.
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(data.constData()) + at + HeaderSize;
    // Source rows are packed at width*4 bytes each, so row y starts y*width*4 bytes past the
    // header.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), pixels + std::size_t(y) * width * 4, std::size_t(width) * 4);
    // For example, a 2x3 picture moves `at` by 16 + 2*3*4 = 40 bytes.
    at += HeaderSize + qsizetype(width) * height * 4;
    return image;
}

QByteArray RawPicture::encode(const QImage& image)
{
    // Converts to one of the only two formats decodeAt accepts, picking the premultiplied one
    // whenever the image has alpha.
    const QImage pixels = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                  : image.convertToFormat(QImage::Format_RGB32);
    QByteArray out("TPX1");
    // Width, height and the QImage format's enum number are each written least significant byte
    // first; decodeAt casts that number straight back to a format.
    for (std::uint32_t v :
         {std::uint32_t(pixels.width()), std::uint32_t(pixels.height()), std::uint32_t(pixels.format())})
        for (int shift = 0; shift < 32; shift += 8)
            out += char(v >> shift & 0xFF);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        // Each QRgb is written least significant byte first, whatever the host's byte order.
        for (int x = 0; x < pixels.width(); ++x)
            for (int shift = 0; shift < 32; shift += 8)
                out += char(row[x] >> shift & 0xFF);
    }
    return out;
}
