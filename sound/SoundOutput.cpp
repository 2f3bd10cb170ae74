// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Tries the sound server first for every stream: a server that went away and came back is used
// again, and where none listens ALSA's default device (or silence) is used.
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
        PulseConnection::Opened opened = connection_->open(shape, giveUp);
        // A server that is there but hangs, or refuses the stream, is not passed over for ALSA:
        // ALSA's default device is often that very server (its pulse plugin), which would wait for
        // it with no way to give up.
        if (opened.stream || !opened.noServer || giveUp)
            return std::move(opened.stream);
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
