// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The music output: plays its input on a playback thread of its own, on a stream of the
// sound output with a long buffer (eight seconds, refilled two seconds at a time), so the server and
// the thread wake about once every two seconds. The stream exists only while the tune plays.
//
// Everything that touches the tune's file or the sound server (opening the file, reading its
// headers, decoding, opening and writing the stream) happens on the playback thread, and the
// callers' calls only leave it a request: a file, however large or strange, or a sound server that
// hangs never holds up the caller. Only the destroy waits, for the thread, whose every wait gives
// up at once when asked.
//
// A looped tune whose file can no longer be played at a loop's start (removed, replaced by a
// damaged one, or being written) ends quietly: what is queued plays out and the stream closes. The
// thread then looks at the file every two seconds, and a new one that plays starts from its
// beginning, so a player's new tune comes in without a restart and without a busy retry.
//
// A stream lost with its server (one that crashed or was restarted) is asked for again, after a
// quarter of a second and then twice as long each time up to two seconds, so a server that answers
// again has the tune back within about two seconds, from where it was, while one that is gone
// costs the thread a wake-up every two seconds.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "PcmStream.h"

class SoundOutput;
class VorbisIn;

class AudioOut {
public:
    // The blocks of samples decoded, scaled and handed to the output.
    static constexpr int BlockBytes = 8192;
    // The server gives its sink a latency of half what the buffer holds beyond two requests, here
    // two seconds: with requests of half the buffer it would give none, and the sink would wake
    // 2,000 times a second. A request every two seconds, not every one, halves the wake-ups of the
    // playback thread, libpulse's and the server's: most of what an idle round costs beyond decoding.
    static constexpr int BufferMs = 8000;
    static constexpr int RequestMs = 2000;
    // How often a tune that ended at a loop looks for a new file: as seldom as the stream's requests.
    static constexpr std::chrono::milliseconds ReplacementCheck{RequestMs};

    // How long the thread waits before it asks for a stream again after `failures` tries in a row
    // have found no output: 250 ms, doubled each time, at most 2 s.
    static std::chrono::milliseconds retryDelay(int failures);

    explicit AudioOut(SoundOutput& output);
    // Destroy: stops without playing what is queued and waits for the thread, which gives up at
    // once whatever it waits for; closes the input.
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    VorbisIn* Input = nullptr;
    int Volume = 255;  // 0..255; every sample is scaled by Volume / 255

    // Returns at once; "Component is buisy" when busy, "Input is not assigned" without an input.
    // The playback thread then opens the input and the stream; whatever fails with the input leaves
    // the output idle, silently, and while no output answers the thread asks again (retryDelay).
    void StartPlayback();
    // Ends playback without playing what is queued and returns at once: the thread closes the
    // stream and the input and sleeps (sleeping()) as soon as it is free, a hung server waiting
    // on none of it. Nothing when idle.
    void stopPlayback();

    // From a start until the samples end for good, the input fails or it is stopped; a looped tune
    // that ended at a loop stays busy while it waits for a new file.
    bool busy() const;
    // The playback thread sleeps, the input and the stream closed: after a stop, once it has done so.
    bool sleeping() const;
    // Blocks decoded and handed on to the output since the start.
    long blocksWritten() const;
    // Streams asked of the output since the thread began, found or not.
    long streamsAsked() const;

private:
    SoundOutput& output_;

    // Shared by the callers and the playback thread.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool busy_ = false;
    bool playing_ = false;  // the thread is at a start's work: from it until input and stream are closed
    bool quit_ = false;
    long starts_ = 0;                // a start made while the thread still ends an earlier one is seen
    std::atomic<bool> halt_{false};  // stop or destroy: the input and the stream give up at once
    PcmStream* stream_ = nullptr;    // while open, for stop and destroy to interrupt
    long written_ = 0;
    long asked_ = 0;
    VorbisIn* startInput_ = nullptr;  // the start's, for the thread to take
    int startVolume_ = 255;

    // Owned by the playback thread while it plays.
    VorbisIn* input_ = nullptr;
    int volume_ = 255;

    std::thread thread_;  // last: it starts once everything above exists

    void run();
    void play();
    // Plays the open input until its samples end (true) or a stop (false).
    bool playInput();
    // After the samples ended at a loop: waits for a file that plays (true) or a stop (false).
    bool awaitReplacement();
    // A stream for the input's format, asked for until one is found; none once halted.
    std::unique_ptr<PcmStream> openStream();
    void closeStream(std::unique_ptr<PcmStream>& stream);
    void interrupt();
};
