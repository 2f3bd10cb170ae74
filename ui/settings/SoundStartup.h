// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The sound's set-up, started on a worker as the window begins and taken over once its controls
// are built: loading the libraries and reading the clips. It waits for no sound server or device;
// the streams are made when a sound is to be heard.
#pragma once
#include <QString>
#include <future>
#include <memory>

class GameSound;

class SoundStartup {
public:
    // Starts the worker, which reads the clips <name>.wav from the resource folder `clips`.
    explicit SoundStartup(const QString& clips = QStringLiteral(":/clips"));
    ~SoundStartup();
    SoundStartup(const SoundStartup&) = delete;
    SoundStartup& operator=(const SoundStartup&) = delete;

    // Waits for the worker and hands its sound over, once. Throws the set-up's failure here, in
    // the caller's place, as if the sound had been built there.
    std::unique_ptr<GameSound> take();

private:
    std::future<std::unique_ptr<GameSound>> setUp_;
};
