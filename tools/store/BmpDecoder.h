// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Decodes the game's BMP pictures held in memory: uncompressed 24-bit, and 16-bit with or without
// bit-field masks; rows bottom first or top first. Read directly, so no image-format plugin is
// looked for; the pixels are the ones Qt's own BMP reader gives.
#pragma once
#include <QByteArray>
#include <QImage>

class BmpDecoder {
public:
    // The picture as 32-bit RGB, or a null image when the data is not a BMP of those kinds.
    static QImage decode(const QByteArray& data);
};
