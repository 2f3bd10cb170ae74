// The game's sound as the window drives it, on the loopback output: the player's switches for the
// tune and the effects, before and after the window starts the tune and after it closes it.
#include <gtest/gtest.h>

#include "GameSound.h"
#include "LoopbackOutput.h"
#include "SoundFiles.h"
#include "VorbisLibrary.h"

namespace {

class GameSoundSwitches : public testing::Test {
protected:
    soundfiles::Scratch scratch;
    GameSound sound{settings()};
    AudioOut& music = *sound.musicOutput();
    std::vector<std::int16_t> heard;

    GameSound::Settings settings()
    {
        const VorbisLibrary library;
        const auto tune = scratch.path("tavl.ogg");
        soundfiles::writeBytes(tune, soundfiles::makeStream(library, 2, 44100, 1.0));
        GameSound::Settings s{tune.string(), soundfiles::gameClips(), {}};
        s.Output.Loopback = true;
        s.Output.Frequency = LoopbackOutput::Rate;
        return s;
    }

    void render(int frames)
    {
        const std::size_t at = heard.size();
        heard.resize(at + std::size_t(frames) * 2);
        sound.effects().render(heard.data() + at, frames);
    }

    void SetUp() override
    {
        ASSERT_TRUE(sound.effects().isOpen());
        sound.effects().setWindowActive(true);
    }
};

}  // namespace

TEST_F(GameSoundSwitches, MusicOffBeforeTheFirstActivationStartsNothingUntilItIsOn)
{
    EXPECT_TRUE(sound.musicOn());
    sound.setMusicOn(false);
    EXPECT_FALSE(sound.musicOn());
    sound.startMusic();
    EXPECT_FALSE(music.busy());
    EXPECT_FALSE(sound.musicInput().isOpen());
    sound.setMusicOn(true);
    EXPECT_TRUE(music.busy());
    EXPECT_TRUE(sound.musicInput().isOpen());
}

TEST_F(GameSoundSwitches, MusicOnBeforeTheFirstActivationWaitsForIt)
{
    sound.setMusicOn(false);
    sound.setMusicOn(true);
    EXPECT_FALSE(music.busy());
    sound.startMusic();
    EXPECT_TRUE(music.busy());
}

TEST_F(GameSoundSwitches, MusicOffStopsTheTuneAndOnAgainRestartsItAsOftenAsAsked)
{
    sound.startMusic();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(music.busy());
        render(4096);
        sound.setMusicOn(false);
        EXPECT_FALSE(music.busy());
        EXPECT_FALSE(sound.musicInput().isOpen());
        sound.setMusicOn(false);  // already off: nothing
        const std::size_t stopped = heard.size();
        render(8192);
        EXPECT_TRUE(silent(heard, stopped));
        sound.setMusicOn(true);
    }
    EXPECT_TRUE(music.busy());
    sound.setMusicOn(true);  // already on: the tune goes on
    EXPECT_TRUE(music.busy());
}

TEST_F(GameSoundSwitches, MusicSwitchAfterTheCloseFindsNoTune)
{
    sound.startMusic();
    sound.closeMusic();
    EXPECT_NO_THROW(sound.setMusicOn(false));
    EXPECT_NO_THROW(sound.setMusicOn(true));
    EXPECT_EQ(sound.musicOutput(), nullptr);
}

TEST_F(GameSoundSwitches, EffectsOffStopTheSoundingOnesAndPlayNothingUntilOnAgain)
{
    const auto click = soundfiles::clipSamples(soundfiles::gameClips()[ClipClick]);
    sound.clips().PlayClip(ClipWin, false);
    render(4000);
    EXPECT_FALSE(silent(heard));

    sound.setEffectsOn(false);
    EXPECT_FALSE(sound.effectsOn());
    const std::size_t off = heard.size();
    for (Clip clip : {ClipClick, ClipWin, ClipClick2}) sound.clips().PlayClip(clip, false);
    sound.clips().PlayClip(ClipClick, true);  // even waiting returns at once
    render(LoopbackOutput::Rate);
    EXPECT_TRUE(silent(heard, off));

    // On again: a click is heard exactly, from its first sample; the stopped victory sound is not.
    sound.setEffectsOn(true);
    heard.clear();
    sound.clips().PlayClip(ClipClick, false);
    render(8000);
    std::vector<std::int32_t> mix(heard.size(), 0);
    addAt(mix, click, 0);
    EXPECT_EQ(heard, std::vector<std::int16_t>(mix.begin(), mix.end()));
}
