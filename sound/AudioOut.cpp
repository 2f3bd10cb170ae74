// The playback thread sleeps until a start, then opens the input and the stream, and decodes,
// scales and writes blocks; the stream's pace (it asks for a quarter of its buffer at a time) sets
// the thread's. At the end of the samples, a failure or a stop it closes both and sleeps again.
#include "AudioOut.h"

#include <pthread.h>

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
        input_ = Input;
        input_->Halt = &halt_;
        volume_ = Volume < 0 ? 0 : Volume > 255 ? 255 : Volume;
        halt_ = false;
        written_ = 0;
        busy_ = true;
    }
    wake_.notify_all();
}

void AudioOut::stopPlayback()
{
    std::unique_lock lock(mutex_);
    if (!busy_)
        return;
    interrupt();
    wake_.wait(lock, [this] { return !busy_; });
}

void AudioOut::interrupt()
{
    halt_ = true;
    if (stream_ != nullptr)
        stream_->interrupt();
}

bool AudioOut::busy() const
{
    std::lock_guard lock(mutex_);
    return busy_;
}

long AudioOut::blocksWritten() const
{
    std::lock_guard lock(mutex_);
    return written_;
}

void AudioOut::run()
{
    pthread_setname_np(pthread_self(), "tavlo-music");  // to find it in the process's thread list
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || busy_; });
        if (!busy_)
            return;
        // Also when destroyed right after a start: play() sees the halt and gives up at once.
        lock.unlock();
        play();
        lock.lock();
        busy_ = false;
        wake_.notify_all();  // a stop waits for this
    }
}

void AudioOut::play()
{
    // Preparing: whatever fails here leaves the output idle, silently.
    if (!input_->open())
        return;
    const int channels = input_->channels();
    std::unique_ptr<PcmStream> stream;
    if (channels == 1 || channels == 2)
        stream = output_.open({int(input_->sampleRate()), BufferMs, RequestMs, "Music"});
    bool playing = false;
    {
        std::lock_guard lock(mutex_);
        playing = stream && !halt_;
        if (playing)
            stream_ = stream.get();
    }
    if (playing) {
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
                    if (!stream->write(reinterpret_cast<const std::int16_t*>(pending.data()), pending.size() / 4))
                        break;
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
            // Any failure in playback ends it quietly, like the end of the samples.
        }
        std::lock_guard lock(mutex_);
        stream_ = nullptr;
    }
    stream.reset();
    input_->close();
}
