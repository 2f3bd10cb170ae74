// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Every call into libpulse here is made with the main loop locked; the loop's thread signals the
// waiting writer from the stream's callbacks.
#include "PulseStream.h"

#include "SoundIdentity.h"

std::unique_ptr<PulseStream> PulseStream::connect(const PulseFunctions& pa, pa_threaded_mainloop* loop,
                                                  pa_context* context, const StreamShape& shape,
                                                  const std::atomic<bool>& halt)
{
    const pa_sample_spec sample{PA_SAMPLE_S16LE, std::uint32_t(shape.Rate), 2};
    const auto bytes = [&](int ms) { return std::uint32_t(std::int64_t(shape.Rate) * ms / 1000 * 4); };
    pa_buffer_attr attr;
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = bytes(shape.BufferMs);
    // A stream that sounds join starts with its first request's worth, and the sink's latency
    // follows its requests (early requests), so a sound rewritten into its queue is heard soon. The
    // tune's starts with a full buffer, and the sink's latency follows the buffer (adjusted
    // latency). Either way the sink runs no faster than the game's streams need, and only while
    // they exist.
    const bool joinable = shape.ShortBufferMs > 0;
    attr.prebuf = joinable ? bytes(shape.RequestMs) : std::uint32_t(-1);
    attr.minreq = bytes(shape.RequestMs);
    attr.fragsize = std::uint32_t(-1);

    pa_proplist* props = pa.pa_proplist_new();
    pa.pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, SoundIdentity::ApplicationName);
    pa.pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, SoundIdentity::IconName);
    pa.pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, SoundIdentity::MediaRole);
    pa_stream* s = pa.pa_stream_new_with_proplist(context, shape.Name, &sample, nullptr, props);
    pa.pa_proplist_free(props);
    if (s == nullptr)
        return nullptr;
    // Destroyed again (the loop's lock may be taken twice) when the server refuses the stream.
    std::unique_ptr<PulseStream> stream(new PulseStream(pa, loop, s));
    const auto flags =
        pa_stream_flags_t((joinable ? PA_STREAM_EARLY_REQUESTS : PA_STREAM_ADJUST_LATENCY) | PA_STREAM_START_UNMUTED);
    if (pa.pa_stream_connect_playback(s, nullptr, &attr, flags, nullptr, nullptr) == 0) {
        for (;;) {
            const pa_stream_state_t state = pa.pa_stream_get_state(s);
            if (state == PA_STREAM_READY)
                return stream;
            if (!PA_STREAM_IS_GOOD(state) || halt)
                break;
            pa.pa_threaded_mainloop_wait(loop);
        }
    }
    return nullptr;
}

PulseStream::PulseStream(const PulseFunctions& pa, pa_threaded_mainloop* loop, pa_stream* stream)
    : pa_(pa), loop_(loop), stream_(stream)
{
    pa_.pa_stream_set_state_callback(stream_, &PulseStream::wake, this);
    pa_.pa_stream_set_write_callback(stream_, &PulseStream::wakeForRoom, this);
}

PulseStream::~PulseStream()
{
    pa_.pa_threaded_mainloop_lock(loop_);
    pa_.pa_stream_set_write_callback(stream_, nullptr, nullptr);
    if (pa_.pa_stream_get_state(stream_) == PA_STREAM_CREATING) {
        // Given up on before the server answered (a hung one): a disconnect cannot reach the stream
        // yet, and left alone it would be made and kept on the server when the server goes on.
        pa_.pa_stream_set_state_callback(stream_, &PulseStream::closeOnAnswer, const_cast<PulseFunctions*>(&pa_));
    } else {
        pa_.pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_.pa_stream_disconnect(stream_);
        pa_.pa_stream_unref(stream_);
    }
    pa_.pa_threaded_mainloop_unlock(loop_);
}

bool PulseStream::usable() const
{
    return !interrupted_ && pa_.pa_stream_get_state(stream_) == PA_STREAM_READY;
}

bool PulseStream::write(const std::int16_t* samples, std::size_t frames)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(samples);
    std::size_t left = frames * 4;
    pa_.pa_threaded_mainloop_lock(loop_);
    while (left > 0 && usable()) {
        const std::size_t room = pa_.pa_stream_writable_size(stream_);
        if (room == std::size_t(-1))
            break;
        if (room == 0) {
            pa_.pa_threaded_mainloop_wait(loop_);
            continue;
        }
        const std::size_t n = room < left ? room : left;
        if (pa_.pa_stream_write(stream_, data, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            break;
        data += n;
        left -= n;
    }
    const bool ok = left == 0 && usable();
    pa_.pa_threaded_mainloop_unlock(loop_);
    if (ok)
        written_ += frames;
    return ok;
}

bool PulseStream::drain()
{
    pa_.pa_threaded_mainloop_lock(loop_);
    const bool ok = complete(usable() ? pa_.pa_stream_drain(stream_, &PulseStream::done, this) : nullptr);
    pa_.pa_threaded_mainloop_unlock(loop_);
    return ok;
}

std::optional<PcmStream::Reading> PulseStream::readPosition()
{
    std::optional<Reading> at;
    pa_.pa_threaded_mainloop_lock(loop_);
    if (complete(usable() ? pa_.pa_stream_update_timing_info(stream_, &PulseStream::done, this) : nullptr)) {
        // What the server still holds queued, after the frames written: its own indexes leave out
        // what a restart wrote over. A stream that has run dry is not playing, or (on PulseAudio,
        // which stays playing) has nothing queued.
        const pa_timing_info* t = pa_.pa_stream_get_timing_info(stream_);
        if (t != nullptr && !t->read_index_corrupt && !t->write_index_corrupt && t->read_index >= 0 &&
            t->write_index >= t->read_index) {
            const auto queued = std::uint64_t(t->write_index - t->read_index) / 4;
            if (queued <= written_)
                at = Reading{written_ - queued, t->playing == 0 || queued == 0};
        }
    }
    pa_.pa_threaded_mainloop_unlock(loop_);
    return at;
}

bool PulseStream::rewrite(const std::int16_t* samples, std::size_t frames)
{
    const std::size_t bytes = frames * 4;
    pa_.pa_threaded_mainloop_lock(loop_);
    // Back from the write index by as much as is written, so the stream's flow control counts no
    // new samples. What the server has already taken of it is dropped there, or the sink rewinds.
    const bool ok =
        usable() &&
        pa_.pa_stream_write(stream_, samples, bytes, nullptr, -std::int64_t(bytes), PA_SEEK_RELATIVE) == 0 && usable();
    pa_.pa_threaded_mainloop_unlock(loop_);
    return ok;
}

bool PulseStream::restart(const std::int16_t* samples, std::size_t frames)
{
    const std::size_t bytes = frames * 4;
    pa_.pa_threaded_mainloop_lock(loop_);
    // At the server's read index as the server finds it, whatever it holds back meanwhile.
    const bool ok =
        usable() && pa_.pa_stream_write(stream_, samples, bytes, nullptr, 0, PA_SEEK_RELATIVE_ON_READ) == 0 && usable();
    pa_.pa_threaded_mainloop_unlock(loop_);
    if (ok)
        written_ += frames;
    return ok;
}

bool PulseStream::complete(pa_operation* op)
{
    if (op == nullptr)
        return false;
    while (usable() && pa_.pa_operation_get_state(op) == PA_OPERATION_RUNNING)
        pa_.pa_threaded_mainloop_wait(loop_);
    // Given up on: the server's answer may come after this stream is gone, and must not reach it.
    if (pa_.pa_operation_get_state(op) == PA_OPERATION_RUNNING)
        pa_.pa_operation_cancel(op);
    pa_.pa_operation_unref(op);
    return usable();
}

void PulseStream::interrupt()
{
    interrupted_ = true;
    pa_.pa_threaded_mainloop_lock(loop_);
    pa_.pa_threaded_mainloop_signal(loop_, 0);
    pa_.pa_threaded_mainloop_unlock(loop_);
}

// The stream's callbacks run on the loop's thread with the loop locked.
void PulseStream::wake(pa_stream*, void* self)
{
    auto* s = static_cast<PulseStream*>(self);
    s->pa_.pa_threaded_mainloop_signal(s->loop_, 0);
}

void PulseStream::wakeForRoom(pa_stream* stream, std::size_t, void* self)
{
    wake(stream, self);
}

void PulseStream::done(pa_stream* stream, int, void* self)
{
    wake(stream, self);
}

// Once made it is closed; once closed or failed (the connection's end included) it is released.
void PulseStream::closeOnAnswer(pa_stream* stream, void* functions)
{
    const auto& pa = *static_cast<const PulseFunctions*>(functions);
    const pa_stream_state_t state = pa.pa_stream_get_state(stream);
    if (state == PA_STREAM_READY) {
        pa.pa_stream_disconnect(stream);
    } else if (!PA_STREAM_IS_GOOD(state)) {
        pa.pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa.pa_stream_unref(stream);
    }
}
