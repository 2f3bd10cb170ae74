// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Reads the chunks of a RIFF WAVE clip.
#include "WaveData.h"

#include <cstring>
#include <stdexcept>

namespace {

std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}

[[noreturn]] void invalid()
{
    throw std::runtime_error("Wave is invalid");
}

}  // namespace

WaveData WaveData::parse(const std::vector<std::uint8_t>& wave)
{
    const std::uint8_t* p = wave.data();
    const std::size_t size = wave.size();
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        invalid();

    WaveData w;
    std::size_t at = 12;
    // size - at never underflows: at starts at 12, which is at most size, and grows by 8 + length
    // only after that length was checked to fit. Fewer than 8 bytes left end the loop without an
    // error.
    while (size - at >= 8) {
        const std::uint8_t* id = p + at;
        const std::size_t length = le32(p + at + 4);
        const std::uint8_t* body = p + at + 8;
        // Compared by subtraction, so a length near 2^32 cannot overflow a sum.
        if (length > size - at - 8)
            invalid();
        // A later fmt chunk overwrites an earlier one. Bytes 8 to 13 of the body (byte rate and
        // block align) are not read.
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (length < 16)
                invalid();
            w.HasFormat = true;
            w.FormatTag = le16(body);
            w.Channels = le16(body + 2);
            w.SamplesPerSec = le32(body + 4);
            w.BitsPerSample = le16(body + 14);
        } else if (std::memcmp(id, "data", 4) == 0) {
            // Samples points into wave's own buffer, so it is valid only while that vector lives
            // unchanged. A second data chunk replaces the first.
            w.Samples = body;
            w.SampleBytes = length;
        }
        at += 8 + length;
    }
    // With no fmt or data chunk the result still returns: HasFormat stays false, or Samples stays
    // null, for the caller to check.
    return w;
}
