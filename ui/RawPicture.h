// A picture stored as the window draws it, so it loads with one copy and no decoding: the 2x set.
//
// File (little-endian): "TPX1"; u32 width; u32 height; u32 format, the QImage::Format of the pixels
// (Format_RGB32 or Format_ARGB32_Premultiplied); then width x height 32-bit pixels, row by row from
// the top, each as a little-endian 0xAARRGGBB.
#pragma once
#include <QByteArray>
#include <QImage>

class RawPicture {
public:
    static constexpr int HeaderSize = 16;

    // The picture, or a null image when the data is not such a file.
    static QImage decode(const QByteArray& data);
    static QByteArray encode(const QImage& image);
};
