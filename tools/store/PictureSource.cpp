// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Picks the decoder by the file's extension.
#include "PictureSource.h"

#include "BmpDecoder.h"
#include "IconDecoder.h"
#include "JpegDecoder.h"

std::vector<QImage> PictureSource::decode(const QByteArray& data, const QString& name)
{
    if (name.endsWith(QStringLiteral(".ico")))
        return IconDecoder::decode(data);
    const QImage image = name.endsWith(QStringLiteral(".jpg")) ? JpegDecoder::decode(data) : BmpDecoder::decode(data);
    if (image.isNull())
        return {};
    return {image};
}
