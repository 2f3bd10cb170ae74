// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The shared libraries the sound loads at run time with dlopen, by soname: the one list of them.
#pragma once
#include <array>

struct SoundLibraryName {
    const char* Soname;
    const char* MessageName;  // how the failure message names the library
};

// The Ogg Vorbis libraries in load order; a later one depends on the earlier ones. The ".dll"
// names are the game's own in its messages and must stay.
inline constexpr std::array<SoundLibraryName, 4> VorbisLibraryNames = {{
    {"libogg.so.0", "ogg.dll"},
    {"libvorbis.so.0", "vorbis.dll"},
    {"libvorbisfile.so.3", "vorbisfile.dll"},
    {"libvorbisenc.so.2", "vorbisenc.dll"},
}};

// The sound outputs, tried in this order: the desktop's sound server, then ALSA's default device.
// When neither loads, the failure message names the first by its file name.
inline constexpr SoundLibraryName PulseLibraryName = {"libpulse.so.0", "libpulse.so.0"};
inline constexpr SoundLibraryName AlsaLibraryName = {"libasound.so.2", "libasound.so.2"};
