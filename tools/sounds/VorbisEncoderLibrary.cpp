// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Loads libogg, libvorbis and libvorbisenc by soname and resolves the encoder's entry points.
#include "VorbisEncoderLibrary.h"

#include <stdexcept>
#include <string>

#include "SoundLibraries.h"

namespace {

// Returns the opened library or throws with its soname, so the constructor never holds a library
// that failed to open.
std::unique_ptr<SharedLibrary> load(const char* soname)
{
    auto l = std::make_unique<SharedLibrary>(soname);
    if (!l->loaded())
        throw std::runtime_error(std::string(soname) + " is not loaded");
    return l;
}

// Turns a failed chain of lookups into an exception that names the library rather than the missing
// symbol.
void need(bool found, const char* soname)
{
    if (!found)
        throw std::runtime_error(std::string(soname) + " lacks an encoder entry point");
}

}  // namespace

// Members open in declaration order; if a later load or lookup throws, the unique_ptr members
// already built close their libraries as the object unwinds.
VorbisEncoderLibrary::VorbisEncoderLibrary()
    : ogg_(load(VorbisLibraryNames[0].Soname)), vorbis_(load(VorbisLibraryNames[1].Soname)),
      vorbisenc_(load(VorbisLibraryNames[3].Soname))
{
    auto& f = fn_;
    const SharedLibrary& o = *ogg_;
    // The && chain stops at the first name that does not resolve, so the later names in the group
    // are not looked up before the throw.
    need(o.resolve("ogg_stream_init", f.ogg_stream_init) && o.resolve("ogg_stream_packetin", f.ogg_stream_packetin) &&
             o.resolve("ogg_stream_pageout", f.ogg_stream_pageout) &&
             o.resolve("ogg_stream_flush", f.ogg_stream_flush) && o.resolve("ogg_stream_clear", f.ogg_stream_clear),
         VorbisLibraryNames[0].Soname);
    const SharedLibrary& v = *vorbis_;
    // vorbis supplies the analysis, block and bitrate calls as well as the info and comment set-up
    // that the encoder uses.
    need(v.resolve("vorbis_info_init", f.vorbis_info_init) && v.resolve("vorbis_info_clear", f.vorbis_info_clear) &&
             v.resolve("vorbis_comment_init", f.vorbis_comment_init) &&
             v.resolve("vorbis_comment_add_tag", f.vorbis_comment_add_tag) &&
             v.resolve("vorbis_comment_clear", f.vorbis_comment_clear) &&
             v.resolve("vorbis_analysis_init", f.vorbis_analysis_init) &&
             v.resolve("vorbis_block_init", f.vorbis_block_init) &&
             v.resolve("vorbis_block_clear", f.vorbis_block_clear) &&
             v.resolve("vorbis_dsp_clear", f.vorbis_dsp_clear) &&
             v.resolve("vorbis_analysis_headerout", f.vorbis_analysis_headerout) &&
             v.resolve("vorbis_analysis_buffer", f.vorbis_analysis_buffer) &&
             v.resolve("vorbis_analysis_wrote", f.vorbis_analysis_wrote) &&
             v.resolve("vorbis_analysis_blockout", f.vorbis_analysis_blockout) &&
             v.resolve("vorbis_analysis", f.vorbis_analysis) &&
             v.resolve("vorbis_bitrate_addblock", f.vorbis_bitrate_addblock) &&
             v.resolve("vorbis_bitrate_flushpacket", f.vorbis_bitrate_flushpacket),
         VorbisLibraryNames[1].Soname);
    // vorbisenc is needed for just this one entry point, the quality-based set-up.
    need(vorbisenc_->resolve("vorbis_encode_init_vbr", f.vorbis_encode_init_vbr), VorbisLibraryNames[3].Soname);
}
