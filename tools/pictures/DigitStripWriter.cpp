// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Each glyph is drawn white on black, so every channel of a pixel is the glyph's coverage there.
#include "DigitStripWriter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "LittleEndian.h"
#include "ui/controls/DigitStrip.h"
#include "ui/controls/LabelFont.h"

namespace {

// The eleven characters a strip holds; their order here is the order of the advances, the pair
// table and the glyph indices written below.
constexpr char Characters[] = "-0123456789";
constexpr int Canvas = 192;  // room around the pen for a glyph of the largest label, at 2x
constexpr int Pen = 64;      // where the pen stands on the canvas, across and down

// One glyph's ink: its box relative to the pen, and one coverage byte per pixel, row by row. Two
// renderings are equal only if box and bytes both match.
struct Rendering {
    int left = 0, top = 0, width = 0, height = 0;
    QByteArray coverage;
    bool operator==(const Rendering&) const = default;
};

Rendering render(const QFont& face, QChar c, double x, double y)
{
    QImage canvas(Canvas, Canvas, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setFont(face);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(x, y), QString(c));
    }
    // Bounding box of every pixel with any coverage; the reversed start values mean an empty
    // canvas leaves x1 at -1.
    int x0 = Canvas, y0 = Canvas, x1 = -1, y1 = -1;
    for (int row = 0; row < Canvas; ++row)
        for (int column = 0; column < Canvas; ++column)
            if (qRed(canvas.pixel(column, row)) != 0) {
                x0 = std::min(x0, column);
                y0 = std::min(y0, row);
                x1 = std::max(x1, column);
                y1 = std::max(y1, row);
            }
    // Ink touching an edge may have been cut off, so it fails like a blank glyph instead of
    // storing a clipped one.
    if (x1 < 0 || x0 == 0 || y0 == 0 || x1 == Canvas - 1 || y1 == Canvas - 1)
        throw std::runtime_error("a label glyph does not fit the strip's canvas");
    Rendering r{x0 - Pen, y0 - Pen, x1 - x0 + 1, y1 - y0 + 1, {}};
    for (int row = y0; row <= y1; ++row)
        for (int column = x0; column <= x1; ++column)
            r.coverage.append(char(qRed(canvas.pixel(column, row))));
    return r;
}

}  // namespace

QByteArray DigitStripWriter::write(int pixelSize)
{
    const QFont face = LabelFont::face(pixelSize);
    const QFontMetricsF metrics(face);
    const QString characters = QLatin1String(Characters);
    // Metrics are stored as whole 64ths of a pixel, rounded: an advance of 6.3 px becomes 403.
    const auto in64ths = [](double v) { return int(std::lround(v * DigitStrip::Phases)); };
    const int ascent = in64ths(metrics.ascent());
    // The baseline of a top-aligned line lies the ascent's fraction of a pixel below a whole row.
    const double baseline = Pen + double(ascent % DigitStrip::Phases) / DigitStrip::Phases;

    QByteArray out("TDS1");
    // Header: magic, character count (11), the characters themselves, then the ascent in 64ths.
    out.append(char(characters.size()));
    out.append(Characters, characters.size());
    put32(out, std::uint32_t(ascent));
    for (QChar c : characters)
        put16(out, std::uint16_t(in64ths(metrics.horizontalAdvance(QString(c)))));
    // Pair adjustments for all 121 ordered pairs: the pair's advance minus both singles. A
    // tightening of -0.25 px gives -16, stored as 0xFFF0.
    for (QChar a : characters)
        for (QChar b : characters)
            put16(out, std::uint16_t(in64ths(metrics.horizontalAdvance(QString(a) + b) -
                                             metrics.horizontalAdvance(QString(a)) -
                                             metrics.horizontalAdvance(QString(b)))));
    // Each character gets one index byte per phase; identical renderings at neighbouring phases
    // share one stored glyph.
    std::vector<Rendering> glyphs;
    for (QChar c : characters)
        for (int phase = 0; phase < DigitStrip::Phases; ++phase) {
            const Rendering r = render(face, c, Pen + double(phase) / DigitStrip::Phases, baseline);
            auto found = std::find(glyphs.begin(), glyphs.end(), r);
            if (found == glyphs.end())
                found = glyphs.insert(glyphs.end(), r);
            out.append(char(found - glyphs.begin()));
        }
    // Glyph table in first-seen order, so the index bytes above point into it; each entry is four
    // box bytes, then width x height coverage bytes.
    put16(out, std::uint16_t(glyphs.size()));
    for (const Rendering& r : glyphs) {
        out.append(char(r.left));
        out.append(char(r.top));
        out.append(char(r.width));
        out.append(char(r.height));
        out.append(r.coverage);
    }
    return out;
}
