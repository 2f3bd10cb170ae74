// The tune playing on the effects device as in the game: data/tavl.ogg looped at volume 200.
#pragma once
#include <string>

#include "AudioOut.h"
#include "VorbisIn.h"
#include "VorbisLibrary.h"

class EffectsDevice;

class PlayingTune {
public:
    // Throws std::runtime_error when the tune is not playing a second after it was started.
    PlayingTune(EffectsDevice& device, const std::string& file);

    long blocksPlayed() const { return music_.blocksPlayed(); }
    bool playing() const { return music_.busy(); }

private:
    VorbisLibrary library_;
    VorbisIn input_;
    AudioOut music_;
};
