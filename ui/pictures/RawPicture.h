// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A picture stored as the window draws it, so it loads with no decoding and at most one copy: every
// picture the game carries (the build stores the 1x set, the picture generator writes the 2x set).
//
// File (little-endian): "TPX1"; u32 width; u32 height; u32 format, the QImage::Format of the pixels
// (Format_RGB32 or Format_ARGB32_Premultiplied); then width x height 32-bit pixels, row by row from
// the top, each as a little-endian 0xAARRGGBB. An icon's images are such pictures one after another.
#pragma once
#include <QByteArray>
#include <QImage>
#include <vector>

class RawPicture {
public:
    static constexpr int HeaderSize = 16;

    // The picture, or a null image when the data is not such a file.
    static QImage decode(const QByteArray& data);
    // The pictures stored one after another, in order; empty when the data is not such a sequence.
    static std::vector<QImage> decodeAll(const QByteArray& data);
    // As decodeAll, for bytes that last as long as the program (a resource built into it): an
    // image whose pixels lie aligned for 32-bit access reads them where they are, uncopied, until
    // it is changed.
    static std::vector<QImage> decodeAllInPlace(const QByteArray& lasting);
    static QByteArray encode(const QImage& image);

private:
    static std::vector<QImage> decodeSequence(const QByteArray& data, bool inPlace);
    // The picture that starts at `at`, which is moved past it; a null image when there is none.
    static QImage decodeAt(const QByteArray& data, qsizetype& at, bool inPlace);
};
