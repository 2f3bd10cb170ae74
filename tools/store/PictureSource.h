// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game's pictures as drawn in assets/pictures (BMP, JPEG, the icon), decoded by the game's own
// decoders; the build stores what they give as RawPicture files, which the window loads.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

class PictureSource {
public:
    // The images of the file of this name (".jpg", ".ico", otherwise a BMP): one, or every image of
    // an icon in directory order; empty when the data is not such a file.
    static std::vector<QImage> decode(const QByteArray& data, const QString& name);
};
