// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The clip list: the game's three effects, played through the effects device.
#pragma once
#include <vector>

#include "ClipPlayer.h"
#include "SoundClip.h"
#include "WaveData.h"

class EffectsDevice;

class ClipList : public ClipPlayer {
public:
    // Reads every clip's wave data; a clip that is not RIFF WAVE fails with "Wave is invalid".
    ClipList(EffectsDevice& device, std::vector<SoundClip> items);
    // Silences the device's sounding effects: it mixes them from the bytes that go with the list.
    ~ClipList() override;
    ClipList(const ClipList&) = delete;
    ClipList& operator=(const ClipList&) = delete;

    // Starts a new instance of clip `index` and returns at once (with wait, once it has stopped).
    // Nothing happens while the effects are off, for a clip the device cannot play, or a bad index.
    void PlayClip(Clip index, bool wait) override;

    // The player's switch, on at first. Off: the sounding effects stop and every request plays
    // nothing until it is on again.
    void setOn(bool on);
    bool isOn() const { return on_; }

    // Hands each clip with samples to the device, in order; the list keeps the bytes for the run.
    void load();

    const std::vector<SoundClip>& items() const { return items_; }

private:
    EffectsDevice& device_;
    std::vector<SoundClip> items_;
    std::vector<WaveData> waves_;
    std::vector<int> numbers_;  // the device's number of each clip; -1: not handed to it, or refused
    bool on_ = true;
};
