// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Decodes the window's icon file held in memory: every image of an ICO directory of 24-bit and
// 8-bit bitmaps with their AND masks. Read directly, so no image-format plugin is looked for; the
// images are the ones Qt's own ICO reader gives (a 24-bit image's mask is not applied there).
#pragma once
#include <QByteArray>
#include <QImage>
#include <vector>

class IconDecoder {
public:
    // The images in directory order, premultiplied ARGB; empty when the data is not such an icon.
    static std::vector<QImage> decode(const QByteArray& data);
};
