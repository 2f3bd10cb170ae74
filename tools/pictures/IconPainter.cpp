// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The skin's lime outside becomes transparent before it is reduced, so the disc's edge blends
// into transparency instead of green.
#include "IconPainter.h"

#include "FontSet.h"
#include "PictureGeometry.h"
#include "ui/Layout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <stdexcept>
#include <string>

namespace {

QImage largest(const FontSet& fonts, const QImage& skin)
{
    const int size = Layout::IconSizes.back();
    QImage disc = skin.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < disc.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(disc.scanLine(y));
        for (int x = 0; x < disc.width(); ++x)
            if (row[x] == PictureGeometry::Lime)
                row[x] = 0;
    }
    QImage icon = disc.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                      .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath letters;
    const QFont font = fonts.sans(92, true);
    letters.addText(0, 0, font, QStringLiteral("Tavlo"));
    const QRectF bounds = letters.boundingRect();
    // Across the disc, a little wider than its middle third.
    const double scale = size * 0.84 / bounds.width();
    QTransform place;
    place.translate(size / 2.0, size / 2.0);
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    letters = place.map(letters);

    // A dark band behind the letters keeps them readable over the busy fire at the smallest sizes.
    const QRectF band = letters.boundingRect().adjusted(-size, -size * 0.09, size, size * 0.09);
    QLinearGradient shade(0, band.top(), 0, band.bottom());
    shade.setColorAt(0.0, QColor(0, 0, 0, 0));
    shade.setColorAt(0.25, QColor(0, 0, 0, 190));
    shade.setColorAt(0.75, QColor(0, 0, 0, 190));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    QPainterPath outline;
    outline.addEllipse(QRectF(0, 0, size, size));
    p.setClipPath(outline);
    p.fillRect(band, shade);
    p.setClipping(false);

    p.setPen(QPen(QColor(30, 4, 0), size / 22.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(letters);
    QLinearGradient fill(0, letters.boundingRect().top(), 0, letters.boundingRect().bottom());
    fill.setColorAt(0.0, QColor(255, 214, 90));
    fill.setColorAt(0.5, QColor(255, 150, 20));
    fill.setColorAt(1.0, QColor(244, 100, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(letters);
    return icon;
}

// The smallest sizes, drawn pixel by pixel. The initial's bar and stem, in pixels of a `size`
// square: bar from (left, top), `width` x `thick`; the stem `stem` wide below its middle down to
// `bottom`; both outlined one pixel dark.
struct Initial {
    int size, left, top, width, thick, stem, bottom;
};
constexpr Initial SmallInitials[] = {{16, 4, 3, 8, 2, 2, 12}, {24, 6, 5, 12, 3, 4, 18}};
constexpr int LargestDrawnSmall = 24;

QImage small(int size)
{
    const Initial* initial = nullptr;
    for (const Initial& i : SmallInitials)
        if (i.size == size)
            initial = &i;
    if (initial == nullptr)
        throw std::runtime_error("no small icon drawn at " + std::to_string(size) + " px");

    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    // Fire rising from the bottom into the dark, inside the red rim.
    QLinearGradient fire(0, size, 0, 0);
    fire.setColorAt(0.0, QColor(250, 140, 20));
    fire.setColorAt(0.45, QColor(150, 30, 0));
    fire.setColorAt(1.0, QColor(40, 6, 0));
    p.setPen(QPen(QColor(224, 72, 72), 1.0));
    p.setBrush(fire);
    p.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));

    // The initial, on whole pixels: dark outline first, then the fill.
    p.setRenderHint(QPainter::Antialiasing, false);
    const int stemLeft = initial->left + (initial->width - initial->stem) / 2;
    const QRect bar(initial->left, initial->top, initial->width, initial->thick);
    const QRect stem(stemLeft, initial->top, initial->stem, initial->bottom - initial->top + 1);
    const QColor outline(30, 4, 0);
    p.fillRect(bar.adjusted(-1, -1, 1, 1), outline);
    p.fillRect(stem.adjusted(-1, -1, 1, 1), outline);
    QLinearGradient fill(0, bar.top(), 0, stem.bottom() + 1);
    fill.setColorAt(0.0, QColor(255, 214, 90));
    fill.setColorAt(0.5, QColor(255, 150, 20));
    fill.setColorAt(1.0, QColor(244, 100, 12));
    p.fillRect(bar, fill);
    p.fillRect(stem, fill);
    return icon;
}

}  // namespace

IconPainter::IconPainter(const FontSet& fonts, const QImage& skin) : large_(largest(fonts, skin)) {}

QImage IconPainter::paint(int size) const
{
    if (size <= LargestDrawnSmall)
        return small(size).convertToFormat(QImage::Format_ARGB32);
    if (size == large_.width())
        return large_.convertToFormat(QImage::Format_ARGB32);
    return large_.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}
