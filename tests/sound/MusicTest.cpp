// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The background tune on the sound server: exact level and loop, mono on both channels, other
// rates, a stream only while it plays, tunes of every length, channel count and chain heard as made
// at a bounded cost, files that are missing, strange, huge or replaced while playing, and stopping
// and destroying it in every state.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <cmath>
#include <future>
#include <thread>
#include <stdexcept>

#include "AudioOut.h"
#include "OnServer.h"
#include "Poll.h"
#include "ProcessStats.h"
#include "SoundOutput.h"
#include "VolumeScale.h"
#include "VorbisEncoderLibrary.h"
#include "VorbisIn.h"
#include "VorbisLibrary.h"

namespace {

using namespace std::chrono_literals;

class Music : public OnServer {
protected:
    VorbisLibrary library;
    VorbisIn input{library};
    SoundOutput output;
    std::unique_ptr<AudioOut> music = std::make_unique<AudioOut>(output);

    void SetUp() override
    {
        OnServer::SetUp();
        input.Loop = true;
        music->Input = &input;
        music->Volume = 200;
    }

    std::string stream(const char* name, int channels, int rate, double seconds)
    {
        const auto file = scratch.path(name).string();
        soundfiles::writeBytes(file, soundfiles::makeStream(VorbisEncoderLibrary(), channels, rate, seconds));
        return file;
    }

    // The stream at 200/255, looped to `samples` samples, as stereo (a mono stream on both channels),
    // from its first sound on.
    std::vector<std::int16_t> looped(const std::string& file, bool mono, std::size_t samples)
    {
        const auto once = soundfiles::decodeAll(library, file);
        std::vector<std::int16_t> out(samples + 4 * once.size());
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = scaleSample(once[(mono ? i / 2 : i) % once.size()], 200);
        out = soundfiles::fromFirstSound(out);
        out.resize(samples);
        return out;
    }

    bool streamGone() const
    {
        // What is queued (eight seconds) plays out first.
        return Poll::until([&] { return server.playbackStreams() == 0; }, 20s);
    }
    bool idle() const
    {
        return Poll::until([&] { return !music->busy(); }, 10s);
    }
};

// The CPU time the music's playback thread has spent so far.
double musicThreadSeconds()
{
    for (const auto& [tid, thread] : ProcessStats::threads(getpid()))
        if (thread.name == "tavlo-music")
            return thread.cpuSeconds;
    return 0;
}

// Writes `bytes` as `file` the way a player's file manager replaces one: a new file renamed over it.
void replaceFile(const std::string& file, const std::vector<std::uint8_t>& bytes)
{
    soundfiles::writeBytes(file + ".new", bytes);
    std::filesystem::rename(file + ".new", file);
}

// The tone heard most in a stretch of stereo samples, of the candidates; 0 for a quiet stretch.
double loudestTone(const std::vector<std::int16_t>& stretch, const std::vector<double>& hertz)
{
    double loudest = 0, level = 1000;
    for (const double h : hertz)
        if (const double l = soundfiles::toneLevel(stretch, 0, h); l > level) {
            loudest = h;
            level = l;
        }
    return loudest;
}

// Runs `call` on another thread and says whether it returned within `limit`.
template <class Call> bool returnsWithin(Call call, std::chrono::seconds limit)
{
    auto done = std::async(std::launch::async, call);
    return done.wait_for(limit) == std::future_status::ready;
}

}  // namespace

TEST_F(Music, TuneReachesTheServerAtTwoHundredOver255AndLoopsWithoutASeam)
{
    // 0.7 s of stream does not end on a block boundary: the loop's seam falls inside a block.
    input.FileName = stream("tune.ogg", 2, 44100, 0.7);
    music->StartPlayback();
    const std::size_t samples = 2 * (2 * 44100 + 22050);  // two and a half times round
    const auto heard = recording->fromFirstSound(samples);
    ASSERT_EQ(heard.size(), samples);
    EXPECT_TRUE(heard == looped(input.FileName, false, samples));
    EXPECT_TRUE(music->busy());
    EXPECT_EQ(server.playbackStreams(), 1);
    const std::string list = streamList();
    EXPECT_NE(list.find("application.name = \"Tavlo\""), std::string::npos) << list;
    EXPECT_NE(list.find("application.icon_name = \"org.tavlo.Tavlo\""), std::string::npos) << list;
    EXPECT_NE(list.find("media.role = \"game\""), std::string::npos) << list;
}

TEST_F(Music, MonoTuneReachesBothChannelsAtTwoHundredOver255)
{
    input.FileName = stream("mono.ogg", 1, 44100, 0.7);
    music->StartPlayback();
    const std::size_t samples = 2 * 2 * 44100;
    const auto heard = recording->fromFirstSound(samples);
    ASSERT_EQ(heard.size(), samples);
    EXPECT_TRUE(heard == looped(input.FileName, true, samples));
}

TEST_F(Music, AStreamOfAnotherRatePlaysInItsOwnFormat)
{
    input.FileName = stream("slow.ogg", 2, 22050, 0.5);
    music->StartPlayback();
    ASSERT_TRUE(Poll::until([&] { return server.playbackStreams() == 1; }, 10s));
    EXPECT_NE(streamList().find("s16le 2ch 22050Hz"), std::string::npos);
    EXPECT_FALSE(recording->fromFirstSound(44100).empty());
}

// The tunes a player may give, each made here, and how each is heard.
struct Tune {
    const char* name;
    std::vector<std::uint8_t> (*make)(const VorbisEncoderLibrary&);
    enum class Heard { AsDecoded, AsDecodedMono, Surround, Chain } heard;
};

// 5.1 in Vorbis's order: front left, centre, front right, side left, side right, LFE; a tone each.
const std::vector<double> SurroundTones{300, 500, 700, 900, 1100, 1300};

const Tune Tunes[] = {
    {"OneSample",
     [](const VorbisEncoderLibrary& l) {
         return soundfiles::makeTones(l, 44100, {440, 440}, 1, 1);
     },
     Tune::Heard::AsDecoded},
    {"HundredMilliseconds", [](const VorbisEncoderLibrary& l) { return soundfiles::makeStream(l, 2, 44100, 0.1); },
     Tune::Heard::AsDecoded},
    {"MonoOf441Samples", [](const VorbisEncoderLibrary& l) { return soundfiles::makeStream(l, 1, 44100, 0.01); },
     Tune::Heard::AsDecodedMono},
    {"Surround51",
     [](const VorbisEncoderLibrary& l) { return soundfiles::makeTones(l, 44100, SurroundTones, 44100, 1); },
     Tune::Heard::Surround},
    // A second of 440 Hz at 44.1 kHz in stereo, then one of 660 Hz at 22.05 kHz in mono.
    {"ChainOfTwoFormats",
     [](const VorbisEncoderLibrary& l) {
         auto chain = soundfiles::makeTones(l, 44100, {440, 440}, 44100, 1);
         const auto second = soundfiles::makeTones(l, 22050, {660}, 22050, 2);
         chain.insert(chain.end(), second.begin(), second.end());
         return chain;
     },
     Tune::Heard::Chain},
    // Bytes garbled in a page in its middle: the decoder fails there, which counts as the end of
    // the stream.
    {"Damaged",
     [](const VorbisEncoderLibrary& l) {
         auto tune = soundfiles::makeStream(l, 2, 44100, 3);
         const std::string page = "OggS";
         const auto last = std::find_end(tune.begin(), tune.end(), page.begin(), page.end());
         const auto middle = std::find_end(tune.begin(), last, page.begin(), page.end());
         std::for_each(middle + 100, middle + 132, [](std::uint8_t& b) { b ^= 0x5A; });
         return tune;
     },
     Tune::Heard::AsDecoded},
};

class EveryTune : public Music, public testing::WithParamInterface<Tune> {};

TEST_P(EveryTune, IsHeardAsMadeAndLoopsAtABoundedCost)
{
    const Tune& tune = GetParam();
    input.FileName = scratch.path("tune.ogg").string();
    soundfiles::writeBytes(input.FileName, tune.make(VorbisEncoderLibrary()));
    const double cpuBefore = musicThreadSeconds();
    const auto before = std::chrono::steady_clock::now();
    music->StartPlayback();
    const std::size_t samples = 2 * 4 * 44100;
    const auto heard = recording->fromFirstSound(samples);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - before;
    // However short the tune: a thread that reopened it at every end spent 40-100 % of a core.
    EXPECT_LT((musicThreadSeconds() - cpuBefore) / wall.count(), 0.2);
    ASSERT_EQ(heard.size(), samples);

    const double full = scaleSample(16384, 200);  // a tone at half of full scale, at 200/255
    switch (tune.heard) {
    case Tune::Heard::AsDecoded:
    case Tune::Heard::AsDecodedMono:
        EXPECT_TRUE(heard == looped(input.FileName, tune.heard == Tune::Heard::AsDecodedMono, samples));
        break;
    case Tune::Heard::Surround: {
        // Each side: its front channel, and the centre and its side channel at -3 dB, scaled
        // together to one; the LFE on neither. One loop, a whole number of each tone's periods.
        const double front = full / (1 + 2 * std::sqrt(0.5)), quieter = front * std::sqrt(0.5);
        const std::vector<double> left{front, quieter, 0, quieter, 0, 0}, right{0, quieter, front, 0, quieter, 0};
        const std::vector<std::int16_t> loop(heard.begin(), heard.begin() + 2 * 44100);
        for (std::size_t c = 0; c < SurroundTones.size(); ++c) {
            SCOPED_TRACE(testing::Message() << "channel " << c);
            EXPECT_NEAR(soundfiles::toneLevel(loop, 0, SurroundTones[c]), left[c], 0.1 * front);
            EXPECT_NEAR(soundfiles::toneLevel(loop, 1, SurroundTones[c]), right[c], 0.1 * front);
        }
        break;
    }
    case Tune::Heard::Chain: {
        // In stretches of 0.1 s: each link at its own pitch and length, in turn. A link played at
        // the other's rate would be heard at 4 times or a quarter of its pitch.
        const std::vector<double> candidates{110, 165, 440, 660, 1760, 2640};
        std::vector<std::pair<double, int>> runs;
        for (std::size_t at = 0; at + 8820 <= heard.size(); at += 8820) {
            const std::vector<std::int16_t> stretch(heard.begin() + std::ptrdiff_t(at),
                                                    heard.begin() + std::ptrdiff_t(at + 8820));
            const double tone = loudestTone(stretch, candidates);
            if (tone == 660) {
                EXPECT_NEAR(soundfiles::toneLevel(stretch, 1, 660), full, 0.15 * full);
            }
            if (tone != 0 && (runs.empty() || runs.back().first != tone))
                runs.push_back({tone, 0});
            if (tone != 0)
                ++runs.back().second;
        }
        ASSERT_GE(runs.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(runs[i].first, i % 2 == 0 ? 440 : 660);
            EXPECT_NEAR(runs[i].second, 10, 1);
        }
        break;
    }
    }
}

void PrintTo(const Tune& tune, std::ostream* out)
{
    *out << tune.name;
}

INSTANTIATE_TEST_SUITE_P(Tunes, EveryTune, testing::ValuesIn(Tunes),
                         [](const testing::TestParamInfo<Tune>& info) { return std::string(info.param.name); });

TEST_F(Music, ATuneReplacedWhilePlayingComesInAtTheLoopInItsOwnFormat)
{
    input.FileName = scratch.path("tune.ogg").string();
    soundfiles::writeBytes(input.FileName, soundfiles::makeTones(VorbisEncoderLibrary(), 44100, {440, 440}, 22050, 1));
    music->StartPlayback();
    ASSERT_FALSE(recording->fromFirstSound(4410).empty());
    replaceFile(input.FileName, soundfiles::makeTones(VorbisEncoderLibrary(), 22050, {660}, 11025, 1));
    // What was queued plays out first; then the new tune, on a stream at its own rate.
    ASSERT_TRUE(Poll::until([&] { return streamList().find("s16le 2ch 22050Hz") != std::string::npos; }, 20s));
    recording = std::make_unique<MonitorRecording>(server, scratch.path("replaced.raw"));
    const auto heard = recording->fromFirstSound(2 * 44100);
    ASSERT_EQ(heard.size(), 2u * 44100);
    EXPECT_EQ(loudestTone(heard, {440, 660}), 660);
    EXPECT_TRUE(music->busy());
}

TEST_F(Music, ATuneThatCannotBePlayedAtTheLoopEndsAndTheNextGoodFileComesIn)
{
    input.FileName = scratch.path("tune.ogg").string();
    const std::vector<std::uint8_t> notATune{'6', '0', '\r', '\n'};
    for (const bool removed : {true, false}) {
        SCOPED_TRACE(removed ? "removed" : "replaced by a file that is no tune");
        soundfiles::writeBytes(input.FileName, soundfiles::makeStream(VorbisEncoderLibrary(), 2, 44100, 0.3));
        recording = std::make_unique<MonitorRecording>(server, scratch.path("before.raw"));
        music->StartPlayback();
        ASSERT_FALSE(recording->fromFirstSound(4410).empty());
        if (removed)
            std::filesystem::remove(input.FileName);
        else
            replaceFile(input.FileName, notATune);
        // What is queued plays out, and the stream and the input close; the output waits for a tune.
        EXPECT_TRUE(streamGone());
        EXPECT_FALSE(input.isOpen());
        EXPECT_TRUE(music->busy());
        // Not a busy retry: it looks at the file now and then.
        const double cpuBefore = musicThreadSeconds();
        std::this_thread::sleep_for(3s);
        EXPECT_LT(musicThreadSeconds() - cpuBefore, 0.3);
        EXPECT_EQ(server.playbackStreams(), 0);

        recording = std::make_unique<MonitorRecording>(server, scratch.path("after.raw"));
        replaceFile(input.FileName, soundfiles::makeStream(VorbisEncoderLibrary(), 1, 44100, 0.4));
        const auto heard = recording->fromFirstSound(44100);
        EXPECT_TRUE(heard == looped(input.FileName, true, 44100));
        music->stopPlayback();
        EXPECT_TRUE(Poll::until([&] { return music->sleeping(); }, 10s));
    }
}

TEST_F(Music, StopClosesTheStreamAtOnceAndAStartAfterItPlaysFromTheBeginning)
{
    input.FileName = stream("tune.ogg", 2, 44100, 0.7);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        recording = std::make_unique<MonitorRecording>(server, scratch.path("round.raw"));
        music->StartPlayback();
        const auto heard = recording->fromFirstSound(44100);
        EXPECT_TRUE(heard == looped(input.FileName, false, 44100));
        // The stop returns at once; the thread closes the input and the stream right after.
        music->stopPlayback();
        EXPECT_FALSE(music->busy());
        EXPECT_TRUE(Poll::until([&] { return music->sleeping(); }, 10s));
        EXPECT_FALSE(input.isOpen());
        EXPECT_TRUE(streamGone());
    }
    music->stopPlayback();  // idle: nothing
}

TEST_F(Music, InputReadsTheStreamsFactsAndHandsOutWholeFramesOfSixteenBitSamples)
{
    const struct {
        int channels;
        int rate;
    } formats[] = {{2, 44100}, {1, 22050}};
    for (const auto& f : formats) {
        SCOPED_TRACE(testing::Message() << f.channels << " channels at " << f.rate);
        VorbisIn in(library);
        in.FileName = stream("facts.ogg", f.channels, f.rate, 0.25);
        ASSERT_TRUE(in.open());
        EXPECT_EQ(in.channels(), f.channels);
        EXPECT_EQ(in.sampleRate(), f.rate);
        EXPECT_EQ(in.pcmTotal(), f.rate / 4);
        EXPECT_NEAR(in.timeTotal(), 0.25, 1e-3);
        const auto samples = soundfiles::decodeAll(library, in.FileName);
        EXPECT_EQ(samples.size(), std::size_t(in.pcmTotal() * f.channels));
        in.close();
        EXPECT_FALSE(in.isOpen());
    }
}

TEST_F(Music, FilesThatAreNoTuneGiveNoMusicAndNoMessage)
{
    const auto notOgg = scratch.path("data.iso").string();
    soundfiles::writeBytes(notOgg, {'6', '0', '\r', '\n'});
    const auto empty = scratch.path("empty.ogg").string();
    soundfiles::writeBytes(empty, {});
    // A FIFO with no writer: opening it for reading would wait for ever.
    const auto fifo = scratch.path("fifo.ogg").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& file :
         {scratch.path("missing.ogg").string(), notOgg, empty, fifo, scratch.path("").string()}) {
        SCOPED_TRACE(file);
        input.FileName = file;
        EXPECT_TRUE(returnsWithin([&] { music->StartPlayback(); }, 5s));
        EXPECT_TRUE(idle());
        EXPECT_FALSE(input.isOpen());
    }
    EXPECT_EQ(server.playbackStreams(), 0);
}

TEST_F(Music, AHugeTuneFileNeverHoldsUpAStopOrTheDestroy)
{
    // A valid tune followed by 200 MB of zeros: the decoder scans all of it for the stream's end
    // before the first sample (a minute and more).
    input.FileName = stream("huge.ogg", 2, 44100, 0.7);
    std::filesystem::resize_file(input.FileName, 200u << 20);
    for (int round = 0; round < 2; ++round) {
        music->StartPlayback();
        ASSERT_TRUE(music->busy());
        // While it probes: a stop, and then a destroy, return at once.
        if (round == 0)
            EXPECT_TRUE(returnsWithin([&] { music->stopPlayback(); }, 5s));
        else
            EXPECT_TRUE(returnsWithin([&] { music.reset(); }, 5s));
    }
    EXPECT_EQ(server.playbackStreams(), 0);
}

TEST_F(Music, StartFailsWhenBusyOrWithoutInputAndOtherwiseNeverTellsTheCaller)
{
    input.FileName = stream("tune.ogg", 2, 44100, 0.5);
    AudioOut noInput(output);
    try {
        noInput.StartPlayback();
        ADD_FAILURE() << "started without an input";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Input is not assigned");
    }
    music->StartPlayback();
    for (VorbisIn* other : {&input, static_cast<VorbisIn*>(nullptr)}) {
        music->Input = other;
        try {
            music->StartPlayback();
            ADD_FAILURE() << "started twice";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Component is buisy");
        }
    }
}

TEST_F(Music, DestroyReturnsInEveryStateAndLeavesNoStream)
{
    input.FileName = stream("tune.ogg", 2, 44100, 0.7);
    music.reset();  // never started
    music = std::make_unique<AudioOut>(output);
    music->Input = &input;
    music->StartPlayback();
    music.reset();  // right after a start
    music = std::make_unique<AudioOut>(output);
    music->Input = &input;
    music->StartPlayback();
    ASSERT_FALSE(recording->fromFirstSound(4410).empty());
    music.reset();  // while it plays
    EXPECT_FALSE(input.isOpen());
    EXPECT_TRUE(streamGone());
}
