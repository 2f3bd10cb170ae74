// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Files the sound tests read and make: the game's clips, and small Ogg Vorbis streams of their own.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "SoundClip.h"

class VorbisEncoderLibrary;
class VorbisLibrary;

namespace soundfiles {

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// The three clips of the game in index order, read from assets/clips.
std::vector<SoundClip> gameClips();
// A clip's sample bytes as 16-bit samples.
std::vector<std::int16_t> clipSamples(const SoundClip& clip);

// A short stream of gliding tones, different on each channel, with quiet and loud passages.
std::vector<std::uint8_t> makeStream(const VorbisEncoderLibrary& library, int channels, int rate, double seconds);
// Steady tones, one on each channel at the given frequency (`hertz` names the channels), each at half
// of full scale and starting at its peak: even a stream of one frame holds sound.
std::vector<std::uint8_t> makeTones(const VorbisEncoderLibrary& library, int rate, const std::vector<double>& hertz,
                                    std::size_t frames, int serial);
// The amplitude (0 to 32768) of the tone at `hertz` in one channel (0 left, 1 right) of interleaved
// stereo samples at 44.1 kHz, over all of them.
double toneLevel(const std::vector<std::int16_t>& stereo, int channel, double hertz);
// Interleaved stereo samples from the frame that holds the first one that is not zero; empty when
// all are zero.
std::vector<std::int16_t> fromFirstSound(const std::vector<std::int16_t>& samples);
// Adds `sound` into `mix` from sample `at` on (what fits); saturated() then clips the sum to 16 bits
// as a mixer does.
void addAt(std::vector<std::int32_t>& mix, const std::vector<std::int16_t>& sound, std::size_t at);
std::vector<std::int16_t> saturated(const std::vector<std::int32_t>& mix);
// All 16-bit samples of a stream, decoded once from start to end.
std::vector<std::int16_t> decodeAll(VorbisLibrary& library, const std::string& file);

}  // namespace soundfiles
