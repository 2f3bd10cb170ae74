// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A playback stream on ALSA's default device, for a desktop without a sound server. Written without
// blocking, waiting in poll() on the device and on an event that interrupt() raises.
#pragma once
#include <memory>

#include "AlsaFunctions.h"
#include "PcmStream.h"

class AlsaStream : public PcmStream {
public:
    // The default device opened and set up for the shape; none when there is no such device.
    static std::unique_ptr<AlsaStream> open(const AlsaFunctions& alsa, const StreamShape& shape);
    ~AlsaStream() override;

    bool write(const std::int16_t* samples, std::size_t frames) override;
    bool drain() override;
    void interrupt() override;
    // Whether a device can take queued samples back depends on its plugin: this one keeps a short
    // queue instead and rewrites nothing.
    std::optional<Reading> readPosition() override { return std::nullopt; }
    bool rewrite(const std::int16_t*, std::size_t) override { return false; }
    // A device run dry holds nothing back.
    bool restart(const std::int16_t* samples, std::size_t frames) override { return write(samples, frames); }

private:
    AlsaStream(const AlsaFunctions& alsa, snd_pcm_t* pcm, int event);

    const AlsaFunctions& alsa_;
    snd_pcm_t* pcm_;
    int event_;  // an eventfd, readable once interrupted

    bool interrupted() const;
    bool waitForRoom();
};
