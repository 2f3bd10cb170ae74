// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Test inputs for the sound: clips from the assets and synthesised streams.
#include "SoundFiles.h"

#include <algorithm>

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <unistd.h>

#include "OggEncoder.h"
#include "VorbisIn.h"
#include "VorbisEncoderLibrary.h"
#include "VorbisLibrary.h"
#include "WaveData.h"

namespace soundfiles {

// Reads the whole file as raw bytes, so an empty file gives an empty vector; a file that cannot be
// opened throws, naming the path.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    // istreambuf_iterator copies every byte as it is, with no skipping of whitespace and no
    // newline translation.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file's content: trunc drops anything longer that was there before.
void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<SoundClip> gameClips()
{
    const std::filesystem::path dir = std::filesystem::path(TAVLO_ASSETS) / "clips";
    std::vector<SoundClip> clips;
    // The order of this list is the clips' index order; each clip takes its bytes from
    // "<name>.wav" in the clips directory.
    for (const char* name : {"click", "win", "click2"})
        clips.push_back(SoundClip{name, false, 0, readBytes(dir / (std::string(name) + ".wav"))});
    return clips;
}

std::vector<std::int16_t> clipSamples(const SoundClip& clip)
{
    const WaveData w = WaveData::parse(clip.Wave);
    // Two bytes make one sample, so an odd last byte is dropped.
    std::vector<std::int16_t> out(w.SampleBytes / 2);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = std::int16_t(std::uint16_t(w.Samples[2 * i] | w.Samples[2 * i + 1] << 8));
    return out;
}

std::vector<std::uint8_t> makeStream(const VorbisEncoderLibrary& library, int channels, int rate, double seconds)
{
    // Truncated to whole frames: 0.5 s at 44100 gives 22050 frames, and the buffer holds that many
    // times the channel count.
    const auto frames = std::size_t(seconds * rate);
    std::vector<float> pcm(frames * std::size_t(channels));
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = double(n) / rate;
        for (int c = 0; c < channels; ++c) {
            // Channel c starts at 330 × (c + 1) Hz and the value grows by half of that per second;
            // for channel 1 that is 660 Hz at t = 0 and 990 Hz at t = 1 s.
            const double f = 330.0 * (c + 1) * (1.0 + 0.5 * t);
            // The level swings between 0.2 and 0.8 with a period of 1/3 s: quiet at t = 0 and t =
            // 1/3 s, loud at t = 1/6 s.
            const double level = 0.2 + 0.6 * std::fabs(std::sin(std::numbers::pi * t * 3));
            pcm[n * std::size_t(channels) + std::size_t(c)] = float(level * std::sin(2 * std::numbers::pi * f * t));
        }
    }
    // The 7 is passed where makeTones passes its serial.
    return OggEncoder(library).encode(pcm, channels, rate, 0.3f, 7);
}

std::vector<std::uint8_t> makeTones(const VorbisEncoderLibrary& library, int rate, const std::vector<double>& hertz,
                                    std::size_t frames, int serial)
{
    // One channel per frequency; an empty list gives no samples at all.
    const std::size_t channels = hertz.size();
    std::vector<float> pcm(frames * channels);
    for (std::size_t n = 0; n < frames; ++n)
        for (std::size_t c = 0; c < channels; ++c)
            pcm[n * channels + c] = float(0.5 * std::cos(2 * std::numbers::pi * hertz[c] * double(n) / rate));
    return OggEncoder(library).encode(pcm, int(channels), rate, 0.3f, serial);
}

// Correlates one channel with a complex tone, a single bin of a discrete Fourier transform;
// 2·|sum|/frames turns that into amplitude. A tone of amplitude 16384 that spans whole cycles
// gives about 16384.
double toneLevel(const std::vector<std::int16_t>& stereo, int channel, double hertz)
{
    const std::size_t frames = stereo.size() / 2;
    double re = 0, im = 0;
    for (std::size_t n = 0; n < frames; ++n) {
        const double phase = 2 * std::numbers::pi * hertz * double(n) / 44100;
        re += stereo[2 * n + std::size_t(channel)] * std::cos(phase);
        im -= stereo[2 * n + std::size_t(channel)] * std::sin(phase);
    }
    // No frames gives 0 rather than a division by zero.
    return frames == 0 ? 0 : 2 * std::hypot(re, im) / double(frames);
}

std::vector<std::int16_t> fromFirstSound(const std::vector<std::int16_t>& samples)
{
    const auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
    if (first == samples.end())
        return {};
    // The index is rounded down to even so the result starts on a frame boundary: a first non-zero
    // sample at index 5 (frame 2, right) gives a start at index 4.
    return {samples.begin() + (first - samples.begin()) / 2 * 2, samples.end()};
}

void addAt(std::vector<std::int32_t>& mix, const std::vector<std::int16_t>& sound, std::size_t at)
{
    // Stops at whichever ends first, so samples past the end of `mix` are dropped, and an `at`
    // past its end adds nothing.
    for (std::size_t i = 0; i < sound.size() && at + i < mix.size(); ++i)
        mix[at + i] += sound[i];
}

std::vector<std::int16_t> saturated(const std::vector<std::int32_t>& mix)
{
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = std::int16_t(std::clamp(mix[i], -32768, 32767));
    return out;
}

std::vector<std::int16_t> decodeAll(VorbisLibrary& library, const std::string& file)
{
    VorbisIn in(library);
    in.FileName = file;
    if (!in.open())
        throw std::runtime_error("cannot decode " + file);
    std::vector<std::int16_t> out;
    std::uint8_t block[4096];
    for (;;) {
        // A block shorter than the buffer is taken as the end of the stream; a stream that ends
        // exactly on a block boundary needs one more read, which returns 0.
        const std::size_t got = in.read(block, sizeof block);
        // i + 1 < got skips an odd last byte of a block.
        for (std::size_t i = 0; i + 1 < got; i += 2)
            out.push_back(std::int16_t(std::uint16_t(block[i] | block[i + 1] << 8)));
        if (got < sizeof block)
            break;
    }
    return out;
}

}  // namespace soundfiles
