// The game's sound as the window drives it, on a server of the test's own: built without touching
// the server, the tune started at the first activation, the player's M and S switches, the close.
#include <gtest/gtest.h>

#include "GameSound.h"
#include "OnServer.h"
#include "Poll.h"
#include "VolumeScale.h"
#include "VorbisEncoderLibrary.h"

namespace {

using namespace std::chrono_literals;

class GameSoundOnServer : public OnServer {
protected:
    GameSound sound{settings()};
    AudioOut& music = *sound.musicOutput();

    GameSound::Settings settings()
    {
        const auto tune = scratch.path("tavl.ogg");
        soundfiles::writeBytes(tune, soundfiles::makeStream(VorbisEncoderLibrary(), 2, 44100, 1.0));
        return {tune.string(), soundfiles::gameClips(), {}};
    }

    // The tune at 200/255 from its first sound, `samples` long.
    std::vector<std::int16_t> tuneFromItsFirstSound(std::size_t samples)
    {
        const auto once = soundfiles::decodeAll(*std::make_unique<VorbisLibrary>(), scratch.path("tavl.ogg"));
        std::vector<std::int16_t> want(once.size());
        for (std::size_t i = 0; i < once.size(); ++i)
            want[i] = scaleSample(once[i], 200);
        want = soundfiles::fromFirstSound(want);
        want.resize(samples);
        return want;
    }

    int streams() const { return server.playbackStreams(); }
    bool streamsBecome(int n) const
    {
        return Poll::until([&] { return streams() == n; }, 10s);
    }
};

}  // namespace

TEST_F(GameSoundOnServer, BuiltItOpensNothingAndTheTuneStartsAtTheFirstActivation)
{
    const AudioOut& AudioOut1 = *sound.musicOutput();
    EXPECT_EQ(AudioOut1.Input, &sound.musicInput());
    EXPECT_EQ(AudioOut1.Volume, 200);
    EXPECT_TRUE(sound.musicInput().Loop);
    sound.clips().PlayClip(ClipClick, false);  // the first new game, before the window is active
    EXPECT_EQ(streams(), 0);
    sound.effects().setWindowActive(true);
    sound.startMusic();
    EXPECT_TRUE(streamsBecome(1));
    sound.closeMusic();
    EXPECT_EQ(sound.musicOutput(), nullptr);
    EXPECT_TRUE(streamsBecome(0));
    sound.closeMusic();                   // a second close finds nothing to destroy
    EXPECT_NO_THROW(sound.startMusic());  // nor anything to start
    EXPECT_NO_THROW(sound.setMusicOn(false));
    EXPECT_NO_THROW(sound.setMusicOn(true));
}

TEST_F(GameSoundOnServer, MusicOffOpensNoStreamAndOnAgainPlaysFromTheBeginning)
{
    sound.setMusicOn(false);
    sound.startMusic();
    EXPECT_FALSE(music.busy());  // nothing was started, so no stream is made
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        recording = std::make_unique<MonitorRecording>(server, scratch.path("round.raw"));
        sound.setMusicOn(true);
        EXPECT_TRUE(music.busy());
        // The tune's start at 200/255, as at the first start.
        const auto want = tuneFromItsFirstSound(22050);
        EXPECT_TRUE(recording->fromFirstSound(want.size()) == want);
        sound.setMusicOn(false);
        EXPECT_FALSE(music.busy());
        EXPECT_TRUE(streamsBecome(0));
    }
}

TEST_F(GameSoundOnServer, EffectsOffPlayNothingAndOnAgainAClickIsHeardBesideTheTune)
{
    sound.effects().setWindowActive(true);
    sound.setEffectsOn(false);
    EXPECT_FALSE(sound.effectsOn());
    for (Clip clip : {ClipClick, ClipWin, ClipClick2})
        sound.clips().PlayClip(clip, false);
    EXPECT_EQ(streams(), 0);
    sound.setEffectsOn(true);
    sound.startMusic();
    ASSERT_TRUE(streamsBecome(1));
    // The tune alone first, then with the click over it: the recording is the tune and the click,
    // whole from its first sample, added with saturation where the click begins.
    const auto tune = tuneFromItsFirstSound(2 * 44100);
    ASSERT_EQ(recording->fromFirstSound(8820).size(), 8820u);
    sound.clips().PlayClip(ClipClick, false);
    EXPECT_EQ(streams(), 2);  // the tune's and the effects'
    const auto heard = recording->fromFirstSound(tune.size());
    ASSERT_EQ(heard.size(), tune.size());
    std::size_t at = 0;
    while (at < heard.size() && heard[at] == tune[at])
        ++at;
    at = at / 2 * 2;
    const auto click = soundfiles::fromFirstSound(soundfiles::clipSamples(sound.clips().items()[ClipClick]));
    ASSERT_LT(at + click.size(), heard.size());
    std::vector<std::int32_t> mix(tune.begin(), tune.end());
    soundfiles::addAt(mix, click, at);
    EXPECT_TRUE(heard == soundfiles::saturated(mix));
    EXPECT_TRUE(streamsBecome(1));  // the effects' goes once the click has played
}
