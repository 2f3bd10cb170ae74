// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Reading a strip and laying out a caption the way a one-line, centred text layout does: the
// line starts at (box width - natural width) / 2, truncated to 1/64 pixel, and each glyph's pen
// follows by whole advances plus kerning.
#include "controls/DigitStrip.h"

#include <QFile>
#include <QPainter>
#include <cstring>
#include <stdexcept>

#include "pictures/ByteFields.h"

DigitStrip::DigitStrip(const QByteArray& data)
{
    ByteFields in(data, "Cannot read a digit strip");
    const auto fail = [] { throw std::runtime_error("Cannot read a digit strip"); };
    // The strip must open with these four bytes; a strip of another kind is rejected before
    // anything else is read.
    if (std::memcmp(in.bytes(4), "TDS1", 4) != 0)
        fail();
    // The count is one byte, so a strip holds at most 255 characters, each taken as a Latin-1
    // character.
    const int count = int(in.next(1));
    const std::uint8_t* characters = in.bytes(count);
    for (int i = 0; i < count; ++i)
        characters_ += QLatin1Char(char(characters[i]));
    ascent_ = static_cast<std::int32_t>(in.next(4));
    for (int i = 0; i < count; ++i)
        advances_.push_back(in.nextSigned16());
    // The n x n kerning table is read flat: the pair (first, second) sits at first * n + second.
    for (int i = 0; i < count * count; ++i)
        kerning_.push_back(in.nextSigned16());
    // The entry for character i at pen phase p is at i * Phases + p and names a glyph of the list
    // read next.
    const std::uint8_t* phases = in.bytes(count * Phases);
    glyphOfPhase_.assign(phases, phases + count * Phases);
    const int glyphCount = int(in.next(2));
    for (int g = 0; g < glyphCount; ++g) {
        const int left = in.nextSigned8();
        const int top = in.nextSigned8();
        const int width = int(in.next(1));
        const int height = int(in.next(1));
        const std::uint8_t* coverage = in.bytes(qsizetype(width) * height);
        QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < width; ++x, ++coverage)
                line[x] = qRgba(*coverage, *coverage, *coverage, *coverage);
        }
        glyphs_.push_back({left, top, picture});
    }
    // Bytes left over after the last glyph make the strip malformed.
    if (!in.atEnd())
        fail();
    // The glyph indices can only be checked here, because the glyph count is read after them.
    for (int g : glyphOfPhase_)
        if (g >= glyphCount)
            fail();
}

DigitStrip DigitStrip::load(int pixelSize)
{
    QFile file(QStringLiteral(":/pictures/digits%1.strip").arg(pixelSize));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open digit strip " + std::to_string(pixelSize));
    return DigitStrip(file.readAll());
}

int DigitStrip::indexOf(QChar c) const
{
    return int(characters_.indexOf(c));
}

bool DigitStrip::draw(QPainter& painter, const QRect& box, const QString& caption) const
{
    const int n = int(characters_.size());
    // All characters are looked up before any drawing, so an unknown one leaves the painter
    // untouched.
    std::vector<int> indices;
    for (QChar c : caption) {
        const int i = indexOf(c);
        if (i < 0)
            return false;
        indices.push_back(i);
    }
    // The kerning of each character with the one after it; the last character adds none.
    const auto kerning = [&](std::size_t k) {
        return k + 1 < indices.size() ? kerning_[std::size_t(indices[k] * n + indices[k + 1])] : 0;
    };
    int width = 0;
    for (std::size_t k = 0; k < indices.size(); ++k)
        width += advances_[std::size_t(indices[k])] + kerning(k);
    // Widths are in 1/64 px and int() truncates: box x 10, width 50, text 1630 gives (10 + (50 -
    // 25.46875) / 2) * 64 = 1425.
    int pen = int((box.x() + (box.width() - width / double(Phases)) / 2) * Phases);
    const int baseline = box.y() + ascent_ / Phases;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        // Floor division, also for negative pens: 1425 gives whole 22 and phase 17, and -1 gives
        // whole -1 and phase 63.
        const int whole = pen >= 0 ? pen / Phases : -((-pen + Phases - 1) / Phases);
        const Glyph& g = glyphs_[std::size_t(glyphOfPhase_[std::size_t(indices[k] * Phases + pen - whole * Phases)])];
        painter.drawImage(whole + g.left, baseline + g.top, g.picture);
        pen += advances_[std::size_t(indices[k])] + kerning(k);
    }
    return true;
}
