// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The decoder libraries' loader: calls through its table decode, and the first library that does
// not load, or lacks an entry point the game calls, is named in load order.
#include <gtest/gtest.h>

#include <cstdio>

#include "ScratchFolder.h"
#include "SoundFiles.h"
#include "VorbisEncoderLibrary.h"
#include "VorbisLibrary.h"

TEST(VorbisLibrary, CallsThroughItsTableDecodeAStream)
{
    const ScratchFolder scratch{ScratchFolder::Bare{}};
    const auto file = scratch.path("tune.ogg");
    soundfiles::writeBytes(file, soundfiles::makeStream(VorbisEncoderLibrary(), 1, 22050, 0.25));
    const VorbisLibrary library;
    const VorbisFunctions& f = library.functions();
    std::FILE* in = std::fopen(file.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    const ov_callbacks stdio{
        [](void* p, std::size_t s, std::size_t n, void* d) { return std::fread(p, s, n, static_cast<std::FILE*>(d)); },
        [](void* d, ogg_int64_t o, int w) { return std::fseek(static_cast<std::FILE*>(d), long(o), w); },
        [](void* d) { return std::fclose(static_cast<std::FILE*>(d)); },
        [](void* d) { return std::ftell(static_cast<std::FILE*>(d)); }};
    OggVorbis_File vf;
    ASSERT_EQ(f.ov_open_callbacks(in, &vf, nullptr, 0, stdio), 0);
    EXPECT_EQ(f.ov_info(&vf, -1)->channels, 1);
    EXPECT_EQ(f.ov_info(&vf, -1)->rate, 22050);
    EXPECT_EQ(f.ov_pcm_total(&vf, -1), 22050 / 4);
    char block[4096];
    int section = 0;
    EXPECT_GT(f.ov_read(&vf, block, sizeof block, 0, 2, 1, &section), 0);
    EXPECT_EQ(f.ov_clear(&vf), 0);
}

TEST(VorbisLibrary, TheFirstMissingLibraryInLoadOrderGivesItsMessage)
{
    const auto& good = VorbisLibrary::DefaultNames;
    const std::string missing = "libtavlo-missing.so.9";
    const struct {
        std::array<std::string, 4> names;
        const char* message;
    } cases[] = {
        {{missing, good[1], good[2], good[3]}, "ogg.dll library could not be loaded."},
        {{good[0], missing, good[2], good[3]}, "vorbis.dll library could not be loaded."},
        {{good[0], good[1], missing, good[3]}, "vorbisfile.dll library could not be loaded."},
        // The encoder library must load although the game calls none of its functions.
        {{good[0], good[1], good[2], missing}, "vorbisenc.dll library could not be loaded."},
        // Several missing: the earliest in load order is named.
        {{good[0], missing, missing, missing}, "vorbis.dll library could not be loaded."},
        {{missing, good[1], good[2], missing}, "ogg.dll library could not be loaded."},
        // A library that loads but is not the one asked for lacks the decoder's entry points.
        {{good[0], good[1], "libm.so.6", good[3]}, "vorbisfile.dll library could not be loaded."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            VorbisLibrary library(c.names);
            ADD_FAILURE() << "loaded";
        } catch (const VorbisLibraryError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}
