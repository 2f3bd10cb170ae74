// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The file names are the window's: it embeds these files and looks them up by name.
#include "PictureSet.h"

#include "BmpWriter.h"
#include "ButtonPainter.h"
#include "DigitStripWriter.h"
#include "DrawnWords.h"
#include "IconPainter.h"
#include "IconWriter.h"
#include "JpegWriter.h"
#include "LettersPainter.h"
#include "OrnamentPainter.h"
#include "PictureGeometry.h"
#include "ui/pictures/RawPicture.h"
#include "RegionWriter.h"
#include "SkinPainter.h"
#include "TilePainter.h"
#include "WordPictures.h"
#include "ui/Layout.h"

#include <QBuffer>

namespace {

constexpr int PictureQuality = 92;
constexpr int TextQuality = 96;  // white text on black rings at lower qualities

// The best score a good player can beat, so the first fine win is stored.
constexpr char FirstBestScore[] = "60\r\n";

// The 2x skin as the window draws it: see-through outside the shape the region describes (the
// lime, and the first pixel of each row's run), so a window system that shapes by transparency
// shows the disc's edge at full resolution.
QImage skinOutsideClear(const QImage& skin)
{
    QImage image = skin.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        bool first = true;
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == PictureGeometry::Lime) {
                row[x] = 0;
            } else if (first) {
                row[x] = 0;
                first = false;
            }
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QByteArray png(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

}  // namespace

std::map<QString, QByteArray> PictureSet::make(const FontSet& fonts)
{
    std::map<QString, QByteArray> files;
    const QString pictures = QStringLiteral("pictures/");

    const QImage skin = SkinPainter::paint();
    files[pictures + "skin.bmp"] = BmpWriter::rgb555(skin);
    files[pictures + "shape.rgn"] = RegionWriter::fromSkin(skin, PictureGeometry::Lime);

    for (int k = 1; k <= 9; ++k)
        files[pictures + QStringLiteral("tile%1.bmp").arg(k)] = BmpWriter::rgb24(TilePainter::paint(k));
    // The marks that tell the colours apart without colour, for the window to show on request.
    for (int k = 1; k < 9; ++k) {
        files[pictures + QStringLiteral("tile%1marked.bmp").arg(k)] = BmpWriter::rgb24(TilePainter::marked(k));
        files[pictures + QStringLiteral("cellmark%1.bmp").arg(k)] = BmpWriter::rgb24(TilePainter::previewMark(k));
    }

    for (int size : {Layout::CounterPixelSize, Layout::WinningMovesPixelSize})
        files[pictures + QStringLiteral("digits%1.strip").arg(size)] = DigitStripWriter::write(size);

    // The English words; the build draws the other languages' from their catalogues.
    const DrawnWords english = DrawnWords::english();
    const std::map<QString, QImage> words = WordPictures::draw(fonts, english, 1);
    files[pictures + "newgame.bmp"] = BmpWriter::rgb24(words.at("newgame"));
    files[pictures + "help.bmp"] = BmpWriter::rgb24(words.at("help"));
    files[pictures + "exit.bmp"] = BmpWriter::rgb24(words.at("exit"));
    const ButtonPainter buttons(fonts);
    files[pictures + "close.bmp"] = BmpWriter::rgb24(buttons.close());
    files[pictures + "minimize.bmp"] = BmpWriter::rgb24(buttons.minimise());

    files[pictures + "pipe.bmp"] = BmpWriter::rgb24(OrnamentPainter::pipe());
    files[pictures + "counter.bmp"] = BmpWriter::rgb24(OrnamentPainter::counter());
    files[pictures + "frame.jpg"] = JpegWriter::encode(OrnamentPainter::frame(), PictureQuality);

    const LettersPainter letters(fonts);
    files[pictures + "logo.jpg"] = JpegWriter::encode(letters.logo(), PictureQuality);
    files[pictures + "best.jpg"] = JpegWriter::encode(words.at("best"), PictureQuality);
    files[pictures + "victory.jpg"] = JpegWriter::encode(words.at("victory"), PictureQuality);
    files[pictures + "instructions.jpg"] = JpegWriter::encode(words.at("instructions"), TextQuality);

    const IconPainter icon(fonts, skin);
    files[pictures + "tavlo.ico"] =
        IconWriter::write({{icon.paint(16), 24}, {icon.paint(24), 8}, {icon.paint(32), 8}, {icon.paint(32), 24}});
    for (int size : Layout::IconSizes)
        files[pictures + QStringLiteral("tavlo-%1.png").arg(size)] = png(icon.paint(size));

    // The same pictures at twice the size, for screens of two or more device pixels to the pixel,
    // stored as drawn (RawPicture) under the 1x names with .px for their extension.
    const QString twice = pictures + QStringLiteral("2x/");
    constexpr int Twice = 2;
    const QImage skin2 = SkinPainter::paint(Twice);
    files[twice + "skin.px"] = RawPicture::encode(skinOutsideClear(skin2));
    files[twice + "shape.rgn"] = RegionWriter::fromSkin(skin2, PictureGeometry::Lime);
    for (int k = 1; k <= 9; ++k)
        files[twice + QStringLiteral("tile%1.px").arg(k)] = RawPicture::encode(TilePainter::paint(k, Twice));
    for (int k = 1; k < 9; ++k) {
        files[twice + QStringLiteral("tile%1marked.px").arg(k)] = RawPicture::encode(TilePainter::marked(k, Twice));
        files[twice + QStringLiteral("cellmark%1.px").arg(k)] = RawPicture::encode(TilePainter::previewMark(k, Twice));
    }
    for (int size : {Layout::CounterPixelSize, Layout::WinningMovesPixelSize})
        files[pictures + QStringLiteral("digits%1.strip").arg(size * Twice)] = DigitStripWriter::write(size * Twice);
    for (const auto& [name, image] : WordPictures::draw(fonts, english, Twice))
        files[twice + name + ".px"] = RawPicture::encode(image);
    files[twice + "close.px"] = RawPicture::encode(buttons.close(Twice));
    files[twice + "minimize.px"] = RawPicture::encode(buttons.minimise(Twice));
    files[twice + "pipe.px"] = RawPicture::encode(OrnamentPainter::pipe(Twice));
    files[twice + "counter.px"] = RawPicture::encode(OrnamentPainter::counter(Twice));
    files[twice + "frame.px"] = RawPicture::encode(OrnamentPainter::frame(Twice));
    files[twice + "logo.px"] = RawPicture::encode(letters.logo(Twice));

    files[QStringLiteral("data/data.iso")] = QByteArray(FirstBestScore);
    return files;
}
