// Tries the sound server first for every stream: a server that went away and came back is used
// again, and one that is gone leaves ALSA's default device (or silence).
#include "SoundOutput.h"

#include "AlsaStream.h"
#include "PulseConnection.h"

namespace {

// ALSA writes its own messages to standard error, a missing device among them; the game is silent
// where there is no sound instead.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SoundOutput::SoundOutput() : SoundOutput(Libraries{}) {}

SoundOutput::SoundOutput(const Libraries& libraries)
    : pulseLibrary_(libraries.Pulse.c_str()), pulseLoaded_(pulse_.resolve(pulseLibrary_)), alsaName_(libraries.Alsa)
{
    if (pulseLoaded_)
        connection_ = std::make_unique<PulseConnection>(pulse_);
    else if (alsa() == nullptr)
        throw SoundOutputError(libraries.Pulse + " is not loaded");
}

SoundOutput::~SoundOutput() = default;

const AlsaFunctions* SoundOutput::alsa()
{
    // Where a server answers, as on a desktop, libasound is never loaded: its pages and its
    // loading stay out of the game's start.
    std::call_once(alsaOnce_, [this] {
        alsaLibrary_.emplace(alsaName_.c_str());
        alsaResolved_ = alsa_.resolve(*alsaLibrary_);
        if (alsaResolved_)
            alsa_.snd_lib_error_set_handler(&quietAlsa);
    });
    return alsaResolved_ ? &alsa_ : nullptr;
}

std::unique_ptr<PcmStream> SoundOutput::open(const StreamShape& shape, const std::atomic<bool>* halt)
{
    static const std::atomic<bool> never{false};
    const std::atomic<bool>& giveUp = halt != nullptr ? *halt : never;
    if (connection_) {
        if (auto stream = connection_->open(shape, giveUp))
            return stream;
        if (giveUp)
            return nullptr;
    }
    if (const AlsaFunctions* functions = alsa())
        return AlsaStream::open(*functions, shape);
    return nullptr;
}

void SoundOutput::wake()
{
    if (connection_)
        connection_->wake();
}
