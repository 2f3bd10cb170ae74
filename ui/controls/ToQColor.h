// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The round's colours (0x00BBGGRR) as Qt's.
#pragma once
#include <QColor>

#include "TileColour.h"

inline QColor toQColor(Colour c)
{
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}
