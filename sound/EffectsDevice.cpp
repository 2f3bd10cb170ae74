// The worker sleeps until an effect is requested, opens the stream, mixes the sounding instances
// into it 10 ms at a time (the output's pace sets the worker's), and closes the stream once they
// have all ended and been played out.
#include "EffectsDevice.h"

#include <pthread.h>

#include <algorithm>
#include <cstring>

#include "SoundOutput.h"
#include "WaveData.h"

namespace {

constexpr std::size_t ChunkFrames = std::size_t(EffectsDevice::Shape.Rate) * EffectsDevice::Shape.RequestMs / 1000;

std::int16_t sampleAt(const std::uint8_t* bytes, std::size_t i)
{
    std::int16_t s;
    std::memcpy(&s, bytes + 2 * i, 2);
    return s;
}

}  // namespace

EffectsDevice::EffectsDevice(SoundOutput& output) : output_(output), worker_(&EffectsDevice::run, this) {}

EffectsDevice::~EffectsDevice()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        instances_.clear();
        if (stream_ != nullptr)
            stream_->interrupt();
    }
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
    std::lock_guard lock(mutex_);
    active_ = active;
    if (!active)
        instances_.clear();
}

void EffectsDevice::stopAll()
{
    std::lock_guard lock(mutex_);
    instances_.clear();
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
        instances_.push_back({clip, 0, looped, serial});
    }
    wake_.notify_one();
}

bool EffectsDevice::lastInstanceSounding(int clip)
{
    std::lock_guard lock(mutex_);
    if (clip < 0 || std::size_t(clip) >= lastStarted_.size())
        return false;
    const std::uint64_t serial = lastStarted_[std::size_t(clip)];
    return std::any_of(instances_.begin(), instances_.end(),
                       [serial](const Instance& i) { return i.serial == serial; });
}

void EffectsDevice::run()
{
    pthread_setname_np(pthread_self(), "tavlo-effects");  // to find it in the process's thread list
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !instances_.empty(); });
        if (quit_)
            return;
        lock.unlock();
        std::unique_ptr<PcmStream> stream = output_.open(Shape);
        lock.lock();
        if (!stream) {
            // No output answers: these effects are not heard; the next request tries again.
            instances_.clear();
            continue;
        }
        stream_ = stream.get();
        playOn(*stream, lock);
        stream_ = nullptr;
        lock.unlock();
        stream.reset();
        lock.lock();
    }
}

void EffectsDevice::playOn(PcmStream& stream, std::unique_lock<std::mutex>& lock)
{
    std::vector<std::int16_t> chunk(ChunkFrames * 2);
    std::vector<std::int32_t> sum(ChunkFrames * 2);
    while (!quit_) {
        if (instances_.empty()) {
            lock.unlock();
            const bool drained = stream.drain();
            lock.lock();
            // A request made while the last samples played keeps the stream.
            if (!drained || instances_.empty())
                return;
            continue;
        }
        const std::size_t frames = mix(chunk.data(), sum.data(), ChunkFrames);
        lock.unlock();
        const bool written = stream.write(chunk.data(), frames);
        lock.lock();
        if (!written) {
            // The output failed (a server that went away): what sounded is lost, the game goes on.
            instances_.clear();
            return;
        }
    }
}

std::size_t EffectsDevice::mix(std::int16_t* out, std::int32_t* sum, std::size_t frames)
{
    // Up to the end of the longest instance within the chunk, so the stream ends with the sound.
    std::size_t length = 0;
    for (const Instance& i : instances_) {
        const std::size_t left = i.looped ? frames : clips_[std::size_t(i.clip)].frames - i.at;
        length = std::max(length, std::min(frames, left));
    }
    std::fill(sum, sum + length * 2, 0);
    for (Instance& i : instances_) {
        const Clip& c = clips_[std::size_t(i.clip)];
        for (std::size_t f = 0; f < length; ++f) {
            if (i.at == c.frames) {
                if (!i.looped)
                    break;
                i.at = 0;
            }
            sum[2 * f] += sampleAt(c.bytes, 2 * i.at);
            sum[2 * f + 1] += sampleAt(c.bytes, 2 * i.at + 1);
            ++i.at;
        }
    }
    std::erase_if(instances_,
                  [this](const Instance& i) { return !i.looped && i.at == clips_[std::size_t(i.clip)].frames; });
    // Saturating: a rare stack of loud instances is clipped at full scale, as a sound card's mixer does.
    for (std::size_t s = 0; s < length * 2; ++s)
        out[s] = std::int16_t(std::clamp(sum[s], -32768, 32767));
    return length;
}
