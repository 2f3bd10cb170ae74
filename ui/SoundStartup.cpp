// The game's tune and clips, and the worker that sets the sound up with them.
#include "SoundStartup.h"

#include <QResource>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "GameSound.h"

namespace {

// Copied straight from the resource, which is stored uncompressed.
std::vector<std::uint8_t> clipWave(const char* name)
{
    const QString path = QStringLiteral(":/clips/%1.wav").arg(QLatin1String(name));
    const QResource clip(path);
    if (!clip.isValid() || clip.compressionAlgorithm() != QResource::NoCompression)
        throw std::runtime_error("Cannot open " + path.toStdString());
    return {clip.data(), clip.data() + clip.size()};
}

GameSound::Settings gameSound()
{
    GameSound::Settings sound;
    sound.TuneFile = "data/tavl.ogg";
    for (const char* name : {"click", "win", "click2"})
        sound.Clips.push_back(SoundClip{name, false, 0, clipWave(name)});
    return sound;
}

}  // namespace

SoundStartup::SoundStartup()
    : setUp_(std::async(std::launch::async, [settings = gameSound()]() mutable {
          return std::make_unique<GameSound>(std::move(settings));
      }))
{
}

SoundStartup::~SoundStartup() = default;

std::unique_ptr<GameSound> SoundStartup::take()
{
    return setUp_.get();
}
