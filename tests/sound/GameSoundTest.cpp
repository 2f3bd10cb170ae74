// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game's sound as the window drives it, on a server of the test's own: built without touching
// the server, the tune started at the first activation, the player's M and S switches, the close;
// and a server that hangs or is restarted, which the window never waits for.
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "GameSound.h"
#include "OnServer.h"
#include "Poll.h"
#include "VolumeScale.h"
#include "VorbisEncoderLibrary.h"

namespace {

using namespace std::chrono_literals;

// The window's thread as the sound sees it: calls run on it one after another, in order.
class WindowThread {
public:
    WindowThread() : thread_([this] { run(); }) {}
    ~WindowThread()
    {
        post({});
        thread_.join();
    }

    // Runs `call` with a second call queued behind it, and says how long after `call` began the
    // second one ran: the time the window would not answer. None when it has not run within 20 s.
    std::optional<std::chrono::steady_clock::duration> answerAfter(const std::function<void()>& call)
    {
        auto began = std::make_shared<std::chrono::steady_clock::time_point>();
        auto answered = std::make_shared<std::promise<std::chrono::steady_clock::duration>>();
        auto result = answered->get_future();
        post([began, call] {
            *began = std::chrono::steady_clock::now();
            call();
        });
        post([began, answered] { answered->set_value(std::chrono::steady_clock::now() - *began); });
        if (result.wait_for(20s) != std::future_status::ready)
            return std::nullopt;
        return result.get();
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> calls_;  // an empty one ends the thread
    std::thread thread_;

    void post(std::function<void()> call)
    {
        {
            std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
        }
        posted_.notify_one();
    }

    void run()
    {
        for (;;) {
            std::unique_lock lock(mutex_);
            posted_.wait(lock, [this] { return !calls_.empty(); });
            const std::function<void()> call = std::move(calls_.front());
            calls_.pop_front();
            lock.unlock();
            if (!call)
                return;
            call();
        }
    }
};

// The server hangs for the scope, and goes on again when it ends, a failed check included.
class Hang {
public:
    explicit Hang(PulseServer& server) : server_(server) { server_.freeze(); }
    ~Hang() { server_.thaw(); }
    Hang(const Hang&) = delete;
    Hang& operator=(const Hang&) = delete;

private:
    PulseServer& server_;
};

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

    // Whether `heard` is the tune at 200/255, looped, from some point of its loop.
    bool tuneFromSomePoint(const std::vector<std::int16_t>& heard)
    {
        const auto once = soundfiles::decodeAll(*std::make_unique<VorbisLibrary>(), scratch.path("tavl.ogg"));
        std::vector<std::int16_t> loop(once.size() + heard.size());
        for (std::size_t i = 0; i < loop.size(); ++i)
            loop[i] = scaleSample(once[i % once.size()], 200);
        for (std::size_t at = 0; at < once.size(); at += 2)
            if (std::equal(heard.begin(), heard.end(), loop.begin() + std::ptrdiff_t(at)))
                return true;
        return false;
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
    const AudioOut& music = *sound.musicOutput();
    EXPECT_EQ(music.Input, &sound.musicInput());
    EXPECT_EQ(music.Volume, 200);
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

// The bound on the window's answer is the one strict time in these tests. Each call takes a lock no
// thread holds while it waits for the server and wakes a thread: microseconds of work. Both the
// call and the one queued behind it run on the same thread, so no wake-up of the window's thread
// is counted; only a preemption inside that work is, and the scheduler gives a runnable thread the
// processor again within its latency period (a few tens of ms with a dozen busy tasks on 2 cores).
// A call that waits for the hung server instead does not answer at all: the 20 s limit sees it.
constexpr auto WindowAnswers = 100ms;

TEST_F(GameSoundOnServer, WhileTheServerHangsEveryCallOfTheWindowAnswersAtOnceAndTheSoundGoesOnAfter)
{
    sound.effects().setWindowActive(true);
    sound.startMusic();
    ASSERT_TRUE(streamsBecome(1));
    ASSERT_FALSE(recording->fromFirstSound(8820).empty());
    recording.reset();
    WindowThread window;
    {
        const Hang hang(server);
        // The window's every way into the sound while it plays: M off, on, off and on again (the
        // tune then waits for the hung server), S off and on, another window active and the game's
        // again, a tile's click, a new game's click, the victory.
        const struct {
            const char* what;
            std::function<void()> call;
        } calls[] = {
            {"M off", [&] { sound.setMusicOn(false); }},
            {"M on", [&] { sound.setMusicOn(true); }},
            {"M off again", [&] { sound.setMusicOn(false); }},
            {"M on again", [&] { sound.setMusicOn(true); }},
            {"S off", [&] { sound.setEffectsOn(false); }},
            {"S on", [&] { sound.setEffectsOn(true); }},
            {"another window active", [&] { sound.effects().setWindowActive(false); }},
            {"the game's window active", [&] { sound.effects().setWindowActive(true); }},
            {"a tile's click", [&] { sound.clips().PlayClip(ClipClick2, false); }},
            {"a new game's click", [&] { sound.clips().PlayClip(ClipClick, false); }},
            {"the victory", [&] { sound.clips().PlayClip(ClipWin, false); }},
        };
        std::chrono::steady_clock::duration slowest{};
        for (const auto& c : calls) {
            SCOPED_TRACE(c.what);
            const auto took = window.answerAfter(c.call);
            ASSERT_TRUE(took) << "the window's thread waits for the server";
            EXPECT_LT(*took, WindowAnswers);
            slowest = std::max(slowest, *took);
        }
        RecordProperty("slowest_answer_us",
                       int(std::chrono::duration_cast<std::chrono::microseconds>(slowest).count()));
        EXPECT_TRUE(music.busy());
    }
    // Going on, the server plays the effects asked for while it hung, and then the tune alone: the
    // streams given up on while it hung are gone.
    EXPECT_TRUE(Poll::until([&] { return streamList().find("media.name = \"Effects\"") != std::string::npos; }, 20s));
    ASSERT_TRUE(Poll::until(
        [&] { return streams() == 1 && streamList().find("media.name = \"Music\"") != std::string::npos; }, 20s));
    recording = std::make_unique<MonitorRecording>(server, scratch.path("after.raw"));
    EXPECT_TRUE(tuneFromSomePoint(recording->fromFirstSound(22050)));
}

TEST_F(GameSoundOnServer, TheCloseWhileTheServerHangsWaitsForNoServerAndLeavesNoStream)
{
    auto game = std::make_unique<GameSound>(settings());
    game->effects().setWindowActive(true);
    game->startMusic();
    ASSERT_TRUE(streamsBecome(1));
    WindowThread window;
    std::optional<std::chrono::steady_clock::duration> took;
    {
        const Hang hang(server);
        // The tune asked for anew and the victory requested: both wait for the hung server.
        game->setMusicOn(false);
        game->setMusicOn(true);
        game->clips().PlayClip(ClipWin, false);
        // The window's close: the music output first, the rest of the sound with the window.
        took = window.answerAfter([&] {
            game->closeMusic();
            game.reset();
        });
    }
    ASSERT_TRUE(took) << "the close waits for the hung server";
    RecordProperty("close_us", int(std::chrono::duration_cast<std::chrono::microseconds>(*took).count()));
    EXPECT_TRUE(Poll::until([&] { return streams() == 0; }, 20s));
}

TEST_F(GameSoundOnServer, ATuneWhoseServerIsRestartedComesBackByItselfAndWaitsCalmlyMeanwhile)
{
    sound.startMusic();
    ASSERT_TRUE(streamsBecome(1));
    ASSERT_FALSE(recording->fromFirstSound(4410).empty());
    recording.reset();
    const long asked = music.streamsAsked();
    const auto killed = std::chrono::steady_clock::now();
    server.kill();
    // No server answers: four tries in a row are at least the first three delays apart, never a
    // busy loop (a bound that load can only make easier to meet).
    ASSERT_TRUE(Poll::until([&] { return music.streamsAsked() >= asked + 4; }, 20s));
    EXPECT_GE(std::chrono::steady_clock::now() - killed,
              AudioOut::retryDelay(0) + AudioOut::retryDelay(1) + AudioOut::retryDelay(2));
    EXPECT_TRUE(music.busy());
    // A server on the same socket: the tune is heard on it, going on from some point of its loop.
    server.start();
    recording = std::make_unique<MonitorRecording>(server, scratch.path("back.raw"));
    ASSERT_TRUE(streamsBecome(1));
    EXPECT_TRUE(tuneFromSomePoint(recording->fromFirstSound(22050)));
}
