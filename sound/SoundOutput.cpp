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
    : pulseLibrary_(libraries.Pulse.c_str()), alsaLibrary_(libraries.Alsa.c_str()),
      pulseLoaded_(pulse_.resolve(pulseLibrary_)), alsaLoaded_(alsa_.resolve(alsaLibrary_))
{
    if (!pulseLoaded_ && !alsaLoaded_)
        throw SoundOutputError(libraries.Pulse + " is not loaded");
    if (alsaLoaded_)
        alsa_.snd_lib_error_set_handler(&quietAlsa);
    if (pulseLoaded_)
        connection_ = std::make_unique<PulseConnection>(pulse_);
}

SoundOutput::~SoundOutput() = default;

std::unique_ptr<PcmStream> SoundOutput::open(const StreamShape& shape)
{
    if (connection_) {
        if (auto stream = connection_->open(shape))
            return stream;
    }
    if (alsaLoaded_)
        return AlsaStream::open(alsa_, shape);
    return nullptr;
}
