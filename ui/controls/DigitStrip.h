// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A caption of digits and minus signs drawn from glyphs rendered ahead of time, so the first frame
// needs no font database. The strip holds, for one pixel size of the labels' font, each glyph as
// the font engine renders it at each 1/64 pixel of horizontal pen position, the advances, the
// kerning and the ascent; drawing places them exactly where the text layout would and blends
// them the way text is blended, so the pixels equal those of QPainter::drawText.
//
// File (little-endian): "TDS1"; u8 n and the n characters; i32 ascent in 1/64 px; i16 advance of
// each character; i16 kerning of each ordered pair (n x n, first character major); u8 glyph index
// for each character and each of the 64 pen phases; u16 glyph count, then per glyph i8 left and
// i8 top relative to the whole-pixel pen and the baseline, u8 width, u8 height and width x height
// coverage bytes, row by row.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;

class DigitStrip {
public:
    static constexpr int Phases = 64;  // pen positions per pixel, the text layout's fixed point

    // Throws std::runtime_error when the data is not a well-formed strip.
    explicit DigitStrip(const QByteArray& data);

    // ":/pictures/digits<size>.strip"; throws std::runtime_error when missing or malformed.
    static DigitStrip load(int pixelSize);

    // Draws the caption in white, centred across the box and aligned to its top, as one line;
    // false, with nothing drawn, when the caption holds a character the strip does not have.
    bool draw(QPainter& painter, const QRect& box, const QString& caption) const;

private:
    struct Glyph {
        int left = 0;
        int top = 0;
        QImage picture;  // white, premultiplied by the coverage
    };

    int indexOf(QChar c) const;

    QString characters_;
    int ascent_ = 0;
    std::vector<int> advances_;
    std::vector<int> kerning_;
    std::vector<int> glyphOfPhase_;
    std::vector<Glyph> glyphs_;
};
