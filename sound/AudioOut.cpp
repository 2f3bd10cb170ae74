// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The playback thread sleeps until a start, then opens the input and the stream, and decodes,
// mixes to stereo, scales and writes blocks; the stream's pace (it asks for two seconds at a time)
// sets the thread's. A stream that fails is asked for again and the tune goes on where it was;
// samples at another rate (a chained stream's link, a replaced file) get a stream of their own once
// the last one has played out. At the end of the samples, a failure of the input or a stop it
// closes both and sleeps again.
#include "AudioOut.h"

#include <pthread.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "SoundOutput.h"
#include "StereoMix.h"
#include "VolumeScale.h"
#include "VorbisIn.h"

std::chrono::milliseconds AudioOut::retryDelay(int failures)
{
    return std::chrono::milliseconds(250 << std::clamp(failures, 0, 3));
}

AudioOut::AudioOut(SoundOutput& output) : output_(output), thread_(&AudioOut::run, this) {}

AudioOut::~AudioOut()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        interrupt();
    }
    wake_.notify_all();
    thread_.join();
}

void AudioOut::StartPlayback()
{
    {
        std::lock_guard lock(mutex_);
        // "buisy" is the game's own spelling of this message: keep it.
        if (busy_)
            throw std::runtime_error("Component is buisy");
        if (Input == nullptr)
            throw std::runtime_error("Input is not assigned");
        startInput_ = Input;
        startVolume_ = std::clamp(Volume, 0, 255);
        busy_ = true;
        ++starts_;
    }
    wake_.notify_all();
}

void AudioOut::stopPlayback()
{
    {
        std::lock_guard lock(mutex_);
        if (!busy_)
            return;
        busy_ = false;
        interrupt();
    }
    wake_.notify_all();
}

// With the lock. Each step only raises a flag and wakes a waiter: none waits for the server.
void AudioOut::interrupt()
{
    halt_ = true;
    if (stream_ != nullptr)
        stream_->interrupt();
    output_.wake();
}

bool AudioOut::busy() const
{
    std::lock_guard lock(mutex_);
    return busy_;
}

bool AudioOut::sleeping() const
{
    std::lock_guard lock(mutex_);
    return !busy_ && !playing_;
}

long AudioOut::blocksWritten() const
{
    std::lock_guard lock(mutex_);
    return written_;
}

long AudioOut::streamsAsked() const
{
    std::lock_guard lock(mutex_);
    return asked_;
}

void AudioOut::run()
{
    pthread_setname_np(pthread_self(), "tavlo-music");  // to find it in the process's thread list
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || busy_; });
        if (quit_)
            return;
        // A stop, or a destroy, made from here on raises the halt again.
        const long start = starts_;
        input_ = startInput_;
        volume_ = startVolume_;
        halt_ = false;
        input_->Halt = &halt_;
        written_ = 0;
        playing_ = true;
        lock.unlock();
        play();
        lock.lock();
        playing_ = false;
        // The samples ended or the input failed; a stop has already said so, and a start made
        // since then is the next one to play.
        if (starts_ == start)
            busy_ = false;
    }
}

void AudioOut::play()
{
    // Preparing: whatever fails with the input leaves the output idle, silently.
    if (input_->open()) {
        // A looped tune whose file can no longer be played ends at the loop; a file put there
        // later plays from its start.
        while (playInput() && input_->Loop && awaitReplacement()) {
        }
    }
    input_->close();
}

bool AudioOut::playInput()
{
    std::unique_ptr<PcmStream> stream = openStream();
    if (!stream)
        return false;  // halted
    std::vector<std::uint8_t> block(BlockBytes);
    StereoMix mix(input_->channels());
    // Blocks go to the stream a request's worth at a time: one write (and one wake-up of libpulse's
    // thread) for each time the server asks, instead of one for every block.
    const auto batchOf = [](long rate) { return std::size_t(rate) * RequestMs / 1000 * 4; };
    std::size_t batch = batchOf(input_->sampleRate());
    std::vector<std::uint8_t> pending;
    pending.reserve(batch + 4 * BlockBytes);
    bool ended = false;
    try {
        while (!ended) {
            const long rate = input_->sampleRate();
            if (mix.channels() != input_->channels())
                mix = StereoMix(input_->channels());
            const std::size_t got = input_->read(block.data(), BlockBytes);
            if (got > 0) {
                const std::size_t at = pending.size();
                mix.mix(block.data(), got / (2 * std::size_t(mix.channels())), pending);
                scaleBlock(pending.data() + at, pending.size() - at, volume_);
                std::lock_guard lock(mutex_);
                ++written_;
            }
            ended = !input_->isOpen() || halt_;
            // A link or a replaced file at another rate needs a stream of its own.
            const bool otherRate = !ended && input_->sampleRate() != rate;
            if (pending.size() >= batch || ended || otherRate) {
                // A stream lost with its server: what it did not take goes to the next one.
                const auto* samples = reinterpret_cast<const std::int16_t*>(pending.data());
                while (stream && !stream->write(samples, pending.size() / 4)) {
                    closeStream(stream);
                    stream = openStream();
                }
                if (!stream)
                    return false;  // halted
                pending.clear();
            }
            if (ended || otherRate) {
                // What is queued plays out before the stream goes.
                if (!halt_)
                    stream->drain();
                closeStream(stream);
                if (!ended)
                    stream = openStream();
                if (!ended && !stream)
                    return false;
                batch = batchOf(input_->sampleRate());
            }
        }
    } catch (...) {
        // Any other failure in playback ends it quietly, like the end of the samples.
        closeStream(stream);
        return false;
    }
    return !halt_;
}

bool AudioOut::awaitReplacement()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        if (wake_.wait_for(lock, ReplacementCheck, [this] { return halt_.load(); }))
            return false;
        lock.unlock();
        const bool found = input_->openReplaced();
        lock.lock();
        if (found)
            return true;
    }
}

std::unique_ptr<PcmStream> AudioOut::openStream()
{
    const StreamShape shape{int(input_->sampleRate()), BufferMs, RequestMs, "Music"};
    for (int failures = 0; !halt_; ++failures) {
        std::unique_ptr<PcmStream> stream = output_.open(shape, &halt_);
        std::unique_lock lock(mutex_);
        ++asked_;
        if (halt_)
            return nullptr;  // a stream found meanwhile closes after the lock is let go
        if (stream) {
            stream_ = stream.get();
            return stream;
        }
        // No output answers: not a busy loop, and a stop or destroy ends the wait at once.
        wake_.wait_for(lock, retryDelay(failures), [this] { return halt_.load(); });
    }
    return nullptr;
}

void AudioOut::closeStream(std::unique_ptr<PcmStream>& stream)
{
    {
        std::lock_guard lock(mutex_);
        stream_ = nullptr;
    }
    stream.reset();
}
