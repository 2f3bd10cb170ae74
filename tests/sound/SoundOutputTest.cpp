// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The sound output's libraries and its choice of output: libpulse first, libasound where it does
// not load or no server answers, silence where neither answers, and the failure when neither loads.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "ClipList.h"
#include "EffectsDevice.h"
#include "OnServer.h"
#include "Poll.h"
#include "SoundOutput.h"

namespace {

const std::string Missing = "libtavlo-missing.so.9";

}  // namespace

TEST(SoundOutputLibraries, CallsThroughEachTableWork)
{
    SoundOutput output;
    ASSERT_NE(output.pulse(), nullptr);
    ASSERT_NE(output.alsa(), nullptr);
    const PulseFunctions& pa = *output.pulse();
    pa_proplist* props = pa.pa_proplist_new();
    EXPECT_EQ(pa.pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Tavlo"), 0);
    pa.pa_proplist_free(props);
    pa_threaded_mainloop* loop = pa.pa_threaded_mainloop_new();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(pa.pa_threaded_mainloop_start(loop), 0);
    pa.pa_threaded_mainloop_stop(loop);
    pa.pa_threaded_mainloop_free(loop);
    // The process's ALSA configuration has no device: the call is made and refused.
    snd_pcm_t* pcm = nullptr;
    EXPECT_LT(output.alsa()->snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK), 0);
}

TEST(SoundOutputLibraries, NeitherLoadingNamesTheFirstAndEitherAloneServes)
{
    const struct {
        SoundOutput::Libraries libraries;
        const char* message;  // empty: built
    } cases[] = {
        {{Missing, Missing}, "libtavlo-missing.so.9 is not loaded"},
        // A library that loads but lacks the entry points counts as not loaded.
        {{"libm.so.6", "libm.so.6"}, "libm.so.6 is not loaded"},
        {{PulseLibraryName.Soname, Missing}, ""},
        {{Missing, AlsaLibraryName.Soname}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.libraries.Pulse + " " + c.libraries.Alsa);
        try {
            SoundOutput output(c.libraries);
            EXPECT_STREQ(c.message, "");
            EXPECT_EQ(output.pulse() != nullptr, c.libraries.Pulse == PulseLibraryName.Soname);
            EXPECT_EQ(output.alsa() != nullptr, c.libraries.Alsa == AlsaLibraryName.Soname);
        } catch (const SoundOutputError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_STREQ(PulseLibraryName.Soname, "libpulse.so.0");
}

TEST(SoundOutputLibraries, NoServerAndNoDeviceGiveNoStreamAndNothingOnStandardError)
{
    // Standard error into a file while the output looks for a server and a device.
    const ScratchFolder scratch{ScratchFolder::Bare{}};
    const auto log = scratch.path("stderr.txt");
    std::fflush(stderr);
    const int saved = dup(2);
    {
        std::ofstream(log).flush();
        const int to = ::open(log.c_str(), O_WRONLY);
        dup2(to, 2);
        ::close(to);
    }
    {
        SoundOutput output;
        EXPECT_EQ(output.open(EffectsDevice::Shape), nullptr);
        EXPECT_EQ(output.open({44100, 1000, 250, "Music"}), nullptr);
    }
    std::fflush(stderr);
    dup2(saved, 2);
    ::close(saved);
    EXPECT_EQ(std::filesystem::file_size(log), 0u);
}

namespace {

// ALSA's `file` plugin as the default device: what is played goes into a file, sample for sample,
// as fast as it is written. No server answers.
class AlsaFallback : public testing::Test {
protected:
    ScratchFolder scratch{ScratchFolder::Bare{}};
    std::string before_;

    void SetUp() override
    {
        before_ = std::getenv("ALSA_CONFIG_PATH");
        std::ofstream(scratch.path("asound.conf")) << "pcm.nothing { type null }\n"
                                                   << "pcm.!default { type file slave.pcm \"nothing\" file \""
                                                   << scratch.path("played.raw").string() << "\" format \"raw\" }\n";
        setenv("ALSA_CONFIG_PATH", scratch.path("asound.conf").c_str(), 1);
    }
    void TearDown() override { setenv("ALSA_CONFIG_PATH", before_.c_str(), 1); }

    std::vector<std::int16_t> played() const
    {
        std::ifstream in(scratch.path("played.raw"), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> out(bytes.size() / 2);
        std::copy_n(bytes.data(), out.size() * 2, reinterpret_cast<char*>(out.data()));
        return out;
    }
};

}  // namespace

TEST_F(AlsaFallback, WithoutAServerTheEffectsPlayOnAlsasDefaultDeviceExactly)
{
    SoundOutput output;
    EffectsDevice device(output);
    ClipList clips(device, soundfiles::gameClips());
    clips.load();
    device.setWindowActive(true);
    clips.PlayClip(ClipClick, true);
    const auto click = soundfiles::clipSamples(clips.items()[ClipClick]);
    // Once the stream is closed the file holds the click and nothing else.
    std::vector<std::int16_t> got;
    Poll::until([&] { return (got = played()).size() >= click.size(); }, std::chrono::seconds(10));
    const auto want = soundfiles::fromFirstSound(click);
    got = soundfiles::fromFirstSound(got);
    ASSERT_GE(got.size(), want.size());
    EXPECT_TRUE(std::equal(want.begin(), want.end(), got.begin()));
    EXPECT_TRUE(
        std::all_of(got.begin() + std::ptrdiff_t(want.size()), got.end(), [](std::int16_t s) { return s == 0; }));
}

namespace {

class PulseOutput : public OnServer {};

}  // namespace

TEST_F(PulseOutput, AnInterruptedDrainGivesUpAndTheClosedStreamHearsNoMoreFromTheServer)
{
    // The server answers a drain given up on when its stream is closed: the answer must not reach
    // the stream, which is gone by then (AddressSanitizer sees it where it does).
    SoundOutput output;
    auto stream = output.open({44100, 4000, 1000, "Music"});
    ASSERT_NE(stream, nullptr);
    const std::vector<std::int16_t> threeSeconds(3 * 44100 * 2, 1000);
    ASSERT_TRUE(stream->write(threeSeconds.data(), threeSeconds.size() / 2));
    bool drained = true;
    std::thread drainer([&] { drained = stream->drain(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stream->interrupt();
    drainer.join();
    EXPECT_FALSE(drained);
    stream.reset();
    EXPECT_TRUE(Poll::until([&] { return server.playbackStreams() == 0; }, std::chrono::seconds(10)));
    // Time for the server's answers to arrive while the connection still lives.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

TEST_F(PulseOutput, LibasoundIsLoadedOnlyOnceNoServerAnswers)
{
    SoundOutput output;
    EXPECT_FALSE(output.alsaTried());
    EXPECT_NE(output.open(EffectsDevice::Shape), nullptr);
    EXPECT_FALSE(output.alsaTried());
    recording.reset();
    server.kill();
    // Until libpulse's thread has seen the server go, its connection still looks ready and a
    // stream fails on it without ALSA being tried; a loaded machine makes that wait long. Once it
    // has, nothing listens and ALSA is tried, whose configuration here has no device.
    EXPECT_TRUE(Poll::until([&] { return output.open(EffectsDevice::Shape) == nullptr && output.alsaTried(); },
                            std::chrono::seconds(10)));
}
