// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The down-mix weights for each of Vorbis's channel layouts, and the mixing itself.
#include "StereoMix.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Where a channel of a layout goes: the front left, the centre, and so on.
enum class Place { Left, Centre, Right, SideLeft, SideRight, RearCentre, Lfe };

std::vector<Place> layout(int channels)
{
    using P = Place;
    switch (channels) {
    case 3:
        return {P::Left, P::Centre, P::Right};
    case 4:
        return {P::Left, P::Right, P::SideLeft, P::SideRight};
    case 5:
        return {P::Left, P::Centre, P::Right, P::SideLeft, P::SideRight};
    case 6:
        return {P::Left, P::Centre, P::Right, P::SideLeft, P::SideRight, P::Lfe};
    case 7:
        return {P::Left, P::Centre, P::Right, P::SideLeft, P::SideRight, P::RearCentre, P::Lfe};
    case 8:
        return {P::Left, P::Centre, P::Right, P::SideLeft, P::SideRight, P::SideLeft, P::SideRight, P::Lfe};
    default:
        // Beyond eight channels the file's own order: the first two taken as left and right.
        std::vector<Place> places(std::size_t(channels), P::Lfe);
        places[0] = P::Left;
        places[1] = P::Right;
        return places;
    }
}

std::int16_t sampleAt(const std::uint8_t* bytes)
{
    return std::int16_t(std::uint16_t(bytes[0] | bytes[1] << 8));
}

void append(std::vector<std::uint8_t>& out, float sample)
{
    const auto s = std::uint16_t(std::int16_t(std::clamp(std::lround(sample), -32768L, 32767L)));
    out.push_back(std::uint8_t(s & 0xFF));
    out.push_back(std::uint8_t(s >> 8));
}

}  // namespace

StereoMix::StereoMix(int channels) : channels_(channels)
{
    if (channels <= 2)
        return;
    constexpr float Quieter = 0.70710678f;  // -3 dB
    for (const Place p : layout(channels)) {
        const bool centre = p == Place::Centre || p == Place::RearCentre;
        const float own = p == Place::Left || p == Place::Right ? 1.0f : Quieter;
        left_.push_back(p == Place::Left || p == Place::SideLeft ? own : centre ? Quieter : 0.0f);
        right_.push_back(p == Place::Right || p == Place::SideRight ? own : centre ? Quieter : 0.0f);
    }
    const float leftSum = std::accumulate(left_.begin(), left_.end(), 0.0f);
    const float rightSum = std::accumulate(right_.begin(), right_.end(), 0.0f);
    for (float& w : left_)
        w /= leftSum;
    for (float& w : right_)
        w /= rightSum;
}

void StereoMix::mix(const std::uint8_t* samples, std::size_t frames, std::vector<std::uint8_t>& stereo) const
{
    if (channels_ == 2) {
        stereo.insert(stereo.end(), samples, samples + 4 * frames);
        return;
    }
    if (channels_ == 1) {
        // The same sample on both channels, so it reaches each at the tune's own level.
        for (std::size_t i = 0; i < frames; ++i) {
            stereo.insert(stereo.end(), samples + 2 * i, samples + 2 * i + 2);
            stereo.insert(stereo.end(), samples + 2 * i, samples + 2 * i + 2);
        }
        return;
    }
    const auto frameBytes = 2 * std::size_t(channels_);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::uint8_t* frame = samples + i * frameBytes;
        float left = 0, right = 0;
        for (std::size_t c = 0; c < std::size_t(channels_); ++c) {
            const float s = sampleAt(frame + 2 * c);
            left += left_[c] * s;
            right += right_[c] * s;
        }
        append(stereo, left);
        append(stereo, right);
    }
}
