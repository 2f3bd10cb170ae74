// The loopback output of the sound tests.
#include "LoopbackOutput.h"

#include "SoundFiles.h"

namespace {

// Settings for a loopback device, which mixes only when render() asks for it, at the rate the
// tests read samples at.
EffectsDevice::Settings loopback()
{
    EffectsDevice::Settings s;
    s.Loopback = true;
    s.Frequency = LoopbackOutput::Rate;
    return s;
}

}  // namespace

LoopbackOutput::LoopbackOutput() : LoopbackOutput(soundfiles::gameClips()) {}

LoopbackOutput::LoopbackOutput(std::vector<SoundClip> items)
    : device(loopback()), clips(device, std::move(items))
{
    // The device is opened for as many clips as the list holds before the clips are loaded into
    // it.
    device.open(clips.items().size());
    clips.load();
}

void LoopbackOutput::render(int frames)
{
    const std::size_t at = heard.size();
    // Each stereo frame is two samples, so 441 frames append 882 samples, and the device writes
    // them from the old end on.
    heard.resize(at + std::size_t(frames) * 2);
    device.render(heard.data() + at, frames);
}

void addAt(std::vector<std::int32_t>& mix, const std::vector<std::int16_t>& clip, std::size_t at)
{
    // Frame `at` starts at sample 2 * at, and the loop stops at whichever ends first, the clip or
    // the mix; the sum is kept in 32 bits so overlapping clips do not wrap.
    for (std::size_t i = 0; i < clip.size() && 2 * at + i < mix.size(); ++i) mix[2 * at + i] += clip[i];
}

bool silent(const std::vector<std::int16_t>& samples, std::size_t from)
{
    // A `from` at or past the end finds nothing, so the result is true.
    for (std::size_t i = from; i < samples.size(); ++i)
        if (samples[i] != 0) return false;
    return true;
}
