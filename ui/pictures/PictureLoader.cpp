// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Picture loading from the stored sets.
#include "pictures/PictureLoader.h"

#include <QPixmap>
#include <QResource>
#include <stdexcept>

#include "pictures/RawPicture.h"

namespace {

QString storedPath(const QString& name, int scale)
{
    return QStringLiteral(":/pictures/%1x/%2.px").arg(scale).arg(name);
}

QString storedPath(const QString& name, int scale, const QString& language)
{
    if (!language.isEmpty()) {
        const QString own = QStringLiteral(":/pictures/%1x/%2/%3.px").arg(scale).arg(language, name);
        if (QResource(own).isValid())
            return own;
    }
    return storedPath(name, scale);
}

// A stored picture's images, drawn straight from the resource (stored uncompressed, built into the
// program): loading one copies nothing.
std::vector<QImage> readPictures(const QString& path)
{
    const QResource stored(path);
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression)
        throw std::runtime_error("Cannot open picture " + path.toStdString());
    return RawPicture::decodeAllInPlace(
        QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

[[noreturn]] void unreadable(const QString& path)
{
    throw std::runtime_error("Cannot read picture " + path.toStdString());
}

}  // namespace

QImage PictureLoader::load(const QString& name, int scale, const QString& language)
{
    const QString path = storedPath(name, scale, language);
    const std::vector<QImage> images = readPictures(path);
    if (images.size() != 1)
        unreadable(path);
    // Qt 6.4 copies a read-only image to set a ratio other than 1: the 2x set is copied, the 1x
    // set never.
    QImage image = images.front();
    image.setDevicePixelRatio(scale);
    return image;
}

QIcon PictureLoader::icon(const QString& name)
{
    const QString path = storedPath(name, 1);
    const std::vector<QImage> images = readPictures(path);
    if (images.empty())
        unreadable(path);
    // A later image of a size already held replaces the earlier one, as when Qt reads the icon file.
    QIcon icon;
    for (const QImage& image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
