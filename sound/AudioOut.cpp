// The playback thread sleeps until a start, then opens the input and the stream, and decodes,
// scales and writes blocks; the stream's pace (it asks for two seconds at a time) sets the
// thread's. A stream that fails is asked for again and the tune goes on where it was. At the end
// of the samples, a failure of the input or a stop it closes both and sleeps again.
#include "AudioOut.h"

#include <pthread.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "SoundOutput.h"
#include "VolumeScale.h"
#include "VorbisIn.h"

namespace {

// A mono stream is played as stereo, the same sample on both channels, so it reaches each channel
// at the stream's own level.
void doubleChannels(const std::uint8_t* mono, std::size_t bytes, std::uint8_t* stereo)
{
    for (std::size_t i = 0; i + 1 < bytes; i += 2) {
        stereo[2 * i] = stereo[2 * i + 2] = mono[i];
        stereo[2 * i + 1] = stereo[2 * i + 3] = mono[i + 1];
    }
}

}  // namespace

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
    const bool opened = input_->open();
    const int channels = input_->channels();
    std::unique_ptr<PcmStream> stream;
    if (opened && (channels == 1 || channels == 2))
        stream = openStream();
    if (stream) {
        std::vector<std::uint8_t> block(BlockBytes);
        std::vector<std::uint8_t> stereo(channels == 1 ? 2 * BlockBytes : 0);
        // Blocks go to the stream a request's worth at a time: one write (and one wake-up of
        // libpulse's thread) for each time the server asks, instead of one for every block.
        const std::size_t batch = std::size_t(input_->sampleRate()) * RequestMs / 1000 * 4;
        std::vector<std::uint8_t> pending;
        pending.reserve(batch + 2 * BlockBytes);
        try {
            for (;;) {
                const std::size_t got = input_->read(block.data(), BlockBytes);
                const bool ended = got < std::size_t(BlockBytes);
                if (got > 0) {
                    scaleBlock(block.data(), got, volume_);
                    if (channels == 1) {
                        doubleChannels(block.data(), got, stereo.data());
                        pending.insert(pending.end(), stereo.begin(), stereo.begin() + std::ptrdiff_t(2 * got));
                    } else {
                        pending.insert(pending.end(), block.begin(), block.begin() + std::ptrdiff_t(got));
                    }
                    std::lock_guard lock(mutex_);
                    ++written_;
                }
                if (pending.size() >= batch || ended) {
                    // A stream lost with its server: what it did not take goes to the next one.
                    const auto* samples = reinterpret_cast<const std::int16_t*>(pending.data());
                    while (stream && !stream->write(samples, pending.size() / 4)) {
                        closeStream(stream);
                        stream = openStream();
                    }
                    if (!stream)
                        break;  // halted
                    pending.clear();
                }
                if (ended) {
                    // The samples ended for good: what is queued plays out.
                    if (!halt_)
                        stream->drain();
                    break;
                }
            }
        } catch (...) {
            // Any other failure in playback ends it quietly, like the end of the samples.
        }
        closeStream(stream);
    }
    input_->close();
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
