// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The picture buttons: yellow buttons with red capitals, and the small close and minimise buttons.
// Sizes are in the window's pixels; each is drawn with `scale` device pixels to one.
#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

class FontSet;

class ButtonPainter {
public:
    explicit ButtonPainter(const FontSet& fonts) : fonts_(fonts) {}

    // The pixel size at which the three buttons' captions are drawn, so they read as a set: the
    // largest, from 12 down to 10, at which every one fits its button. Throws std::runtime_error
    // naming the first that does not fit even at 10.
    int captionSize(const QStringList& captions) const;
    // 82 x 28, the caption at `captionSize` pixels. With `exitCorner`, the bottom-left corner is a
    // pure black triangle that the window leaves see-through; then no other pixel is pure black.
    // Throws std::runtime_error if the caption does not fit.
    QImage button(const QString& caption, int captionSize, bool exitCorner, int scale = 1) const;
    // 20 x 20: a red X on a white square with a black edge.
    QImage close(int scale = 1) const;
    // 20 x 20: a short red bar on a white rounded plate with a black edge, on black corners.
    QImage minimise(int scale = 1) const;

private:
    const FontSet& fonts_;
};
