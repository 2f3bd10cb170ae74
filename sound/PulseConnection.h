// The game's connection to the desktop's sound server: libpulse's threaded main loop and one
// context, both made when the first stream is asked for, so nothing talks to the server before a
// sound is to be heard. A context the server has dropped is made anew for the next stream, so a
// server that comes back is used again.
#pragma once
#include <memory>
#include <mutex>

#include "PulseStream.h"

class PulseConnection {
public:
    explicit PulseConnection(const PulseFunctions& pa);
    ~PulseConnection();  // the streams made here are gone by now
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // A stream of the given shape, or none when no server answers. Safe from several threads.
    std::unique_ptr<PcmStream> open(const StreamShape& shape);

private:
    const PulseFunctions& pa_;
    std::mutex mutex_;  // open() from the effects' and the music's threads
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;

    // With the loop locked: a ready context, made anew where the last one failed.
    bool connected();
    void dropContext();
    static void wake(pa_context*, void* self);
};
