// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game's connection to the desktop's sound server: libpulse's threaded main loop and one
// context, both made when the first stream is asked for, so nothing talks to the server before a
// sound is to be heard. A context the server has dropped is made anew for the next stream, so a
// server that comes back is used again.
#pragma once
#include <atomic>
#include <memory>
#include <mutex>

#include "PulseStream.h"

class PulseConnection {
public:
    explicit PulseConnection(const PulseFunctions& pa);
    ~PulseConnection();  // the streams made here are gone by now
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // A stream of the given shape, or none when no server answers, or once `halt` is raised and
    // wake() called while the server has not answered (a hung one). Safe from several threads: each
    // waits for the server on its own, and none holds up another's halt.
    struct Opened {
        std::unique_ptr<PcmStream> stream;
        bool noServer = false;  // none: nothing listens where a server would (not one that hangs)
    };
    Opened open(const StreamShape& shape, const std::atomic<bool>& halt);
    // Wakes every open() that waits for the server, to look at its halt again. Waits for no server.
    void wake();

private:
    const PulseFunctions& pa_;
    std::mutex mutex_;  // the loop's making, by the first open(), against wake()
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;  // with the loop locked

    // The loop, made and started where it is not yet; none when that fails.
    pa_threaded_mainloop* loop();
    // With the loop locked: a ready context, made anew where the last one failed. `noServer` is
    // set where it failed as nothing listened.
    bool connected(const std::atomic<bool>& halt, bool& noServer);
    void dropContext();
    static void contextChanged(pa_context*, void* self);
};
