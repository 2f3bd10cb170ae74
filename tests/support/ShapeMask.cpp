// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Shapes as pixel grids.
#include "ShapeMask.h"

#include <algorithm>

// Every pixel starts uncovered.
ShapeMask::ShapeMask(int width, int height)
    : width_(width), height_(height), covered_(static_cast<std::size_t>(width * height), false)
{
}

ShapeMask ShapeMask::fromRectangles(int width, int height, const std::vector<XRectangle>& rects)
{
    ShapeMask mask(width, height);
    for (const auto& r : rects)
        mask.add(r.x, r.y, r.x + r.width, r.y + r.height);
    return mask;
}

void ShapeMask::add(int left, int top, int right, int bottom)
{
    // Each rectangle is clipped to the grid, and one with right <= left or bottom <= top adds
    // nothing.
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
        for (int x = std::max(left, 0); x < std::min(right, width_); ++x)
            covered_[static_cast<std::size_t>(y * width_ + x)] = true;
}

bool ShapeMask::covers(int x, int y) const
{
    // Anything outside the grid counts as uncovered, so masks of different sizes still compare.
    return x >= 0 && y >= 0 && x < width_ && y < height_ && covered_[static_cast<std::size_t>(y * width_ + x)];
}

std::string ShapeMask::differences(const ShapeMask& other) const
{
    std::string text;
    int rows = 0;
    // The scan covers the larger of the two sizes and stops after five differing rows.
    for (int y = 0; y < std::max(height_, other.height_) && rows < 5; ++y) {
        // Only the first and last differing columns are kept, so differences at 3 and 9 read
        // "3..9" even if the columns between match.
        int first = -1, last = -1;
        for (int x = 0; x < std::max(width_, other.width_); ++x)
            if (covers(x, y) != other.covers(x, y)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        if (first >= 0) {
            text += "row " + std::to_string(y) + " differs in columns " + std::to_string(first) + ".." +
                    std::to_string(last) + "\n";
            ++rows;
        }
    }
    return text;
}
