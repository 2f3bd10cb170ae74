// Builds the game's sound in its fixed order and tears it down in the reverse one.
#include "GameSound.h"

GameSound::GameSound(Settings settings)
    : input_(vorbis_),
      device_(settings.Output),
      output_(std::make_unique<AudioOut>(device_)),
      clips_(device_, std::move(settings.Clips))
{
    input_.FileName = std::move(settings.TuneFile);
    input_.Loop = true;
    output_->Input = &input_;
    output_->Volume = MusicVolume;
    device_.open(clips_.items().size());
    clips_.load();
    // The window is not active yet.
    device_.setWindowActive(false);
}

// The members go in reverse order; the music output first, before the device it plays on.
GameSound::~GameSound() { closeMusic(); }

void GameSound::startMusic()
{
    musicStarted_ = true;
    if (output_ && musicOn_) output_->StartPlayback();
}

void GameSound::setMusicOn(bool on)
{
    if (on == musicOn_) return;
    musicOn_ = on;
    if (!output_) return;
    if (!on)
        output_->stopPlayback();
    else if (musicStarted_)
        output_->StartPlayback();
}

void GameSound::closeMusic() { output_.reset(); }
