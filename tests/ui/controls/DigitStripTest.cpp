// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The digit strips against the font they were made from: every caption a label can show must
// give exactly the pixels QPainter::drawText gives with the labels' font, at the labels' places.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>

#include "controls/DigitStrip.h"
#include "controls/LabelFont.h"
#include "Layout.h"

namespace {

constexpr int TextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;

// A background of every colour, so any difference in blending shows, with room around a label.
constexpr int Margin = 32;

QImage noise(const QSize& label)
{
    QImage image(label.grownBy({Margin, Margin, Margin, Margin}), QImage::Format_ARGB32_Premultiplied);
    std::uint32_t seed = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | (seed >> 8));
        }
    return image;
}

// What a label painting itself does: its own coordinates, clipped to its box.
template <class Draw> QImage painted(const QImage& background, const QSize& label, Draw draw)
{
    QImage image = background;
    QPainter painter(&image);
    painter.translate(Margin, Margin);
    painter.setClipRect(QRect(QPoint(0, 0), label));
    draw(painter, QRect(QPoint(0, 0), label));
    return image;
}

std::vector<QString> captions()
{
    std::vector<QString> all;
    for (int n = -20; n <= 150; ++n)
        all.push_back(QString::number(n));
    for (int n : {1000, 1111, 11111, 99999, 1010101, 1111111111, INT_MAX, INT_MIN, -1111, -99999})
        all.push_back(QString::number(n));
    std::uint32_t seed = 7;
    for (int i = 0; i < 120; ++i) {
        seed = seed * 1664525u + 1013904223u;
        all.push_back(QString::number(static_cast<std::int32_t>(seed) >> (i % 31)));
    }
    return all;
}

}  // namespace

TEST(DigitStrip, DrawsEveryCaptionAsTheLabelsFontDoes)
{
    const struct {
        const char* name;
        QSize box;
        int pixelSize;
    } labels[] = {
        {"moves", Layout::Moves.size(), Layout::CounterPixelSize},
        {"best score", Layout::Best.size(), Layout::CounterPixelSize},
        {"winning moves", Layout::WinningMoves.size(), Layout::WinningMovesPixelSize},
        // At 2x a label draws the strip of twice the size in device pixels.
        {"moves at 2x", Layout::Moves.size() * 2, Layout::CounterPixelSize * 2},
        {"winning moves at 2x", Layout::WinningMoves.size() * 2, Layout::WinningMovesPixelSize * 2},
    };
    for (const auto& label : labels) {
        const QImage background = noise(label.box);
        const DigitStrip strip = DigitStrip::load(label.pixelSize);
        const QFont face = LabelFont::face(label.pixelSize);
        for (const QString& caption : captions()) {
            const QImage byFont = painted(background, label.box, [&](QPainter& p, const QRect& box) {
                p.setFont(face);
                p.setPen(Qt::white);
                p.drawText(box, TextFlags, caption);
            });
            bool drawn = false;
            const QImage byStrip = painted(background, label.box,
                                           [&](QPainter& p, const QRect& box) { drawn = strip.draw(p, box, caption); });
            ASSERT_TRUE(drawn) << label.name << " " << caption.toStdString();
            ASSERT_NE(byFont, background) << label.name << " " << caption.toStdString() << ": no ink";
            ASSERT_EQ(byStrip, byFont) << label.name << " " << caption.toStdString();
        }
    }
}

TEST(DigitStrip, LeavesOtherTextToTheFont)
{
    const DigitStrip strip = DigitStrip::load(Layout::CounterPixelSize);
    const QImage background = noise(Layout::Moves.size());
    for (const char* caption : {"x", "12a", " 1", "+5", "1.5"}) {
        bool drawn = true;
        const QImage image = painted(background, Layout::Moves.size(), [&](QPainter& p, const QRect& box) {
            drawn = strip.draw(p, box, QLatin1String(caption));
        });
        EXPECT_FALSE(drawn) << caption;
        EXPECT_EQ(image, background) << caption;
    }
}

TEST(DigitStrip, RefusesDamagedData)
{
    QFile file(QStringLiteral(":/pictures/digits16.strip"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    EXPECT_NO_THROW(DigitStrip{good});
    QByteArray badMagic = good;
    badMagic[3] = '2';
    QByteArray badGlyphIndex = good;
    // The first phase entry of the first character: after magic, count, characters, ascent,
    // advances and kerning.
    const int n = good[4];
    badGlyphIndex[4 + 1 + n + 4 + 2 * n + 2 * n * n] = char(0xFF);
    for (const QByteArray& bad : {QByteArray(), good.left(good.size() - 1), good + 'x', badMagic, badGlyphIndex})
        EXPECT_THROW(DigitStrip{bad}, std::runtime_error);
}
