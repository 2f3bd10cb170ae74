// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Plays the game's clips: every request is a new instance, so quick requests overlap.
#include "ClipList.h"

#include <chrono>
#include <thread>

#include "EffectsDevice.h"

ClipList::ClipList(EffectsDevice& device, std::vector<SoundClip> items) : device_(device), items_(std::move(items))
{
    // Parsed after the move: WaveData points into each clip's own Wave.
    for (const SoundClip& c : items_)
        waves_.push_back(WaveData::parse(c.Wave));
    numbers_.assign(items_.size(), -1);
}

ClipList::~ClipList()
{
    device_.stopAll();
}

void ClipList::load()
{
    for (std::size_t i = 0; i < waves_.size(); ++i)
        numbers_[i] = device_.addClip(waves_[i]);
}

void ClipList::setOn(bool on)
{
    on_ = on;
    if (!on)
        device_.stopAll();
}

void ClipList::PlayClip(Clip index, bool wait)
{
    if (!on_ || index < 0 || std::size_t(index) >= items_.size())
        return;
    const int number = numbers_[std::size_t(index)];
    if (number < 0)
        return;
    const SoundClip& clip = items_[std::size_t(index)];
    device_.play(number, clip.Looped, clip.MaxPlayingCount);
    if (wait && !clip.Looped) {
        while (device_.lastInstanceSounding(number))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
