// Picture loading by file type.
#include "PictureLoader.h"

#include <QFile>
#include <QPixmap>
#include <stdexcept>

#include "BmpDecoder.h"
#include "IconDecoder.h"
#include "JpegDecoder.h"
#include "RawPicture.h"

namespace {

// Reads from the program's built-in resources; a missing name throws rather than giving empty
// data.
QByteArray readPicture(const QString& name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open picture " + name.toStdString());
    return file.readAll();
}

}  // namespace

QImage PictureLoader::load(const QString& name, int scale)
{
    if (scale == 1)
        return decode(readPicture(name), name);
    // The 2x picture is the RawPicture file under 2x/ with the extension replaced by .px:
    // "board.bmp" becomes "2x/board.px".
    const QString twice = QStringLiteral("2x/") + name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".px");
    QImage image = RawPicture::decode(readPicture(twice));
    if (image.isNull())
        throw std::runtime_error("Cannot read picture " + twice.toStdString());
    // With the ratio set to the scale, a 2x image 200 pixels wide lays out as 100, the 1x size.
    image.setDevicePixelRatio(scale);
    return image;
}

QImage PictureLoader::decode(const QByteArray& data, const QString& name)
{
    // Only a name ending in ".jpg" goes to the JPEG decoder; every other name is read as a BMP,
    // and a null result throws.
    const QImage image = name.endsWith(QStringLiteral(".jpg")) ? JpegDecoder::decode(data) : BmpDecoder::decode(data);
    if (image.isNull())
        throw std::runtime_error("Cannot read picture " + name.toStdString());
    return image;
}

QIcon PictureLoader::icon(const QString& name)
{
    // An empty list means the file is not an icon the decoder reads, which throws like a missing
    // file.
    const std::vector<QImage> images = IconDecoder::decode(readPicture(name));
    if (images.empty())
        throw std::runtime_error("Cannot read picture " + name.toStdString());
    // A later image of a size already held replaces the earlier one, as when Qt reads the file.
    QIcon icon;
    for (const QImage& image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
