// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Loads the game's pictures from the resources built into the program, where every one is stored
// as drawn (RawPicture): no decoding, and at 1x no copy. The shape is read by ShapeRegion.
#pragma once
#include <QIcon>
#include <QImage>
#include <QString>

class PictureLoader {
public:
    // The set of pictures that fits a screen of this device pixel ratio: 1 for the 1x set at a
    // ratio of 1 (or less), 2 above it, drawn scaled down where the ratio is fractional.
    static int scaleFor(qreal devicePixelRatio) { return devicePixelRatio > 1.0 ? 2 : 1; }

    // The picture `name` (its file's name in assets/pictures without the extension) of the set of
    // this scale, ":/pictures/<scale>x/<name>.px", with that device pixel ratio, so a 2x picture
    // takes the 1x picture's place and size. In a `language` of the catalogues ("cs"), the pictures
    // that carry words are that language's, ":/pictures/<scale>x/<language>/<name>.px"; every other
    // picture, and every picture in a language without pictures of its own, is the English one.
    // A picture that is missing or unreadable fails with std::runtime_error.
    static QImage load(const QString& name, int scale = 1, const QString& language = {});
    // Every image of the window's icon `name`, stored in the 1x set; fails the same way.
    static QIcon icon(const QString& name);
};
