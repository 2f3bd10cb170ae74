// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game's sound as one piece: the music input, the sound output, the effects device, the music
// output and the clip list, built and torn down in one fixed order. The sound tests build the same
// piece on their own servers and devices.
//
// Built: the decoder libraries and the music input first, so a missing decoder library fails
// before the output's libraries are looked at; then the sound output (libpulse, libasound), the
// effects device, the music output and the clip list. Nothing here talks to a sound server or a
// device: the streams are made when a sound is to be heard. Torn down: the music output first (on
// its own at the window's close, or here), then the clip list, the device, the output, the input,
// the libraries.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "AudioOut.h"
#include "ClipList.h"
#include "EffectsDevice.h"
#include "SoundClip.h"
#include "SoundOutput.h"
#include "VorbisIn.h"
#include "VorbisLibrary.h"

class GameSound {
public:
    struct Settings {
        std::string TuneFile;           // the tune, looped; the window's is "data/tavl.ogg"
        std::vector<SoundClip> Clips;   // in index order
        SoundOutput::Libraries Output;  // the system's unless a test names missing ones
    };

    // Fails with a decoder library's message, "Wave is invalid" or "libpulse.so.0 is not loaded";
    // no sound server or device at all is not a failure.
    explicit GameSound(Settings settings);
    ~GameSound();
    GameSound(const GameSound&) = delete;
    GameSound& operator=(const GameSound&) = delete;

    // The music output plays at 200 of 255.
    static constexpr int MusicVolume = 200;

    VorbisIn& musicInput() { return input_; }
    EffectsDevice& effects() { return device_; }
    ClipList& clips() { return clips_; }
    // None once closed.
    AudioOut* musicOutput() { return music_.get(); }

    // The window's first activation: the tune starts, unless the music is off. Fails as
    // StartPlayback does.
    void startMusic();
    // The window's close: the music output is destroyed, the tune stops at once. Again: nothing.
    // It waits for the music's thread only, which gives up at once whatever it waits for.
    void closeMusic();

    // The player's switches, both on at first; they change only what is heard, never what is built.
    // Music off: the tune stops at once, and its stream closes and its thread sleeps as soon as the
    // thread is free; nothing here waits for it or for the server. On again: once the window has
    // started the tune, it starts again from its beginning.
    void setMusicOn(bool on);
    bool musicOn() const { return musicOn_; }
    // Effects off: the sounding effects stop and PlayClip plays nothing until they are on again.
    void setEffectsOn(bool on) { clips_.setOn(on); }
    bool effectsOn() const { return clips_.isOn(); }

private:
    VorbisLibrary vorbis_;
    VorbisIn input_;
    SoundOutput output_;
    EffectsDevice device_;
    std::unique_ptr<AudioOut> music_;
    ClipList clips_;
    bool musicOn_ = true;
    bool musicStarted_ = false;  // the window has asked for the tune
};
