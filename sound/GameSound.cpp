// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Builds the game's sound in its fixed order and tears it down in the reverse one.
#include "GameSound.h"

GameSound::GameSound(Settings settings)
    : input_(vorbis_), output_(settings.Output), device_(output_), music_(std::make_unique<AudioOut>(output_)),
      clips_(device_, std::move(settings.Clips))
{
    input_.FileName = std::move(settings.TuneFile);
    input_.Loop = true;
    music_->Input = &input_;
    music_->Volume = MusicVolume;
    clips_.load();
}

// The members go in reverse order; the music output first, before the output it plays on.
GameSound::~GameSound()
{
    closeMusic();
}

void GameSound::startMusic()
{
    musicStarted_ = true;
    if (music_ && musicOn_)
        music_->StartPlayback();
}

void GameSound::setMusicOn(bool on)
{
    if (on == musicOn_)
        return;
    musicOn_ = on;
    if (!music_)
        return;
    if (!on)
        music_->stopPlayback();
    else if (musicStarted_)
        music_->StartPlayback();
}

void GameSound::closeMusic()
{
    music_.reset();
}
