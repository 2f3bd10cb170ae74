// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The worker sleeps until an effect is requested, opens the stream and mixes the sounding instances
// into it 10 ms at a time (the output's pace sets the worker's once the queue is full). A new
// instance is given its start in the stream and the queue is mixed again from there. Once every
// instance is written, and a little silence after them, the stream runs dry and waits open: the
// server plays silence for it, and what is written next starts it again at once (as a new stream's
// first samples would, without the wait for a new stream). It is closed after the close delay.
// It is never drained: PipeWire's PulseAudio service (0.3.65) stops taking samples from a stream
// drained once.
#include "EffectsDevice.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <utility>

#include "SoundOutput.h"
#include "WaveData.h"

namespace {

constexpr std::size_t ChunkFrames = std::size_t(EffectsDevice::Shape.Rate) * EffectsDevice::Shape.RequestMs / 1000;
constexpr std::uint64_t MarginFrames = std::uint64_t(EffectsDevice::Shape.Rate) * EffectsDevice::JoinMarginMs / 1000;
// How much longer than its queue a stream is taken to need to play it out.
constexpr int DryMarginMs = 50;
// Silence written after the last sound, so that what an output holds back of a stream that waits
// open is silence rather than the sound's last milliseconds: PipeWire's PulseAudio service takes
// samples only a whole cycle of its graph at a time (no longer than the stream's requests), and
// ALSA starts a device once its buffer (the short one) is full.
constexpr std::uint64_t TailFrames =
    std::uint64_t(EffectsDevice::Shape.Rate) * EffectsDevice::Shape.ShortBufferMs / 1000;

std::int16_t sampleAt(const std::uint8_t* bytes, std::size_t i)
{
    std::int16_t s;
    std::memcpy(&s, bytes + 2 * i, 2);
    return s;
}

}  // namespace

EffectsDevice::EffectsDevice(SoundOutput& output, std::chrono::milliseconds closeDelay)
    : output_(output), closeDelay_(closeDelay), worker_(&EffectsDevice::run, this)
{
}

EffectsDevice::~EffectsDevice()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        instances_.clear();
        if (stream_ != nullptr)
            stream_->interrupt();
    }
    output_.wake();  // a stream being opened on a hung server is given up
    wake_.notify_all();
    worker_.join();
}

int EffectsDevice::addClip(const WaveData& w)
{
    const bool pcm = w.HasFormat && w.FormatTag == 1 && (w.Channels == 1 || w.Channels == 2) &&
                     (w.BitsPerSample == 8 || w.BitsPerSample == 16) && w.SamplesPerSec == std::uint32_t(Shape.Rate);
    if (!pcm)
        return -1;
    Clip clip{w.Samples, {}, w.SampleBytes / (w.Channels * w.BitsPerSample / 8u)};
    if (clip.frames == 0)
        return -1;  // nothing to hand to the output
    if (w.Channels != 2 || w.BitsPerSample != 16) {
        clip.owned.resize(clip.frames * 4);
        for (std::size_t f = 0; f < clip.frames; ++f)
            for (unsigned c = 0; c < 2; ++c) {
                const std::size_t i = f * w.Channels + (w.Channels == 2 ? c : 0);
                const auto s =
                    w.BitsPerSample == 16 ? sampleAt(w.Samples, i) : std::int16_t((int(w.Samples[i]) - 128) * 256);
                std::memcpy(&clip.owned[(f * 2 + c) * 2], &s, 2);
            }
        clip.bytes = clip.owned.data();
    }
    std::lock_guard lock(mutex_);
    clips_.push_back(std::move(clip));
    lastStarted_.push_back(0);
    return int(clips_.size() - 1);
}

void EffectsDevice::setWindowActive(bool active)
{
    {
        std::lock_guard lock(mutex_);
        active_ = active;
        if (active)
            return;
        instances_.clear();
        silenced_ = true;
    }
    wake_.notify_one();
}

void EffectsDevice::stopAll()
{
    {
        std::lock_guard lock(mutex_);
        instances_.clear();
        silenced_ = true;
    }
    wake_.notify_one();
}

void EffectsDevice::play(int clip, bool looped, int limit)
{
    {
        std::lock_guard lock(mutex_);
        if (!active_ || quit_ || clip < 0 || std::size_t(clip) >= clips_.size())
            return;
        const std::uint64_t serial = ++serial_;
        lastStarted_[std::size_t(clip)] = serial;
        const std::size_t most = looped ? 1 : std::size_t(limit > 0 ? limit : 0);
        if (most > 0) {
            const auto mine = [clip](const Instance& i) { return i.clip == clip; };
            if (std::size_t(std::count_if(instances_.begin(), instances_.end(), mine)) >= most) {
                // The oldest instance of the clip starts again, now the newest.
                const auto oldest = std::find_if(instances_.begin(), instances_.end(), mine);
                instances_.erase(oldest);
            }
        }
        instances_.push_back({clip, looped, serial, std::nullopt});
    }
    wake_.notify_one();
}

bool EffectsDevice::lastInstanceSounding(int clip)
{
    std::lock_guard lock(mutex_);
    if (clip < 0 || std::size_t(clip) >= lastStarted_.size())
        return false;
    const std::uint64_t serial = lastStarted_[std::size_t(clip)];
    return std::any_of(instances_.begin(), instances_.end(), [&](const Instance& i) {
        return i.serial == serial &&
               (i.waiting() || i.looped || *i.start + clips_[std::size_t(i.clip)].frames > written_);
    });
}

void EffectsDevice::run()
{
    pthread_setname_np(pthread_self(), "tavlo-effects");  // to find it in the process's thread list
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !instances_.empty(); });
        if (quit_)
            return;
        silenced_ = false;
        lock.unlock();
        std::unique_ptr<PcmStream> stream = output_.open(Shape, &quit_);
        lock.lock();
        if (!stream) {
            // No output answers: these effects are not heard; the next request tries again.
            instances_.clear();
            continue;
        }
        stream_ = stream.get();
        written_ = 0;
        burstStart_ = 0;
        dry_ = false;
        playOn(*stream, lock);
        stream_ = nullptr;
        // What was placed belonged to this stream; a request made meanwhile gets the next one.
        std::erase_if(instances_, [](const Instance& i) { return !i.waiting(); });
        lock.unlock();
        stream.reset();
        lock.lock();
    }
}

void EffectsDevice::playOn(PcmStream& stream, std::unique_lock<std::mutex>& lock)
{
    std::vector<std::int16_t> chunk(ChunkFrames * 2);
    std::vector<std::int32_t> sum(ChunkFrames * 2);
    while (!quit_ && !silenced_) {
        if (!place(stream, lock))
            break;
        if (quit_ || silenced_)
            continue;
        const std::uint64_t until = end();
        if (written_ == until) {
            if (idleLongEnough(lock))
                return;
            continue;
        }
        const auto frames = std::size_t(std::min<std::uint64_t>(ChunkFrames, until - written_));
        mix(written_, frames, chunk.data(), sum.data());
        const bool restart = std::exchange(dry_, false);
        if (restart)
            burstStart_ = written_;
        lock.unlock();
        const bool written = restart ? stream.restart(chunk.data(), frames) : stream.write(chunk.data(), frames);
        lock.lock();
        if (!written)
            break;
        written_ += frames;
    }
    if (!quit_ && !silenced_) {
        // The output failed (a server that went away): what sounded is lost, the game goes on.
        instances_.clear();
    }
}

bool EffectsDevice::place(PcmStream& stream, std::unique_lock<std::mutex>& lock)
{
    if (std::ranges::none_of(instances_, &Instance::waiting))
        return true;
    // After what the output has taken, by the time the new mix takes to reach it; where nothing
    // queued can be taken back, after what is written. On a stream run dry after its sounds, the
    // output takes nothing until the new mix is there: the new instances start where it reads,
    // over the silence it holds back (once the queue has surely played out, without asking where).
    std::uint64_t start = written_;
    if (written_ > 0 && !dry_) {
        lock.unlock();
        const std::optional<PcmStream::Reading> reading = stream.readPosition();
        lock.lock();
        // A stop meanwhile ends this stream: what was asked for since then waits for the next one.
        if (quit_ || silenced_)
            return true;
        if (reading) {
            const bool silent = std::ranges::none_of(instances_, [&](const Instance& i) {
                return i.start && (i.looped || *i.start + clips_[std::size_t(i.clip)].frames > reading->frame);
            });
            start = std::min(written_, reading->frame + (reading->runDry && silent ? 0 : MarginFrames));
        }
    }
    // Nothing before the start is mixed again, so what ended there is done with.
    std::erase_if(instances_, [&](const Instance& i) {
        return i.start && !i.looped && *i.start + clips_[std::size_t(i.clip)].frames <= start;
    });
    for (Instance& i : instances_)
        if (i.waiting())
            i.start = start;
    if (start == written_)
        return true;
    const auto frames = std::size_t(written_ - start);
    std::vector<std::int16_t> queue(frames * 2);
    std::vector<std::int32_t> sum(frames * 2);
    mix(start, frames, queue.data(), sum.data());
    lock.unlock();
    const bool rewritten = stream.rewrite(queue.data(), frames);
    lock.lock();
    return rewritten;
}

bool EffectsDevice::idleLongEnough(std::unique_lock<std::mutex>& lock)
{
    // The queue plays out, and the stream then waits open, run dry, for the close delay. A new
    // instance or a stop ends the wait.
    const auto news = [this] { return quit_ || silenced_ || std::ranges::any_of(instances_, &Instance::waiting); };
    if (!dry_) {
        // The queue held no more than the burst wrote, nor more than the buffer, when its last
        // frames were written; the server's own latency is short against the margin, and what
        // comes last is the silence after the sounds.
        const std::uint64_t queued =
            std::min(written_ - burstStart_, std::uint64_t(Shape.Rate) * Shape.BufferMs / 1000);
        if (wake_.wait_for(lock, std::chrono::milliseconds(queued * 1000 / std::uint64_t(Shape.Rate) + DryMarginMs),
                           news))
            return false;
        dry_ = true;
    }
    return !wake_.wait_for(lock, closeDelay_, news);
}

std::uint64_t EffectsDevice::end() const
{
    std::uint64_t last = written_;
    for (const Instance& i : instances_) {
        if (i.looped)
            return std::numeric_limits<std::uint64_t>::max();
        last = std::max(last, *i.start + clips_[std::size_t(i.clip)].frames + TailFrames);
    }
    return last;
}

void EffectsDevice::mix(std::uint64_t from, std::size_t frames, std::int16_t* out, std::int32_t* sum) const
{
    std::fill(sum, sum + frames * 2, 0);
    for (const Instance& i : instances_) {
        const Clip& c = clips_[std::size_t(i.clip)];
        // The part of the range the instance sounds in, and its frame at the first of them.
        const std::uint64_t first = std::max(from, *i.start);
        if (first >= from + frames)
            continue;
        std::uint64_t at = first - *i.start;
        if (i.looped)
            at %= c.frames;
        else if (at >= c.frames)
            continue;
        for (auto f = std::size_t(first - from); f < frames; ++f) {
            if (at == c.frames) {
                if (!i.looped)
                    break;
                at = 0;
            }
            sum[2 * f] += sampleAt(c.bytes, std::size_t(2 * at));
            sum[2 * f + 1] += sampleAt(c.bytes, std::size_t(2 * at + 1));
            ++at;
        }
    }
    // Saturating: a rare stack of loud instances is clipped at full scale, as a sound card's mixer does.
    for (std::size_t s = 0; s < frames * 2; ++s)
        out[s] = std::int16_t(std::clamp(sum[s], -32768, 32767));
}
