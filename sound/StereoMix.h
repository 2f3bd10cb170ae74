// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// How a tune of any channel count reaches the music's stereo stream: a mono tune on both channels
// at its own level, a stereo one as it is, and more channels mixed down with the usual weights.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class StereoMix {
public:
    // Vorbis orders up to eight channels as front left, centre, front right, then the side and rear
    // pairs and the LFE last (three channels: left, centre, right; four: front and rear pairs). A
    // front channel goes to its own side, a centre one to both sides and a side or rear one to its
    // own at -3 dB (0.7071), the LFE nowhere, and each side is scaled so that its weights add up to
    // one: a tune loud on every channel is not clipped. Beyond eight channels the order is the
    // file's own: the first two are taken as left and right.
    explicit StereoMix(int channels);

    int channels() const { return channels_; }
    // Appends `frames` frames of 16-bit little-endian samples, mixed down to stereo, to `stereo`.
    void mix(const std::uint8_t* samples, std::size_t frames, std::vector<std::uint8_t>& stereo) const;

private:
    int channels_;
    std::vector<float> left_, right_;  // each channel's weight on each side
};
