// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game's tune and clips, and the worker that sets the sound up with them.
#include "settings/SoundStartup.h"

#include <QResource>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "GameSound.h"

namespace {

// Copied straight from the resource, which is stored uncompressed.
std::vector<std::uint8_t> clipWave(const QString& clips, const char* name)
{
    const QString path = QStringLiteral("%1/%2.wav").arg(clips, QLatin1String(name));
    const QResource clip(path);
    if (!clip.isValid() || clip.compressionAlgorithm() != QResource::NoCompression)
        throw std::runtime_error("Cannot open " + path.toStdString());
    return {clip.data(), clip.data() + clip.size()};
}

GameSound::Settings gameSound(const QString& clips)
{
    GameSound::Settings sound;
    sound.TuneFile = "data/tavl.ogg";
    for (const char* name : {"click", "win", "click2"})
        sound.Clips.push_back(SoundClip{name, false, 0, clipWave(clips, name)});
    return sound;
}

}  // namespace

SoundStartup::SoundStartup(const QString& clips)
    // The clips are read on the worker too, so the window's thread copies none of them; a missing
    // one fails from take(), as the sound's other set-up failures do.
    : setUp_(std::async(std::launch::async, [clips] { return std::make_unique<GameSound>(gameSound(clips)); }))
{
}

SoundStartup::~SoundStartup() = default;

std::unique_ptr<GameSound> SoundStartup::take()
{
    return setUp_.get();
}
