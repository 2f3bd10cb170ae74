// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Loads the four Ogg Vorbis libraries by soname and resolves the decoder's entry points.
#include "VorbisLibrary.h"

#include "SoundLibraries.h"

// Each index here is also the index the constructor uses for a failure's message, so a library's
// place in VorbisLibraryNames fixes both when it loads and which message names it.
const std::array<std::string, 4> VorbisLibrary::DefaultNames = {
    VorbisLibraryNames[0].Soname, VorbisLibraryNames[1].Soname, VorbisLibraryNames[2].Soname,
    VorbisLibraryNames[3].Soname};

namespace {

// The place of libvorbisfile in the load order; it is the only library whose entry points are
// resolved.
constexpr std::size_t Vorbisfile = 2;

// The && chain stops at the first missing symbol. The constructor then throws, so a partly filled
// VorbisFunctions is never handed out.
bool resolveDecoder(const SharedLibrary& l, VorbisFunctions& f)
{
    return l.resolve("ov_open_callbacks", f.ov_open_callbacks) && l.resolve("ov_info", f.ov_info) &&
           l.resolve("ov_comment", f.ov_comment) && l.resolve("ov_pcm_total", f.ov_pcm_total) &&
           l.resolve("ov_time_total", f.ov_time_total) && l.resolve("ov_read", f.ov_read) &&
           l.resolve("ov_pcm_seek", f.ov_pcm_seek) && l.resolve("ov_clear", f.ov_clear);
}

}  // namespace

VorbisLibrary::VorbisLibrary(const std::array<std::string, 4>& names)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        libraries_[i] = std::make_unique<SharedLibrary>(names[i].c_str());
        // Every library only has to load; vorbisfile must also provide each entry point the
        // decoder calls.
        const bool ok = libraries_[i]->loaded() && (i != Vorbisfile || resolveDecoder(*libraries_[i], fn_));
        if (!ok) {
            // A constructor that throws runs no destructor, so the libraries already loaded are
            // closed here, latest first. The still-empty slots from i onward reset as no-ops.
            for (auto it = libraries_.rbegin(); it != libraries_.rend(); ++it)
                it->reset();
            throw VorbisLibraryError(std::string(VorbisLibraryNames[i].MessageName) + " library could not be loaded.");
        }
    }
}

VorbisLibrary::~VorbisLibrary()
{
    for (auto it = libraries_.rbegin(); it != libraries_.rend(); ++it)
        it->reset();
}
