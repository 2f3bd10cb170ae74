// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// tavlo_store_picture SOURCE STORED: the build step that turns a picture of assets/pictures into
// the form the game carries, its pixels as the window draws them (RawPicture; an icon's images one
// after another), so the game copies its pictures at start-up instead of decoding them.
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cstdio>

#include "PictureSource.h"
#include "ui/pictures/RawPicture.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tavlo_store_picture SOURCE STORED\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tavlo_store_picture: %s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    const std::vector<QImage> images = PictureSource::decode(in.readAll(), source);
    if (images.empty()) {
        std::fprintf(stderr, "tavlo_store_picture: %s: not a picture the game reads\n", argv[1]);
        return 1;
    }
    QByteArray stored;
    for (const QImage& image : images)
        stored += RawPicture::encode(image);
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(stored) != stored.size() || !out.commit()) {
        std::fprintf(stderr, "tavlo_store_picture: %s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
