// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The application's picture: a small copy of the fiery skin with orange lettering across it.
#pragma once
#include <QImage>

class FontSet;

class IconPainter {
public:
    IconPainter(const FontSet& fonts, const QImage& skin);

    // ARGB, `size` square, transparent outside the disc. Down to 32 px the sizes are reduced from
    // the largest, so they show the same picture; below that the lettering and the fire would be a
    // blur, so the smallest sizes are drawn for their own pixel grid: the rim, a glow of fire from
    // below and a bold initial whose strokes are whole pixels.
    QImage paint(int size) const;

private:
    QImage large_;  // the largest size, painted once
};
