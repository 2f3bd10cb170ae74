// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A playback stream on the desktop's sound server, through libpulse's threaded main loop: the loop's
// thread talks to the server, the writer waits on the loop until the server asks for samples.
#pragma once
#include <atomic>
#include <memory>

#include "PcmStream.h"
#include "PulseFunctions.h"

class PulseStream : public PcmStream {
public:
    // With the loop locked: connects a stream on `context`, which is ready; none when the server
    // refuses it, or once `halt` is raised (the loop signalled) while the server has not answered.
    static std::unique_ptr<PulseStream> connect(const PulseFunctions& pa, pa_threaded_mainloop* loop,
                                                pa_context* context, const StreamShape& shape,
                                                const std::atomic<bool>& halt);
    // A stream the server has not yet answered for is closed once it does, by the loop's thread.
    ~PulseStream() override;

    bool write(const std::int16_t* samples, std::size_t frames) override;
    bool drain() override;
    void interrupt() override;
    std::optional<Reading> readPosition() override;
    bool rewrite(const std::int16_t* samples, std::size_t frames) override;
    bool restart(const std::int16_t* samples, std::size_t frames) override;

private:
    PulseStream(const PulseFunctions& pa, pa_threaded_mainloop* loop, pa_stream* stream);

    const PulseFunctions& pa_;
    pa_threaded_mainloop* loop_;
    pa_stream* stream_;
    std::atomic<bool> interrupted_{false};
    // Frames written, counted by the writer: the server's own count leaves out what a restart wrote
    // over.
    std::uint64_t written_ = 0;

    // With the loop locked: whether the stream can still play.
    bool usable() const;
    // With the loop locked: waits for `op` to complete; whether the stream is still usable.
    bool complete(pa_operation* op);
    static void wake(pa_stream*, void* self);
    static void wakeForRoom(pa_stream*, std::size_t, void* self);
    static void done(pa_stream*, int, void* self);
    static void closeOnAnswer(pa_stream* stream, void* functions);
};
