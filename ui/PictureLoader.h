// Loads the game's pictures from the resources built into the program: JPEGs through our libjpeg
// decoder, BMPs and the icon through our own readers, the shape through ShapeRegion.
#pragma once
#include <QIcon>
#include <QImage>
#include <QString>

class PictureLoader {
public:
    // The set of pictures that fits a screen of this device pixel ratio: 1 for the 1x set at a
    // ratio of 1 (or less), 2 above it, drawn scaled down where the ratio is fractional.
    static int scaleFor(qreal devicePixelRatio) { return devicePixelRatio > 1.0 ? 2 : 1; }

    // ":/pictures/" + name; a picture that is missing or unreadable fails with std::runtime_error.
    // At scale 2 the 2x picture of that name (":/pictures/2x/", stored as drawn), whose device
    // pixel ratio is 2, so it takes the 1x picture's place and size.
    static QImage load(const QString& name, int scale = 1);
    static QImage decode(const QByteArray& data, const QString& name);
    // Every image of the icon file ":/pictures/" + name; fails the same way.
    static QIcon icon(const QString& name);
};
