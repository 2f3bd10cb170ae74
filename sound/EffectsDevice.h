// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The effects device: mixes the sounding instances of the clips itself and plays them on
// one stream of the sound output that exists only while the player is at it. The stream is made for
// the first instance and kept across the effects that follow, so a click in play is heard as soon
// as the server's mix allows; it is closed once no effect has sounded for CloseDelay, so a round
// left idle keeps nothing open that would hold the sound server awake.
//
// A request only puts an instance on the list and wakes the device's worker, which talks to the
// output; the caller never waits for the server.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "PcmStream.h"

class SoundOutput;
struct WaveData;

class EffectsDevice {
public:
    // The effects' stream: 44.1 kHz stereo, mixed and written 10 ms at a time up to half a second
    // ahead, so a busy machine that keeps the game or the server waiting never lets it run dry. A
    // sound that joins is mixed into what is queued from a little after where the server reads,
    // so it is heard as soon as with a short buffer. Where queued samples cannot be taken back the
    // stream keeps 40 ms queued and a joining sound follows them.
    static constexpr StreamShape Shape{44100, 500, 10, "Effects", 40};
    // How far after the server's reading a joining sound starts: the time its mix takes to reach
    // the server.
    static constexpr int JoinMarginMs = 30;
    // How long the stream stays open after the last effect has played: longer than the pauses
    // between a player's moves, short against an idle round.
    static constexpr std::chrono::milliseconds CloseDelay{3000};

    // `closeDelay` other than CloseDelay is for the tests.
    explicit EffectsDevice(SoundOutput& output, std::chrono::milliseconds closeDelay = CloseDelay);
    ~EffectsDevice();  // every sound stops; waits for no sound server, a hung one included
    EffectsDevice(const EffectsDevice&) = delete;
    EffectsDevice& operator=(const EffectsDevice&) = delete;

    // A clip's samples, kept for the whole run: its number for play(), or -1 when its format
    // cannot be played (PCM of 8 or 16 bits, mono or stereo, at 44.1 kHz can) or it has no samples.
    // 16-bit stereo is played from the clip's own bytes, which must outlive the device; other
    // formats are converted here once.
    int addClip(const WaveData& wave);

    // Effects are heard only while the game window is the active window: going inactive silences
    // the sounding ones, and a request while inactive plays nothing. The tune is not touched.
    void setWindowActive(bool active);
    // Silences every sounding effect.
    void stopAll();

    // Starts an instance of clip `clip` from its first sample and returns at once. A looped clip
    // restarts its one instance; with `limit` above 0, a request that finds that many instances
    // sounding restarts the oldest one.
    void play(int clip, bool looped, int limit);
    // Whether the instance last started for `clip` has samples left to mix.
    bool lastInstanceSounding(int clip);

private:
    struct Clip {
        const std::uint8_t* bytes;        // 16-bit stereo little-endian frames
        std::vector<std::uint8_t> owned;  // the converted samples of another format
        std::size_t frames;
    };
    struct Instance {
        int clip;
        bool looped;
        std::uint64_t serial;
        std::optional<std::uint64_t> start;  // the stream's frame of its first sample, once placed

        bool waiting() const { return !start; }
    };

    SoundOutput& output_;
    const std::chrono::milliseconds closeDelay_;
    std::vector<Clip> clips_;  // filled before the first play, unchanged afterwards

    // Shared by the callers and the worker.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Instance> instances_;  // in start order; kept while their samples may be rewritten
    std::vector<std::uint64_t> lastStarted_;
    std::uint64_t serial_ = 0;
    std::uint64_t written_ = 0;  // frames written to the open stream
    // Everything written has played out: the output holds at most silence, and takes nothing more
    // until the next mix is written, from where it reads.
    bool dry_ = false;
    std::uint64_t burstStart_ = 0;  // the frame written first since the stream opened or ran dry
    bool active_ = false;
    bool silenced_ = false;          // the sounding effects stop: the stream closes without playing its queue
    std::atomic<bool> quit_{false};  // also the halt of the stream's opening, read without the lock
    PcmStream* stream_ = nullptr;    // while open, for the destructor to interrupt

    std::thread worker_;  // last: it starts once everything above exists

    void run();
    void playOn(PcmStream& stream, std::unique_lock<std::mutex>& lock);
    // Gives every new instance its start; a start inside what is queued rewrites the queue from there.
    bool place(PcmStream& stream, std::unique_lock<std::mutex>& lock);
    // With everything written: whether the stream is to close, as no instance came while the queue
    // played out and the close delay passed. Waits for that, for a new instance or for a stop.
    bool idleLongEnough(std::unique_lock<std::mutex>& lock);
    // The frame after the last one any instance sounds in, and the silence written after it.
    std::uint64_t end() const;
    // The stream's frames [from, from + frames) mixed into `out` through `sum`.
    void mix(std::uint64_t from, std::size_t frames, std::int16_t* out, std::int32_t* sum) const;
};
