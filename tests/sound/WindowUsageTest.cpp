// The sound as the window drives it, on the default output (OpenAL Soft's null output under the
// tests' settings, which mixes in real time like a sound card): built as one piece, the tune
// started at the first activation, clips from handlers, the output destroyed on close.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "GameSound.h"
#include "SoundFiles.h"

TEST(WindowUsage, StartActivatePlayAndCloseInTheWindowsOrder)
{
#if defined(__SANITIZE_THREAD__)
    // Here OpenAL Soft mixes on a thread of its own, whose lock-free hand-overs ThreadSanitizer
    // cannot follow in the uninstrumented library. The loopback tests check our threads instead.
    GTEST_SKIP() << "OpenAL's own mixing thread is beyond ThreadSanitizer";
#endif
    // The game's own tune, from a folder of the test's own as the window's data folder.
    const soundfiles::Scratch data;
    std::filesystem::copy_file(std::filesystem::path(TAVLO_ASSETS) / "data" / "tavl.ogg",
                               data.path("tavl.ogg"));
    GameSound sound({data.path("tavl.ogg").string(), soundfiles::gameClips(), {}});
    EffectsDevice& DXSound1 = sound.effects();
    ClipList& zvuky = sound.clips();
    ASSERT_TRUE(DXSound1.isOpen());
    ASSERT_NE(sound.musicOutput(), nullptr);
    const AudioOut& AudioOut1 = *sound.musicOutput();
    EXPECT_EQ(AudioOut1.Input, &sound.musicInput());
    EXPECT_EQ(AudioOut1.Volume, 200);
    EXPECT_TRUE(sound.musicInput().Loop);

    zvuky.PlayClip(ClipClick, false);  // the first new game, before the window is active
    DXSound1.setWindowActive(true);
    sound.startMusic();
    EXPECT_TRUE(AudioOut1.busy());
    EXPECT_TRUE(sound.musicInput().isOpen());
    for (int i = 0; i < 10; ++i) {
        zvuky.PlayClip(ClipClick2, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    zvuky.PlayClip(ClipWin, false);
    DXSound1.setWindowActive(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));

    // More than the first queue's worth has played: the output reports blocks as it plays them.
    EXPECT_TRUE(AudioOut1.busy());
    EXPECT_GT(AudioOut1.blocksPlayed(), 0);
    // ...and keeps its queue full (a report and its refill may just be a moment apart).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (AudioOut1.blocksInFlight() != AudioOut::QueuedBlocks &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    EXPECT_EQ(AudioOut1.blocksInFlight(), AudioOut::QueuedBlocks);

    zvuky.PlayClip(ClipClick, false);  // the exit button's click, then the close at once
    sound.closeMusic();
    EXPECT_EQ(sound.musicOutput(), nullptr);
    EXPECT_FALSE(sound.musicInput().isOpen());
    sound.closeMusic();  // a second close finds nothing to destroy
    EXPECT_NO_THROW(sound.startMusic());  // nor anything to start
}

TEST(WindowUsage, AWaitingPlayReturnsOnceItsClipHasStopped)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "OpenAL's own mixing thread is beyond ThreadSanitizer";
#endif
    EffectsDevice device;
    ClipList clips(device, soundfiles::gameClips());
    device.open(clips.items().size());
    clips.load();
    ASSERT_TRUE(device.isOpen());
    device.setWindowActive(true);
    const auto start = std::chrono::steady_clock::now();
    clips.PlayClip(ClipClick, true);
    // The click lasts 160.5 ms (7078 frames) and the wait checks every 10 ms. The null output mixes
    // a period of 1024 frames at a time, so the click's seventh and last period is mixed six periods
    // (139.3 ms) after its first, which may come at once: it has stopped no sooner than that.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::microseconds(139300));
    EXPECT_FALSE(device.lastInstanceSounding(ClipClick));
}
