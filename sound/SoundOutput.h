// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The sound output the effects and the tune play on: the desktop's sound server through libpulse
// (PulseAudio, or PipeWire's PulseAudio service), or where no server answers, ALSA's default device
// through libasound. Both libraries are loaded with dlopen: libpulse when the output is built,
// libasound only when it is needed (there too where libpulse does not load). Nothing talks to a
// server or a device until a stream is asked for, and each stream is made on its own.
#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "AlsaFunctions.h"
#include "PcmStream.h"
#include "PulseFunctions.h"
#include "SharedLibrary.h"
#include "SoundLibraries.h"

class PulseConnection;

class SoundOutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SoundOutput {
public:
    struct Libraries {
        std::string Pulse = PulseLibraryName.Soname;  // tests name missing ones
        std::string Alsa = AlsaLibraryName.Soname;
    };

    // Loads libpulse, and libasound too where libpulse does not load. A library that lacks an entry
    // point counts as not loaded; when neither loads this fails with "libpulse.so.0 is not loaded"
    // (the first one's file name).
    SoundOutput();
    explicit SoundOutput(const Libraries& libraries);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // A new stream on the sound server, else, where no server listens, on ALSA's default device;
    // none when neither answers.
    // Safe from several threads; it waits for the server, so the callers are the sound's threads.
    // A caller that may be told to give up passes `halt`: once it is raised and wake() called, a
    // wait for the server ends with no stream (and no try of ALSA instead).
    std::unique_ptr<PcmStream> open(const StreamShape& shape, const std::atomic<bool>* halt = nullptr);
    // Wakes every open() that waits for the server, to look at its halt again. Returns at once: it
    // waits for no server.
    void wake();

    // The entry points, for the loader's tests; null where the library did not load. The first
    // call of alsa() loads libasound where nothing has yet.
    const PulseFunctions* pulse() const { return pulseLoaded_ ? &pulse_ : nullptr; }
    const AlsaFunctions* alsa();
    // For the tests: whether libasound has been asked for (loaded or not).
    bool alsaTried() const { return alsaLibrary_.has_value(); }

private:
    SharedLibrary pulseLibrary_;
    PulseFunctions pulse_;
    bool pulseLoaded_;
    std::string alsaName_;
    std::once_flag alsaOnce_;  // libasound is tried once, by whichever thread first needs it
    std::optional<SharedLibrary> alsaLibrary_;
    AlsaFunctions alsa_;
    bool alsaResolved_ = false;
    std::unique_ptr<PulseConnection> connection_;
};
