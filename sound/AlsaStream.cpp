// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// ALSA's own messages are silenced where the library is loaded (SoundOutput): a missing device is
// not the player's business.
#include "AlsaStream.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

std::unique_ptr<AlsaStream> AlsaStream::open(const AlsaFunctions& alsa, const StreamShape& shape)
{
    snd_pcm_t* pcm = nullptr;
    if (alsa.snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return nullptr;
    // The device's buffer is the shape's (its short one, as nothing queued is rewritten here); ALSA
    // asks for a quarter of it at a time.
    const int bufferMs = shape.ShortBufferMs > 0 ? shape.ShortBufferMs : shape.BufferMs;
    if (alsa.snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 2, unsigned(shape.Rate), 1,
                                unsigned(bufferMs) * 1000) < 0) {
        alsa.snd_pcm_close(pcm);
        return nullptr;
    }
    const int event = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (event < 0) {
        alsa.snd_pcm_close(pcm);
        return nullptr;
    }
    return std::unique_ptr<AlsaStream>(new AlsaStream(alsa, pcm, event));
}

AlsaStream::AlsaStream(const AlsaFunctions& alsa, snd_pcm_t* pcm, int event) : alsa_(alsa), pcm_(pcm), event_(event) {}

AlsaStream::~AlsaStream()
{
    alsa_.snd_pcm_drop(pcm_);
    alsa_.snd_pcm_close(pcm_);
    ::close(event_);
}

bool AlsaStream::interrupted() const
{
    pollfd p{event_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

bool AlsaStream::waitForRoom()
{
    const int count = alsa_.snd_pcm_poll_descriptors_count(pcm_);
    if (count <= 0)
        return false;
    std::vector<pollfd> fds(std::size_t(count) + 1);
    alsa_.snd_pcm_poll_descriptors(pcm_, fds.data(), unsigned(count));
    fds[std::size_t(count)] = {event_, POLLIN, 0};
    for (;;) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (fds[std::size_t(count)].revents != 0)
            return false;
        unsigned short revents = 0;
        alsa_.snd_pcm_poll_descriptors_revents(pcm_, fds.data(), unsigned(count), &revents);
        if ((revents & POLLERR) != 0)
            return true;  // the write that follows recovers or fails
        if ((revents & POLLOUT) != 0)
            return true;
    }
}

bool AlsaStream::write(const std::int16_t* samples, std::size_t frames)
{
    while (frames > 0) {
        if (interrupted())
            return false;
        snd_pcm_sframes_t n = alsa_.snd_pcm_writei(pcm_, samples, snd_pcm_uframes_t(frames));
        if (n == -EAGAIN) {
            if (!waitForRoom())
                return false;
            continue;
        }
        if (n < 0) {
            // An underrun (or a suspend) is recovered from; anything else ends the stream.
            if (alsa_.snd_pcm_recover(pcm_, int(n), 1) < 0)
                return false;
            continue;
        }
        samples += 2 * n;
        frames -= std::size_t(n);
    }
    return true;
}

bool AlsaStream::drain()
{
    if (interrupted())
        return false;
    // Blocking for the drain: it lasts no longer than the buffer.
    alsa_.snd_pcm_nonblock(pcm_, 0);
    const bool ok = alsa_.snd_pcm_drain(pcm_) == 0;
    alsa_.snd_pcm_nonblock(pcm_, 1);
    return ok;
}

void AlsaStream::interrupt()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(event_, &one, sizeof one);
}
