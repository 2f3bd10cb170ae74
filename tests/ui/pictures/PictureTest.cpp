// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Reading pictures and the stored shape, and drawing pictures with their options.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QResource>
#include <QWidget>
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "LocaleEnvironment.h"
#include "ScratchFolder.h"
#include "controls/PictureBox.h"
#include "pictures/PictureLoader.h"
#include "PictureSource.h"
#include "pictures/RawPicture.h"
#include "pictures/ResourcePages.h"
#include "pictures/ShapeRegion.h"
#include "window/GameWindow.h"

namespace {

// A file's or a resource's bytes.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// A picture file as drawn, from assets/pictures.
QByteArray drawnFile(const QString& name)
{
    return bytesOf(QStringLiteral(TAVLO_ASSETS "/pictures/") + name);
}

// The languages of po/LINGUAS ("cs,de"), and the pictures that carry words, which each has of its own.
const QStringList Languages = QStringLiteral(TAVLO_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
const QStringList WordPictures = {QStringLiteral("newgame"), QStringLiteral("help"),    QStringLiteral("exit"),
                                  QStringLiteral("best"),    QStringLiteral("victory"), QStringLiteral("instructions")};

void putU32(QByteArray& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char(v >> (8 * i) & 0xFF));
}

TEST(PictureLoader, ReadsTheSkinWithLimeCornersAndFailsOnAMissingPicture)
{
    const QImage skin = PictureLoader::load(QStringLiteral("skin"));
    ASSERT_EQ(skin.size(), QSize(488, 489));
    const QRgb lime = skin.pixel(0, 0);
    EXPECT_EQ(qRed(lime), 0);
    EXPECT_GE(qGreen(lime), 248);
    EXPECT_EQ(qBlue(lime), 0);
    EXPECT_EQ(skin.pixel(487, 488), lime);
    EXPECT_NE(skin.pixel(244, 244), lime);
    EXPECT_THROW(PictureLoader::load(QStringLiteral("missing")), std::runtime_error);
    EXPECT_THROW(PictureLoader::load(QStringLiteral("missing"), 2), std::runtime_error);
}

// A resource's pages are given back once it is copied out: the bytes stay, whatever
// memory holds them (a resource registered from memory is on the heap, where dropping the pages
// would zero them), and a picture the window loads again comes out the same.
TEST(ResourcePages, GivenBackPagesKeepTheirBytes)
{
    std::vector<unsigned char> bytes(5 * 4096 + 123);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 1);
    const std::vector<unsigned char> before = bytes;
    ResourcePages::release(bytes.data() + 1, bytes.size() - 1);
    EXPECT_EQ(bytes, before);
    const QImage close = PictureLoader::load(QStringLiteral("close"));
    EXPECT_EQ(PictureLoader::load(QStringLiteral("close")), close);
}

// The window's icon, made from the stored images, has the same sizes and pixels as Qt's reading of
// the icon file.
TEST(PictureLoader, TheIconIsQtsReadingOfTheIconFile)
{
    const QIcon qtIcon(QStringLiteral(TAVLO_ASSETS "/pictures/tavlo.ico"));
    const QIcon ourIcon = PictureLoader::icon(QStringLiteral("tavlo"));
    ASSERT_EQ(ourIcon.availableSizes(), qtIcon.availableSizes());
    for (const QSize size : qtIcon.availableSizes())
        EXPECT_EQ(ourIcon.pixmap(size).toImage(), qtIcon.pixmap(size).toImage()) << size.width();
    EXPECT_THROW(PictureLoader::icon(QStringLiteral("missing")), std::runtime_error);
}

TEST(PictureBox, LeavesOutTheBottomLeftColourOnlyWhenTransparent)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(QColor(0, 255, 0));
    picture.setPixel(1, 0, qRgb(10, 20, 30));
    picture.setPixel(2, 1, qRgb(0, 254, 0));
    QWidget parent;
    const PictureBox clear(&parent, QRect(5, 6, 1, 1), picture, {true, false, true});
    EXPECT_EQ(clear.geometry(), QRect(5, 6, 3, 2));  // auto-size takes the picture's size
    const QImage& drawn = clear.drawnPicture();
    EXPECT_EQ(qAlpha(drawn.pixel(0, 1)), 0);
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
    EXPECT_EQ(drawn.pixel(1, 0), qRgb(10, 20, 30));
    EXPECT_EQ(drawn.pixel(2, 1), qRgb(0, 254, 0));  // only the exact colour is see-through
    const PictureBox opaque(&parent, QRect(0, 0, 3, 2), picture, {false, false, false});
    EXPECT_EQ(qAlpha(opaque.drawnPicture().pixel(0, 1)), 255);
}

TEST(PictureBox, CentresWithHalvesRoundedDown)
{
    const QImage picture(3, 2, QImage::Format_RGB32);
    QWidget parent;
    const struct {
        QSize box;
        bool centred;
        QPoint offset;
    } cases[] = {{{10, 5}, true, {3, 1}},
                 {{3, 2}, true, {0, 0}},
                 {{10, 5}, false, {0, 0}},
                 {{2, 1}, true, {-1, -1}},
                 {{490, 57}, true, {243, 27}}};
    for (const auto& c : cases) {
        const PictureBox box(&parent, QRect(QPoint(0, 0), c.box), picture, {false, c.centred, false});
        EXPECT_EQ(box.pictureOffset(), c.offset) << c.box.width() << "x" << c.box.height();
    }
}

QByteArray storedRegion(std::uint32_t length, std::uint32_t headerSize, std::uint32_t type, std::uint32_t count,
                        const std::vector<QRect>& rects)
{
    QByteArray b;
    putU32(b, length);
    if (length == 0)
        return b;
    for (std::uint32_t v : {headerSize, type, count, count * 16, 0u, 0u, 0u, 0u})
        putU32(b, v);
    for (const QRect& r : rects)
        for (int v : {r.left(), r.top(), r.right() + 1, r.bottom() + 1})
            putU32(b, std::uint32_t(v));
    return b;
}

TEST(ShapeRegion, ReadsRectanglesAndNoShapeForZero)
{
    EXPECT_FALSE(ShapeRegion::parse(storedRegion(0, 0, 0, 0, {})).has_value());
    const std::vector<QRect> rects = {QRect(3, 0, 4, 1), QRect(1, 1, 8, 2)};
    const auto parsed = ShapeRegion::parse(storedRegion(32 + 32, 32, 1, 2, rects));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, rects);
    const QRegion region = ShapeRegion::toRegion(*parsed);
    EXPECT_TRUE(region.contains(QPoint(3, 0)));
    EXPECT_FALSE(region.contains(QPoint(2, 0)));
    EXPECT_TRUE(region.contains(QPoint(8, 2)));
    EXPECT_FALSE(region.contains(QPoint(9, 2)));
}

TEST(ShapeRegion, RefusesDamagedDescriptions)
{
    const std::vector<QRect> one = {QRect(0, 0, 2, 2)};
    const QByteArray cases[] = {
        QByteArray("\x01\x00", 2),                 // shorter than the length
        storedRegion(48, 32, 1, 1, one).left(40),  // shorter than N says
        storedRegion(48, 40, 1, 1, one),           // wrong header size
        storedRegion(48, 32, 2, 1, one),           // not a rectangle list
        storedRegion(48, 32, 1, 2, one),           // more rectangles than N holds
        storedRegion(16, 32, 1, 0, {}),            // N shorter than the header
        storedRegion(48, 32, 1, 0xFFFFFFFFu, one)  // a count whose size overflows
    };
    for (const QByteArray& stored : cases)
        EXPECT_THROW(ShapeRegion::parse(stored), std::runtime_error) << stored.toHex().constData();
}

// Every picture of the window has its 2x picture: twice as many device pixels, in the 1x picture's
// place and size; the pictures whose bottom-left colour the window leaves out keep that colour.
TEST(PictureLoader, EveryPictureHasA2xPictureTwiceItsSize)
{
    const char* names[] = {"skin",  "tile1",    "tile2",   "tile3", "tile4", "tile5",   "tile6",        "tile7",
                           "tile8", "tile9",    "frame",   "logo",  "best",  "victory", "instructions", "pipe",
                           "close", "minimize", "newgame", "help",  "exit",  "counter"};
    QStringList all;
    for (const char* name : names)
        all.append(QLatin1String(name));
    for (int k = 1; k <= 8; ++k)
        all << QStringLiteral("tile%1marked").arg(k) << QStringLiteral("cellmark%1").arg(k);
    for (const QString& name : all) {
        SCOPED_TRACE(name.toStdString());
        const QImage once = PictureLoader::load(name);
        const QImage twice = PictureLoader::load(name, 2);
        EXPECT_EQ(twice.devicePixelRatio(), 2.0);
        EXPECT_EQ(twice.size(), once.size() * 2);
        EXPECT_EQ(twice.deviceIndependentSize().toSize(), once.size());
    }
    for (const char* keyed : {"pipe", "exit", "counter"}) {
        SCOPED_TRACE(keyed);
        const QImage once = PictureLoader::load(QLatin1String(keyed));
        const QImage twice = PictureLoader::load(QLatin1String(keyed), 2);
        EXPECT_EQ(twice.pixel(0, twice.height() - 1), once.pixel(0, once.height() - 1));
    }
}

// The build stores every drawn 1x picture through the game's decoders; what the window loads must be
// exactly what the drawn file decodes to, and no drawn picture may be left out.
TEST(PictureLoader, Every1xPictureIsItsDrawnFileDecoded)
{
    const QStringList stored = QDir(QStringLiteral(":/pictures/1x")).entryList(QDir::Files);
    const QStringList drawn =
        QDir(QStringLiteral(TAVLO_ASSETS "/pictures"))
            .entryList({QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.ico")});
    ASSERT_EQ(stored.size(), drawn.size());
    for (const QString& file : drawn) {
        SCOPED_TRACE(file.toStdString());
        const QString name = QFileInfo(file).completeBaseName();
        const std::vector<QImage> decoded = PictureSource::decode(drawnFile(file), file);
        ASSERT_FALSE(decoded.empty());
        if (file.endsWith(QStringLiteral(".ico"))) {
            const std::vector<QImage> loaded =
                RawPicture::decodeAll(bytesOf(QStringLiteral(":/pictures/1x/") + name + QStringLiteral(".px")));
            ASSERT_EQ(loaded.size(), decoded.size());
            for (std::size_t i = 0; i < decoded.size(); ++i)
                EXPECT_EQ(loaded[i], decoded[i].convertToFormat(QImage::Format_ARGB32_Premultiplied)) << "image " << i;
            continue;
        }
        const QImage loaded = PictureLoader::load(name);
        EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
        EXPECT_EQ(loaded, decoded.front().convertToFormat(QImage::Format_RGB32));
    }
}

// Loading a 1x picture copies nothing: the window draws straight from the program's resources. A
// resource whose bytes lose their alignment (a file of another size among them) fails here.
TEST(PictureLoader, Every1xPictureIsDrawnFromTheProgramUncopied)
{
    const QStringList files = QDir(QStringLiteral(":/pictures/1x")).entryList(QDir::Files);
    ASSERT_GE(files.size(), 20);
    for (const QString& file : files) {
        const QString name = QFileInfo(file).completeBaseName();
        if (name == QStringLiteral("tavlo"))
            continue;  // the icon's images become pixmaps
        SCOPED_TRACE(file.toStdString());
        const QResource stored(QStringLiteral(":/pictures/1x/") + file);
        EXPECT_EQ(PictureLoader::load(name).constBits(), stored.data() + RawPicture::HeaderSize);
    }
    for (const QString& language : Languages) {
        for (const QString& name : WordPictures) {
            SCOPED_TRACE((language + "/" + name).toStdString());
            const QResource stored(QStringLiteral(":/pictures/1x/%1/%2.px").arg(language, name));
            EXPECT_EQ(PictureLoader::load(name, 1, language).constBits(), stored.data() + RawPicture::HeaderSize);
        }
    }
}

// In each language of the catalogues the pictures that carry words are the ones the build's
// generator drew from that language's catalogue, at 1x and 2x, other than the English; every other
// picture, and every picture in a language without pictures of its own, is the English one.
TEST(PictureLoader, ALanguageHasItsOwnWordsAndTheEnglishPicturesBesides)
{
    ASSERT_FALSE(Languages.isEmpty());
    for (const QString& language : Languages) {
        for (int scale : {1, 2}) {
            for (const QString& name : WordPictures) {
                SCOPED_TRACE((language + "/" + name).toStdString() + " at " + std::to_string(scale) + "x");
                const QImage drawn = RawPicture::decode(
                    bytesOf(QStringLiteral(TAVLO_STORED_PICTURES "/%1x/%2/%3.px").arg(scale).arg(language, name)));
                ASSERT_FALSE(drawn.isNull());
                const QImage loaded = PictureLoader::load(name, scale, language);
                EXPECT_EQ(loaded.devicePixelRatio(), scale);
                EXPECT_EQ(loaded, drawn);
                // The English instructions are Czech over English already, as Czech ones are.
                if (name != QStringLiteral("instructions")) {
                    EXPECT_NE(loaded, PictureLoader::load(name, scale));
                }
                EXPECT_EQ(PictureLoader::load(name, scale, QStringLiteral("xx")), PictureLoader::load(name, scale));
            }
            for (const char* other : {"skin", "tile1", "close", "logo", "counter"})
                EXPECT_EQ(PictureLoader::load(QLatin1String(other), scale, language),
                          PictureLoader::load(QLatin1String(other), scale))
                    << other;
        }
    }
}

// A control's picture as the window draws it is `expected`, where it is not see-through.
void expectDrawn(const PictureBox* box, const QImage& expected)
{
    ASSERT_NE(box, nullptr);
    const QImage& drawn = box->drawnPicture();
    ASSERT_EQ(drawn.size(), expected.size());
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)) != 0 && drawn.pixel(x, y) != expected.pixel(x, y))
                FAIL() << "differs at " << x << "," << y;
}

// The window draws the words of the language gettext chose, in the generator's pictures of that
// language; where no catalogue is read, the committed English pictures.
TEST(PictureLoader, TheWindowDrawsTheWordsOfThePlayersLanguage)
{
    const struct {
        const char* lang;
        const char* language;
        QString pictures;  // "" for the English
    } cases[] = {{"cs_CZ.UTF-8", "", QStringLiteral("cs")},
                 {"de_DE.UTF-8", "", QStringLiteral("de")},
                 {"cs_CZ.UTF-8", "de", QStringLiteral("de")},
                 {"en_US.UTF-8", "", QString()},
                 {"C", "", QString()}};
    const struct {
        const char* object;
        const char* picture;
        const char* drawnFile;
    } words[] = {{"newGameButton", "newgame", "newgame.bmp"},  {"helpButton", "help", "help.bmp"},
                 {"exitButton", "exit", "exit.bmp"},           {"bestHeading", "best", "best.jpg"},
                 {"victoryHeading", "victory", "victory.jpg"}, {"instructions", "instructions", "instructions.jpg"}};
    const ScratchFolder runFolder(ScratchFolder::Working{});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " LANGUAGE=" + c.language);
        const LocaleEnvironment locale(c.lang, c.language);
        const GameWindow window;
        for (const auto& word : words) {
            SCOPED_TRACE(word.object);
            const QImage expected =
                c.pictures.isEmpty()
                    ? PictureSource::decode(drawnFile(QLatin1String(word.drawnFile)), QLatin1String(word.drawnFile))
                          .front()
                          .convertToFormat(QImage::Format_RGB32)
                    : RawPicture::decode(bytesOf(QStringLiteral(TAVLO_STORED_PICTURES "/1x/%1/%2.px")
                                                     .arg(c.pictures, QLatin1String(word.picture))));
            expectDrawn(window.findChild<PictureBox*>(QLatin1String(word.object)), expected);
        }
    }
}

// Stored pictures read back as written, one or several in a row; anything cut or foreign is refused.
TEST(RawPicture, ReadsWhatItWroteAndRefusesDamagedData)
{
    QImage opaque(3, 2, QImage::Format_RGB32);
    opaque.fill(qRgb(10, 20, 30));
    opaque.setPixel(2, 1, qRgb(200, 100, 0));
    QImage clear(2, 2, QImage::Format_ARGB32_Premultiplied);
    clear.fill(qRgba(0, 0, 0, 0));
    clear.setPixel(1, 0, qRgba(40, 20, 10, 128));
    const QByteArray one = RawPicture::encode(opaque);
    const QByteArray two = one + RawPicture::encode(clear);
    EXPECT_EQ(RawPicture::decode(one), opaque);
    EXPECT_EQ(RawPicture::decodeAll(two), (std::vector<QImage>{opaque, clear}));
    for (const QByteArray& bad : {one.left(one.size() - 1), one + 'x', two, QByteArray("TPX2") + one.mid(4),
                                  one.left(RawPicture::HeaderSize), QByteArray()})
        EXPECT_TRUE(RawPicture::decode(bad).isNull()) << bad.size();
    for (const QByteArray& bad : {two.left(two.size() - 1), two + 'x', QByteArray()})
        EXPECT_TRUE(RawPicture::decodeAll(bad).empty()) << bad.size();
}

// In place only where 32-bit pixels may be read where they lie; elsewhere the same picture, copied.
TEST(RawPicture, ReadsInPlaceOnlyWherePixelsAreAligned)
{
    QImage opaque(3, 2, QImage::Format_RGB32);
    opaque.fill(qRgb(10, 20, 30));
    const QByteArray stored = RawPicture::encode(opaque);
    const QByteArray shifted = QByteArray(1, '\0') + stored;
    const std::vector<QImage> aligned = RawPicture::decodeAllInPlace(stored);
    const std::vector<QImage> unaligned =
        RawPicture::decodeAllInPlace(QByteArray::fromRawData(shifted.constData() + 1, stored.size()));
    ASSERT_EQ(aligned.size(), 1u);
    ASSERT_EQ(unaligned.size(), 1u);
    EXPECT_EQ(aligned.front().constBits(), reinterpret_cast<const uchar*>(stored.constData()) + RawPicture::HeaderSize);
    EXPECT_NE(unaligned.front().constBits(),
              reinterpret_cast<const uchar*>(shifted.constData()) + 1 + RawPicture::HeaderSize);
    EXPECT_EQ(aligned.front(), opaque);
    EXPECT_EQ(unaligned.front(), opaque);
}

}  // namespace
