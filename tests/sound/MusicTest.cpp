// The background tune on the sound server: exact level and loop, mono on both channels, other
// rates, a stream only while it plays, files that are missing, strange or huge, and stopping and
// destroying it in every state.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <future>
#include <stdexcept>

#include "AudioOut.h"
#include "OnServer.h"
#include "Poll.h"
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
        return Poll::until([&] { return server.playbackStreams() == 0; }, 10s);
    }
    bool idle() const
    {
        return Poll::until([&] { return !music->busy(); }, 10s);
    }
};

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

TEST_F(Music, FileRemovedWhilePlayingPlaysOutWhatIsQueuedAndGoesIdle)
{
    input.FileName = stream("tune.ogg", 2, 44100, 0.3);
    music->StartPlayback();
    ASSERT_FALSE(recording->fromFirstSound(4410).empty());
    std::filesystem::remove(input.FileName);
    EXPECT_TRUE(idle());
    EXPECT_TRUE(streamGone());
    EXPECT_FALSE(input.isOpen());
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
