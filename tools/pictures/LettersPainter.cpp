// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Glowing letters are drawn twice: first their shape blurred into a halo, then the letters with a
// gradient fill and a dark outline.
#include "LettersPainter.h"

#include "FontSet.h"
#include "PictureGeometry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Three passes of a box blur approximate a Gaussian; only the alpha channel matters for a halo.
QImage blurred(const QImage& source, int radius)
{
    // Converting to premultiplied ARGB32 lets every pixel be read as one QRgb. It also means the
    // colour bytes are already weighted by alpha, so transparent pixels spread nothing coloured
    // into their neighbours.
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    std::vector<int> line;
    // Each pass first blurs the columns (horizontal 0: w lines of h pixels), then the rows (h
    // lines of w pixels).
    for (int pass = 0; pass < 3; ++pass) {
        for (int horizontal = 0; horizontal < 2; ++horizontal) {
            const int lines = horizontal ? h : w;
            const int length = horizontal ? w : h;
            for (int l = 0; l < lines; ++l) {
                // at(i) returns the i-th pixel of line l by reference: column i of scanline l for
                // a row, or row i of column l for a column. Returning a reference lets the blurred
                // value be written back in place.
                auto at = [&](int i) -> QRgb& {
                    return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(l))[i]
                                      : reinterpret_cast<QRgb*>(image.scanLine(i))[l];
                };
                // Each byte of the QRgb is blurred on its own; shifts 0, 8, 16 and 24 select blue,
                // green, red and alpha in ARGB32's packing.
                for (int channel = 0; channel < 4; ++channel) {
                    const int shift = channel * 8;
                    // The line is copied out before any writes, because the sum for pixel i reads
                    // neighbours that would otherwise already be blurred.
                    line.assign(static_cast<size_t>(length), 0);
                    for (int i = 0; i < length; ++i)
                        line[static_cast<size_t>(i)] = static_cast<int>((at(i) >> shift) & 0xFF);
                    std::vector<int> out(static_cast<size_t>(length));
                    for (int i = 0; i < length; ++i) {
                        int sum = 0;
                        // Pixels past either end count as zero, but the divisor stays 2*radius+1,
                        // so edges fade towards transparent. For example, with radius 3, pixel 0
                        // sums only four pixels yet divides by 7.
                        for (int k = -radius; k <= radius; ++k) {
                            const int j = i + k;
                            if (j >= 0 && j < length)
                                sum += line[static_cast<size_t>(j)];
                        }
                        out[static_cast<size_t>(i)] = sum / (2 * radius + 1);
                    }
                    for (int i = 0; i < length; ++i)
                        at(i) = (at(i) & ~(0xFFu << shift)) | (static_cast<QRgb>(out[static_cast<size_t>(i)]) << shift);
                }
            }
        }
    }
    return image;
}

// Where a heading's word is drawn: the room it is centred in, its largest letters (the English
// word's) and the smallest still read at a glance, and its outline's width.
struct Heading {
    // The area, in window pixels, whose centre the word is centred on and which the outlined word
    // must fit inside.
    QSize room;
    int largest;
    int smallest;
    // The outline pen's width at scale 1; headingSize also adds it to the measured letters.
    double edge;
};

// The best score is drawn over the heading's lowest rows; the word keeps to the rows above it.
constexpr int BestScoreRows = 6;
// The room is the picture made six rows shorter at the bottom, so centring in it lifts the word
// clear of the score.
const Heading BestHeading{PictureGeometry::Best - QSize(0, BestScoreRows), 22, 15, 2.0};
const Heading VictoryHeading{PictureGeometry::Victory, 21, 14, 1.2};
// The room a heading's outlined letters keep clear on every side, for the glow around them.
constexpr int HeadingMargin = 4;

int headingSize(const FontSet& fonts, const QString& word, const Heading& heading)
{
    // Sizes are tried one at a time from largest down; the first that fits wins, so a short word
    // keeps the English word's size.
    for (int size = heading.largest; size >= heading.smallest; --size) {
        QPainterPath path;
        path.addText(0, 0, fonts.sans(size, true), word);
        // The outline pen straddles the path, sticking out half its width on each side. Adding the
        // full width to both dimensions covers both sides. For a room 120 wide, the outlined word
        // may be at most 112 wide.
        const QSizeF outlined = path.boundingRect().size() + QSizeF(heading.edge, heading.edge);
        if (outlined.width() <= heading.room.width() - 2 * HeadingMargin &&
            outlined.height() <= heading.room.height() - 2 * HeadingMargin)
            return size;
    }
    // Reached only when even heading.smallest is too large.
    throw std::runtime_error("the heading \"" + word.toStdString() + "\" does not fit its picture");
}

// The letters centred in `box`, capitals centred by their own height; in device pixels.
QPainterPath centred(const QString& text, const QFont& font, const QRectF& box, int scale)
{
    // The text is first laid out at the origin to measure where its ink lies. Subtracting that
    // ink's centre from the box's centre centres the glyphs themselves, not the font's ascent and
    // descent. The final scale puts the path in device pixels, because glow and letters paint
    // without a painter transform.
    QPainterPath atOrigin;
    atOrigin.addText(0, 0, font, text);
    QPainterPath path;
    path.addText(box.center() - atOrigin.boundingRect().center(), font, text);
    return QTransform::fromScale(scale, scale).map(path);
}

void glow(QImage& target, const QPainterPath& letters, const QColor& colour, int radius, int strength)
{
    // A separate transparent layer, so the blur spreads only the letters' shape and not what is
    // already on the target.
    QImage halo(target.size(), QImage::Format_ARGB32_Premultiplied);
    halo.fill(Qt::transparent);
    QPainter hp(&halo);
    hp.setRenderHint(QPainter::Antialiasing);
    // The wide pen fattens the letters before blurring. For example, the logo's radius of 5*scale
    // gives a pen 4*scale wide.
    hp.setPen(QPen(colour, radius * 0.8));
    hp.setBrush(colour);
    hp.drawPath(letters);
    // The painter must release the image before blurred converts and reads it.
    hp.end();
    halo = blurred(halo, radius);
    QPainter p(&target);
    // Each draw composites the halo over the target again, so a strength of 2 makes the glow
    // denser.
    for (int i = 0; i < strength; ++i)
        p.drawImage(0, 0, halo);
}

// The letters filled from top to bottom through `fill`, inside a dark outline.
void letters(QImage& target, const QPainterPath& path, const QGradientStops& fill, const QColor& edge, double edgeWidth)
{
    // The gradient runs from the letters' top to their bottom, so the first stop always meets
    // their top edge at any size.
    QLinearGradient gradient(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
    gradient.setStops(fill);
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The outline is stroked first and the fill drawn over it. The fill hides the inner half of
    // the stroke, so only about half of edgeWidth shows outside the letters.
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawPath(path);
}

}  // namespace

QImage LettersPainter::logo(int scale) const
{
    const QSize size = PictureGeometry::Logo;
    // RGB32 is opaque; the scope below ends its painter before glow and letters open their own
    // painters on the same image.
    QImage image(size * scale, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.scale(scale, scale);
        QRadialGradient ground(size.width() / 2.0, size.height() / 2.0, size.width() / 1.6);
        ground.setColorAt(0.0, QColor(70, 14, 2));
        ground.setColorAt(0.6, QColor(26, 4, 0));
        ground.setColorAt(1.0, QColor(6, 0, 0));
        p.fillRect(QRect(QPoint(0, 0), size), ground);
        p.setPen(QColor(124, 30, 8));
        p.drawRect(0, 0, size.width() - 1, size.height() - 1);
        p.setPen(QColor(44, 8, 0));
        p.drawRect(1, 1, size.width() - 3, size.height() - 3);
    }
    // The path is already in device pixels, so the glow radius and edge width are multiplied by
    // scale as well.
    const QPainterPath path = centred("Tavlo", fonts_.sans(44, true), QRectF(QPointF(0, 0), QSizeF(size)), scale);
    glow(image, path, QColor(255, 110, 0, 150), 5 * scale, 2);
    letters(image, path,
            {{0.0, QColor(255, 246, 170)},
             {0.35, QColor(255, 206, 60)},
             {0.7, QColor(248, 124, 18)},
             {1.0, QColor(200, 40, 8)}},
            QColor(60, 8, 0), 2.5 * scale);
    return image;
}

int LettersPainter::bestSize(const QString& word) const
{
    return headingSize(fonts_, word, BestHeading);
}

int LettersPainter::victorySize(const QString& word) const
{
    return headingSize(fonts_, word, VictoryHeading);
}

QImage LettersPainter::best(const QString& word, int scale) const
{
    const QSize size = PictureGeometry::Best;
    QImage image(size * scale, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.scale(scale, scale);
        QLinearGradient ground(0, 0, 0, size.height());
        ground.setColorAt(0.0, QColor(40, 28, 14));
        ground.setColorAt(1.0, QColor(12, 8, 4));
        p.fillRect(QRect(QPoint(0, 0), size), ground);
        p.setPen(QColor(110, 80, 30));
        p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    }
    // bestSize throws if the word cannot fit; the path is anchored at the picture's top left, so
    // the lowest BestScoreRows rows stay clear.
    const QPainterPath path =
        centred(word, fonts_.sans(bestSize(word), true), QRectF(QPointF(0, 0), QSizeF(BestHeading.room)), scale);
    glow(image, path, QColor(255, 200, 60, 90), 3 * scale, 1);
    letters(image, path,
            {{0.0, QColor(255, 244, 176)},
             {0.45, QColor(246, 200, 70)},
             {0.55, QColor(214, 154, 30)},
             {1.0, QColor(168, 110, 18)}},
            QColor(50, 30, 4), BestHeading.edge * scale);
    return image;
}

QImage LettersPainter::victory(const QString& word, int scale) const
{
    const QSize size = PictureGeometry::Victory;
    QImage image(size * scale, QImage::Format_RGB32);
    // Black is the only ground; the glow is what lights it.
    image.fill(Qt::black);
    const QPainterPath path =
        centred(word, fonts_.sans(victorySize(word), true), QRectF(QPointF(0, 0), QSizeF(VictoryHeading.room)), scale);
    glow(image, path, QColor(255, 70, 0, 170), 3 * scale, 2);
    letters(image, path, {{0.0, QColor(255, 236, 130)}, {0.45, QColor(255, 150, 30)}, {1.0, QColor(226, 44, 10)}},
            QColor(90, 10, 0), VictoryHeading.edge * scale);
    return image;
}

QImage LettersPainter::instructions(const DrawnWords::Instructions& upper, const DrawnWords::Instructions& lower,
                                    int scale) const
{
    const QSize size = PictureGeometry::Instructions;
    constexpr int Margin = 14;
    constexpr int ParagraphGap = 4;
    constexpr int RuleGap = 9;
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);

    const QFont heading = fonts_.sans(15, true);
    const QFont body = fonts_.sans(14, false);
    const int width = size.width() - 2 * Margin;
    // y is the next free row in window pixels; each block advances it past what it drew.
    int y = Margin;

    auto block = [&](const DrawnWords::Instructions& words) {
        p.setFont(heading);
        // Measuring against the full picture height gives the real box of the title. Because
        // QRect's bottom() is inclusive, the next row is bottom() + 1.
        const QRect titleBox = p.boundingRect(QRect(Margin, y, width, size.height()), Qt::AlignLeft, words.heading);
        p.drawText(titleBox, Qt::AlignLeft, words.heading);
        y = titleBox.bottom() + 1 + ParagraphGap;
        p.setFont(body);
        const QRect textBox =
            p.boundingRect(QRect(Margin, y, width, size.height()), Qt::AlignLeft | Qt::TextWordWrap, words.text);
        p.drawText(textBox, Qt::AlignLeft | Qt::TextWordWrap, words.text);
        y = textBox.bottom() + 1;
    };

    block(upper);
    y += RuleGap;
    p.setPen(QPen(QColor(200, 200, 200), 1.0, Qt::DashLine));
    // Without antialiasing, a one-pixel line at an integer y stays a single crisp row instead of
    // two half-lit ones.
    p.setRenderHint(QPainter::Antialiasing, false);
    // It ends at the same inset as the left end, counting the last pixel inclusively.
    p.drawLine(Margin, y, size.width() - Margin - 1, y);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::white);
    y += RuleGap;
    block(lower);
    p.end();
    // Only the height is checked: the lower block may run down to two rows above the close button.
    // For example, a y of 230 against a button top of 228 reports 4 pixels.
    const int bottom = PictureGeometry::InstructionsCloseButton.top() - 2;
    if (y > bottom)
        throw std::runtime_error("the instructions run " + std::to_string(y - bottom) +
                                 " pixels into the close button");
    return image;
}
