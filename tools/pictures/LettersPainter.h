// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The pictures that are mostly lettering: the title logo, the two headings and the instructions.
// Sizes are in the window's pixels; each is drawn with `scale` device pixels to one.
#pragma once
#include <QImage>
#include <QString>

#include "DrawnWords.h"

class FontSet;

class LettersPainter {
public:
    explicit LettersPainter(const FontSet& fonts) : fonts_(fonts) {}

    // 153 x 57: "Tavlo" in fiery letters on a dark plate.
    QImage logo(int scale = 1) const;
    // The pixel sizes of the two headings' letters: the largest, from the English word's size down
    // to a smallest still read at a glance, at which the word fits its picture with a margin.
    // Throw std::runtime_error if it does not fit even at the smallest.
    int bestSize(const QString& word) const;
    int victorySize(const QString& word) const;
    // 83 x 37: the best score's heading in golden letters on a dark ground; its lowest rows are left
    // for the score drawn over them. Throws std::runtime_error if the word does not fit.
    QImage best(const QString& word, int scale = 1) const;
    // 120 x 30: the victory heading in glowing red-orange capitals on black; throws the same way.
    QImage victory(const QString& word, int scale = 1) const;
    // 260 x 260: how to play, the upper block and, under a dashed line, the lower; white on black,
    // with the close button's corner left empty. Throws std::runtime_error if the text does not fit.
    QImage instructions(const DrawnWords::Instructions& upper, const DrawnWords::Instructions& lower,
                        int scale = 1) const;

private:
    const FontSet& fonts_;
};
