// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The nine tile faces: a coloured face with a darker bevelled rim and a white glossy ball, and the
// hole's dark grey face with a black round hollow; and for the eight coloured tiles, the faces with
// their marks and the marks of the preview cells.
#pragma once
#include <QImage>

class TilePainter {
public:
    // Tile k (1..8) in its colour; k = 9 is the hole. `scale` device pixels to the pixel.
    static QImage paint(int k, int scale = 1);
    // Tile k (1..8) with its mark (MarkShape) where the ball would be.
    static QImage marked(int k, int scale = 1);
    // Mark k on colour k, to be drawn in the middle of a preview cell of that colour: the same
    // shape as the tile's, scaled to fit.
    static QImage previewMark(int k, int scale = 1);
};
