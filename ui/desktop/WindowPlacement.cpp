// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The first place of the window.
#include "desktop/WindowPlacement.h"

#include <algorithm>

#include "Layout.h"

QPoint WindowPlacement::firstPlace(const QRect& screen, const QRect& available)
{
    const int left = screen.x() + std::max(0, (screen.width() - Layout::WindowWidth) / 2);
    if (available.height() >= Layout::WindowHeight)
        return {left, screen.y() + std::max(0, (screen.height() - Layout::WindowHeight) / 2)};
    return {left, available.y() + available.height() - Layout::ReachableBottom};
}
