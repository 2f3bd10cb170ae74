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

// OpenAL Soft, the sound output; its failure message names it by this file name.
inline constexpr SoundLibraryName OpenAlLibraryName = {"libopenal.so.1", "libopenal.so.1"};
