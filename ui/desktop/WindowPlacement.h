// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Where the window is first shown: centred on the primary screen, halves rounded down, never above
// or left of it. On a screen too low for the whole window (a small screen at 2x), the window is
// raised until its title and every button end at the bottom of the screen's free area, so they
// stay in reach; the skin above them still drags it.
#pragma once
#include <QPoint>
#include <QRect>

class WindowPlacement {
public:
    // `screen` and `available` (the screen less panels and docks) in the desktop's coordinates.
    static QPoint firstPlace(const QRect& screen, const QRect& available);
};
