// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Marks read in grey.
#include "MarkMask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// The fitted grid's side, and how far it reaches from the mark's centre in square roots of its
// area: far enough for a star's points or a crescent's horns.
constexpr int Grid = 48;
// The grid spans the centre plus or minus Reach * sqrt(area) on each axis: a mark of area 100 is
// seen through a window 26 pixels wide.
constexpr double Reach = 1.3;

// max_element returns the first maximum, so a tie goes to the lowest grey.
int mostCommon(const std::array<int, 256>& count)
{
    return int(std::max_element(count.begin(), count.end()) - count.begin());
}

}  // namespace

int MarkMask::grey(std::uint32_t rgb)
{
    const int r = int(rgb >> 16 & 0xFF), g = int(rgb >> 8 & 0xFF), b = int(rgb & 0xFF);
    // The weights sum to 1000 and the 500 rounds to the nearest integer, so 0xFFFFFF gives 255 and
    // 0 gives 0.
    return (299 * r + 587 * g + 114 * b + 500) / 1000;
}

MarkMask::MarkMask(int width, int height, const std::function<std::uint32_t(int, int)>& pixel)
    : fitted_(std::size_t(Grid * Grid), 0.0)
{
    std::vector<int> greys(std::size_t(width * height));
    std::array<int, 256> edgeCount{};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int g = greys[std::size_t(y * width + x)] = grey(pixel(x, y));
            // Only the border pixels vote for the face's grey.
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                ++edgeCount[std::size_t(g)];
        }
    faceGrey_ = mostCommon(edgeCount);
    std::array<int, 256> markCount{};
    for (int g : greys)
        if (std::abs(g - faceGrey_) > Apart)
            ++markCount[std::size_t(g)];
    // When no grey is Apart from the face's, the mask stays empty: area_ is 0, markGrey_ is 0 and
    // fitted_ is all zeros.
    if (*std::max_element(markCount.begin(), markCount.end()) == 0)
        return;
    markGrey_ = mostCommon(markCount);

    std::vector<double> coverage(greys.size());
    double sumX = 0.0, sumY = 0.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = std::size_t(y * width + x);
            // Coverage is 0 at the face's grey, 1 at the mark's and linear between, for a dark or
            // a light mark alike; face 200, mark 50 and grey 125 give 0.5, and greys past either
            // end clamp.
            const double c = std::clamp(double(greys[i] - faceGrey_) / (markGrey_ - faceGrey_), 0.0, 1.0);
            coverage[i] = c;
            area_ += c;
            sumX += c * (x + 0.5);
            sumY += c * (y + 0.5);
            edgePixels_ += c >= 0.25 && c <= 0.75;
        }
    // This is the coverage-weighted centroid. area_ is above zero here because the pixels of the
    // mark's grey cover fully.
    const double centreX = sumX / area_, centreY = sumY / area_, unit = std::sqrt(area_);

    // The coverage between pixel centres, none outside the pixels.
    const auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0 : coverage[std::size_t(y * width + x)];
    };
    const auto sample = [&](double x, double y) {
        // Pixel centres lie at half-integers, so shifting by 0.5 interpolates bilinearly between
        // the four nearest centres.
        const double fx = x - 0.5, fy = y - 0.5;
        const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
        const double tx = fx - x0, ty = fy - y0;
        return (at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx) * (1 - ty) +
               (at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx) * ty;
    };
    // Each cell's centre maps to -1..1 and is scaled by Reach * unit around the centroid, so a
    // mark's size and place drop out.
    for (int gy = 0; gy < Grid; ++gy)
        for (int gx = 0; gx < Grid; ++gx)
            fitted_[std::size_t(gy * Grid + gx)] = sample(centreX + ((gx + 0.5) * 2.0 / Grid - 1.0) * Reach * unit,
                                                          centreY + ((gy + 0.5) * 2.0 / Grid - 1.0) * Reach * unit);
}

double MarkMask::distance(const MarkMask& other) const
{
    double both = 0.0, either = 0.0;
    for (std::size_t i = 0; i < fitted_.size(); ++i) {
        both += std::min(fitted_[i], other.fitted_[i]);
        either += std::max(fitted_[i], other.fitted_[i]);
    }
    // The overlap of the soft coverages over their union: cells of 1 and 0.5 give 1 - 0.5 / 1 =
    // 0.5, and two empty masks give 0.
    return either == 0.0 ? 0.0 : 1.0 - both / either;
}
