// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Reading the stored shape, checked whole before anything is used.
#include "pictures/ShapeRegion.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

// The 32 header bytes count inside N, so N is never less than 32 unless it is 0.
constexpr std::uint32_t HeaderSize = 32;
constexpr std::uint32_t RectanglesType = 1;
constexpr std::uint32_t RectSize = 16;

// Assembles the value from single bytes, so neither the host's byte order nor alignment matters.
// The caller keeps at+4 within the data.
std::uint32_t u32At(const QByteArray& bytes, qsizetype at)
{
    std::uint8_t b[4];
    std::memcpy(b, bytes.constData() + at, 4);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

std::int32_t i32At(const QByteArray& bytes, qsizetype at)
{
    return static_cast<std::int32_t>(u32At(bytes, at));
}

[[noreturn]] void damaged()
{
    throw std::runtime_error("The window shape data is damaged");
}

}  // namespace

std::optional<std::vector<QRect>> ShapeRegion::parse(const QByteArray& stored)
{
    if (stored.size() < 4)
        damaged();
    const std::uint64_t length = u32At(stored, 0);
    if (length == 0)
        return std::nullopt;
    // Bytes after the N that the length names are ignored. The size is at least 4 here, so the
    // subtraction cannot go negative.
    if (length < HeaderSize || length > std::uint64_t(stored.size() - 4))
        damaged();
    const qsizetype header = 4;
    // nCount lies 8 bytes into the header. The length check above already guarantees that those
    // bytes exist.
    const std::uint32_t count = u32At(stored, header + 8);
    // The product is taken in 64 bits, so a huge nCount cannot wrap. For example, N = 64 leaves
    // room for two rectangles. nRgnSize and rcBound are never read.
    if (u32At(stored, header) != HeaderSize || u32At(stored, header + 4) != RectanglesType ||
        std::uint64_t(count) * RectSize > length - HeaderSize)
        damaged();
    std::vector<QRect> rects;
    rects.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const qsizetype at = header + HeaderSize + qsizetype(i) * RectSize;
        const std::int32_t left = i32At(stored, at);
        const std::int32_t top = i32At(stored, at + 4);
        const std::int32_t right = i32At(stored, at + 8);
        const std::int32_t bottom = i32At(stored, at + 12);
        if (right < left || bottom < top)
            damaged();
        // A rectangle of zero width or height is skipped.
        if (right == left || bottom == top)
            continue;  // an empty rectangle adds nothing to the union
        // Converts the exclusive right and bottom to QRect's inclusive corner, so left 0 and right
        // 10 give width 10.
        rects.push_back(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    }
    return rects;
}

// An empty list gives an empty region.
QRegion ShapeRegion::toRegion(const std::vector<QRect>& rects)
{
    QRegion region;
    for (const QRect& r : rects)
        region += r;
    return region;
}
