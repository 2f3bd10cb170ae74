// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Encodes PCM as an Ogg Vorbis stream with libvorbisenc (reached through VorbisEncoderLibrary). The same
// samples, quality and stream serial give the same bytes, so the tune is reproducible.
#pragma once
#include <cstdint>
#include <vector>

class VorbisEncoderLibrary;

class OggEncoder {
public:
    explicit OggEncoder(const VorbisEncoderLibrary& library);

    // `samples` are interleaved, in [-1, 1].
    std::vector<std::uint8_t> encode(const std::vector<float>& samples, int channels, int sampleRate, float quality,
                                     int serial) const;

private:
    const VorbisEncoderLibrary& library_;
};
