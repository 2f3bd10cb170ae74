// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The digit strips of the labels (format in ui/controls/DigitStrip.h): each glyph of "-0123456789" rendered
// by the labels' own font at every 1/64 pixel of pen position, identical renderings stored once.
#pragma once
#include <QByteArray>

class DigitStripWriter {
public:
    static QByteArray write(int pixelSize);
};
