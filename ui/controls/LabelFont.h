// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The labels' font: Liberation Sans Bold, the metric match of Arial, at a pixel size. The digit
// strips are drawn from it too, so both ways of drawing a caption give the same pixels.
#pragma once
#include <QFont>

class LabelFont {
public:
    static QFont face(int pixelSize);
};
