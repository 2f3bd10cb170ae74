// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// One playback stream of interleaved stereo 16-bit samples on the sound output, open from its
// making to its destruction. Each is used by one thread, except interrupt().
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

struct StreamShape {
    int Rate = 44100;
    int BufferMs = 0;       // how much the output keeps queued
    int RequestMs = 0;      // how much it asks for at a time: the writer wakes about this often
    const char* Name = "";  // how the desktop's volume mixer names the stream
    // Above 0 for a stream that sounds join while it plays. The sound server then takes its samples
    // a request at a time however long the queue, so a sound written into the queue a little ahead
    // of the server's reading is heard soon; an output that cannot take queued samples back keeps
    // only this much queued, since a joining sound waits behind it there.
    int ShortBufferMs = 0;
};

class PcmStream {
public:
    virtual ~PcmStream() = default;  // closes at once, without playing what is queued

    // Queues `frames` frames, waiting for room. False once the output has failed (a sound server
    // that went away) or the stream was interrupted.
    virtual bool write(const std::int16_t* samples, std::size_t frames) = 0;
    // Waits until everything queued has played; false as for write.
    virtual bool drain() = 0;
    // From another thread: a write or drain in progress, and every later one, returns false at once.
    virtual void interrupt() = 0;

    struct Reading {
        std::uint64_t frame;  // the frame the output reads next, counted from the stream's first
        // The output takes nothing more until more is written: what is queued from `frame` on is
        // too little for it (a server that takes whole cycles only holds it back), or nothing.
        bool runDry;
    };
    // Where the output reads: the queued frames from there on may still be rewritten. None where
    // the output cannot take queued samples back, or has failed.
    virtual std::optional<Reading> readPosition() = 0;
    // Replaces the last `frames` frames written with `samples`; false as for write.
    virtual bool rewrite(const std::int16_t* samples, std::size_t frames) = 0;
    // Queues `frames` frames from where the output reads, over what it still holds: for a stream
    // that has run dry, whose queue holds at most silence the output holds back (a server
    // that takes only whole cycles of its own). Counted as written after what was written before;
    // false as for write.
    virtual bool restart(const std::int16_t* samples, std::size_t frames) = 0;
};
