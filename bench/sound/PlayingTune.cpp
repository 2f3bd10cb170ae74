// Started the way FormActivate starts it.
#include "PlayingTune.h"

#include <chrono>
#include <stdexcept>
#include <thread>

// library_ is declared before input_, so it is constructed before input_ takes it.
PlayingTune::PlayingTune(EffectsDevice& device, const std::string& file) : input_(library_), music_(device)
{
    input_.FileName = file;
    input_.Loop = true;
    music_.Input = &input_;
    music_.Volume = 200;
    music_.StartPlayback();
    // The constructor blocks for a second before checking that playback runs.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    if (!music_.busy())
        throw std::runtime_error("the tune did not start");
}
