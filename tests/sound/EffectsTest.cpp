// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The effects as the sound server mixes them: each instance from its first sample at full level,
// overlapping instances added with saturation, on one stream that stays open across effects in
// quick succession, closes after a pause and carries the game's name, icon and role; the focus
// rule; a server that goes away and comes back; a game the machine keeps waiting; a clip list that
// goes while its clips sound.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <thread>

#include "ChildProcess.h"
#include "ClipList.h"
#include "EffectsDevice.h"
#include "OnServer.h"
#include "Poll.h"
#include "SoundOutput.h"

namespace {

using namespace std::chrono_literals;

class Effects : public OnServer {
protected:
    SoundOutput output;
    EffectsDevice device{output};
    ClipList clips{device, soundfiles::gameClips()};
    const std::vector<std::int16_t> click =
        soundfiles::fromFirstSound(soundfiles::clipSamples(clips.items()[ClipClick]));
    const std::vector<std::int16_t> win = soundfiles::fromFirstSound(soundfiles::clipSamples(clips.items()[ClipWin]));

    void SetUp() override
    {
        OnServer::SetUp();
        clips.load();
        device.setWindowActive(true);
    }

    // The recording from its first sound, `count` samples and 0.1 s of what follows.
    std::vector<std::int16_t> heard(std::size_t count) const { return recording->fromFirstSound(count + 8820); }

    // `first` from sample 0 and `second` from where the recording departs from `first` alone.
    static std::vector<std::int16_t> expectTwo(const std::vector<std::int16_t>& heard,
                                               const std::vector<std::int16_t>& first,
                                               const std::vector<std::int16_t>& second, std::size_t& at)
    {
        at = 0;
        while (at < heard.size() && heard[at] == (at < first.size() ? first[at] : 0))
            ++at;
        at = at / 2 * 2;
        std::vector<std::int32_t> mix(heard.size(), 0);
        soundfiles::addAt(mix, first, 0);
        soundfiles::addAt(mix, second, at);
        return soundfiles::saturated(mix);
    }

    bool streamGone() const
    {
        return Poll::until([&] { return server.playbackStreams() == 0; }, 10s);
    }
};

std::vector<std::int16_t> padded(std::vector<std::int16_t> sound, std::size_t size)
{
    sound.resize(size, 0);
    return sound;
}

// Where `heard` first differs from `want`, or their size when it does not.
std::size_t firstDifference(const std::vector<std::int16_t>& heard, const std::vector<std::int16_t>& want)
{
    std::size_t i = 0;
    while (i < heard.size() && i < want.size() && heard[i] == want[i])
        ++i;
    return i;
}

}  // namespace

TEST_F(Effects, AClickSoundsFromItsFirstSampleOnAStreamThatGoesWithIt)
{
    EXPECT_EQ(server.playbackStreams(), 0);  // nothing is open before an effect sounds
    clips.PlayClip(ClipClick, false);
    const auto got = heard(click.size());
    EXPECT_EQ(firstDifference(got, padded(click, got.size())), got.size());
    EXPECT_TRUE(streamGone());
}

TEST_F(Effects, ClicksInQuickSuccessionPlayExactlyOnOneStreamThatStaysOpenUntilTheWindowGoesInactive)
{
    // A close delay longer than the test: the stream closes only when told to.
    EffectsDevice held{output, std::chrono::hours(1)};
    ClipList list{held, soundfiles::gameClips()};
    list.load();
    held.setWindowActive(true);
    std::string first;
    // Each click from a recording of its own, after the one before has played out: at once, and
    // once the stream has waited open, run dry, for longer than its queue.
    const std::chrono::milliseconds pauses[] = {0ms, 0ms, 2 * std::chrono::milliseconds(EffectsDevice::Shape.BufferMs)};
    for (int i = 0; i < 3; ++i) {
        recording = std::make_unique<MonitorRecording>(server, scratch.path("click" + std::to_string(i) + ".raw"));
        std::this_thread::sleep_for(pauses[i]);
        list.PlayClip(ClipClick, false);
        const auto got = heard(click.size());
        EXPECT_EQ(firstDifference(got, padded(click, got.size())), got.size()) << "click " << i;
        // One stream, and the same one: its index, client and format as the server lists them.
        const std::string streams = server.pactl("list short sink-inputs");
        EXPECT_EQ(server.playbackStreams(), 1) << streams;
        if (i == 0)
            first = streams;
        EXPECT_EQ(streams, first);
    }
    held.setWindowActive(false);
    EXPECT_TRUE(streamGone());
}

TEST_F(Effects, TwoClicksFiftyMillisecondsApartSoundTogether)
{
    clips.PlayClip(ClipClick2, false);
    std::this_thread::sleep_for(50ms);
    clips.PlayClip(ClipClick2, false);
    const auto got = heard(2 * click.size());
    std::size_t second = 0;
    EXPECT_EQ(firstDifference(got, expectTwo(got, click, click, second)), got.size());
    // The second began while the first still sounded.
    EXPECT_GT(second, 0u);
    EXPECT_LT(second, click.size());
}

TEST_F(Effects, TheVictorySoundAndAClickSoundTogetherNeitherCutOff)
{
    clips.PlayClip(ClipWin, false);
    std::this_thread::sleep_for(300ms);
    clips.PlayClip(ClipClick, false);
    const auto got = heard(win.size());
    std::size_t click2At = 0;
    EXPECT_EQ(firstDifference(got, expectTwo(got, win, click, click2At)), got.size());
    EXPECT_GT(click2At, 0u);
    EXPECT_LT(click2At + click.size(), win.size());
}

TEST_F(Effects, AGameKeptWaitingByABusyMachineStillSoundsWhole)
{
    // The effects in a process of their own, stopped for 150 ms while the victory sounds, as a
    // loaded machine keeps a program from running: what is queued carries the sound across.
    ChildProcess player({{EFFECTS_PLAYER},
                         {},
                         ChildProcess::environmentWith({"PULSE_SERVER=" + server.address()}),
                         scratch.path("player.txt"),
                         {}});
    ASSERT_TRUE(Poll::until([&] { return server.playbackStreams() == 1; }, 10s));
    std::this_thread::sleep_for(300ms);
    kill(player.pid(), SIGSTOP);
    std::this_thread::sleep_for(150ms);
    kill(player.pid(), SIGCONT);
    const auto got = heard(win.size());
    EXPECT_EQ(firstDifference(got, padded(win, got.size())), got.size());
}

TEST_F(Effects, AClipListThatGoesSilencesItsClipsFirst)
{
    // The device mixes from the list's own bytes: a list that goes while the victory sounds takes
    // its sound with it, before the bytes are gone.
    auto own = std::make_unique<ClipList>(device, soundfiles::gameClips());
    own->load();
    const int ownWin = int(clips.items().size()) + ClipWin;  // the device numbers the fixture's first
    own->PlayClip(ClipWin, false);
    ASSERT_TRUE(Poll::until([&] { return server.playbackStreams() == 1; }, 10s));
    ASSERT_TRUE(device.lastInstanceSounding(ownWin));
    own.reset();
    EXPECT_FALSE(device.lastInstanceSounding(ownWin));
    EXPECT_TRUE(streamGone());
}

TEST_F(Effects, TheStreamCarriesTheGamesNameIconAndRole)
{
    clips.PlayClip(ClipWin, false);
    ASSERT_TRUE(Poll::until([&] { return server.playbackStreams() == 1; }, 10s));
    const std::string list = streamList();
    EXPECT_NE(list.find("application.name = \"Tavlo\""), std::string::npos) << list;
    EXPECT_NE(list.find("application.icon_name = \"org.tavlo.Tavlo\""), std::string::npos) << list;
    EXPECT_NE(list.find("media.role = \"game\""), std::string::npos) << list;
}

TEST_F(Effects, NothingIsHeardWhileAnotherWindowIsActive)
{
    device.setWindowActive(false);
    clips.PlayClip(ClipClick, false);
    device.setWindowActive(true);
    clips.PlayClip(static_cast<Clip>(3), false);  // no such clip
    clips.PlayClip(ClipWin, false);
    // The first sound of all is the victory's: the click made while inactive never sounded, and
    // the clip the list does not hold plays nothing.
    const auto got = heard(win.size());
    EXPECT_EQ(firstDifference(got, padded(win, got.size())), got.size());
}

TEST_F(Effects, EffectsOffSilenceTheSoundingOnesAndOnAgainPlayFromTheFirstSample)
{
    clips.PlayClip(ClipWin, false);
    ASSERT_TRUE(Poll::until([&] { return server.playbackStreams() == 1; }, 10s));
    clips.setOn(false);
    EXPECT_TRUE(streamGone());
    clips.PlayClip(ClipWin, false);
    clips.PlayClip(ClipClick, true);  // even waiting returns at once
    EXPECT_EQ(server.playbackStreams(), 0);
    clips.setOn(true);
    // A new recording: the victory sound's start is in the old one.
    recording = std::make_unique<MonitorRecording>(server, scratch.path("again.raw"));
    clips.PlayClip(ClipClick, false);
    const auto got = heard(click.size());
    EXPECT_EQ(firstDifference(got, padded(click, got.size())), got.size());
}

TEST_F(Effects, AServerThatGoesAwayLeavesSilenceAndOneThatComesBackIsUsed)
{
    clips.PlayClip(ClipWin, false);
    ASSERT_TRUE(Poll::until([&] { return server.playbackStreams() == 1; }, 10s));
    recording.reset();
    server.kill();
    for (int i = 0; i < 5; ++i)
        clips.PlayClip(ClipClick2, false);  // the game goes on
    // The effects' worker finds the stream gone and closes it.
    EXPECT_TRUE(Poll::until([&] { return !device.lastInstanceSounding(ClipClick2); }, 10s));
    server.start();
    recording = std::make_unique<MonitorRecording>(server, scratch.path("back.raw"));
    clips.PlayClip(ClipClick, false);
    const auto got = heard(click.size());
    EXPECT_EQ(firstDifference(got, padded(click, got.size())), got.size());
}

TEST_F(Effects, AWaitingPlayReturnsOnceItsClipHasBeenMixed)
{
    clips.PlayClip(ClipClick, true);
    EXPECT_FALSE(device.lastInstanceSounding(ClipClick));
    const auto got = heard(click.size());
    EXPECT_EQ(firstDifference(got, padded(click, got.size())), got.size());
}
