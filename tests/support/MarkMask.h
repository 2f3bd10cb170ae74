// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A mark as a player who sees no colour reads it: how much of each pixel of a face the mark covers,
// judged by grey alone, and that coverage fitted to a fixed grid by its centre and its area, so that
// two marks compare by their shape alone, whatever their size and place.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

class MarkMask {
public:
    // A grey this far from the face's is the mark's: about half the least contrast a mark has.
    static constexpr int Apart = 50;
    // Two marks at least this distance() apart are two shapes: a disc and a square of its area, the
    // nearest two simple shapes, are 0.16 apart.
    static constexpr double OtherShape = 0.15;
    // One shape drawn at a tile's size and at a preview cell's is nearer than this: a few pixels of a
    // 17-pixel mark.
    static constexpr double SameShape = 0.13;

    // A 0xRRGGBB pixel's grey as a grey rendering keeps it (Rec. 601 luma), 0 to 255.
    static int grey(std::uint32_t rgb);

    // The mark among `width` x `height` pixels, pixel(x, y) giving each as 0xRRGGBB. The face's grey
    // is the most common one on their edge, the mark's the most common of those Apart from it.
    MarkMask(int width, int height, const std::function<std::uint32_t(int, int)>& pixel);

    bool empty() const { return area_ == 0.0; }
    int faceGrey() const { return faceGrey_; }
    int markGrey() const { return markGrey_; }
    // Pixels on the mark's edge, covered by a quarter to three quarters.
    int edgePixels() const { return edgePixels_; }
    // 1 less the share of the two fitted marks that they have in common: 0 for one shape, 1 for
    // shapes with nothing in common.
    double distance(const MarkMask& other) const;

private:
    std::vector<double> fitted_;
    int faceGrey_ = 0;
    int markGrey_ = 0;
    double area_ = 0.0;
    int edgePixels_ = 0;
};
