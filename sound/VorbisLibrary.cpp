// Loads the four Ogg Vorbis libraries by soname and resolves the entry points Tavlo calls.
#include "VorbisLibrary.h"

#include <dlfcn.h>

#include "ResolveSymbol.h"
#include "SoundLibraries.h"

const std::array<std::string, 4> VorbisLibrary::DefaultNames = {
    VorbisLibraryNames[0].Soname, VorbisLibraryNames[1].Soname, VorbisLibraryNames[2].Soname,
    VorbisLibraryNames[3].Soname};

VorbisLibrary::VorbisLibrary(const std::array<std::string, 4>& names)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        void* h = dlopen(names[i].c_str(), RTLD_NOW | RTLD_LOCAL);
        bool ok = h != nullptr;
        handles_[i] = h;
        if (ok) {
            switch (i) {
            case 0:
                ok = resolveSymbol(h, "ogg_stream_init", fn_.ogg_stream_init) &&
                     resolveSymbol(h, "ogg_stream_packetin", fn_.ogg_stream_packetin) &&
                     resolveSymbol(h, "ogg_stream_pageout", fn_.ogg_stream_pageout) &&
                     resolveSymbol(h, "ogg_stream_flush", fn_.ogg_stream_flush) &&
                     resolveSymbol(h, "ogg_stream_clear", fn_.ogg_stream_clear);
                break;
            case 1:
                ok = resolveSymbol(h, "vorbis_info_init", fn_.vorbis_info_init) &&
                     resolveSymbol(h, "vorbis_info_clear", fn_.vorbis_info_clear) &&
                     resolveSymbol(h, "vorbis_comment_init", fn_.vorbis_comment_init) &&
                     resolveSymbol(h, "vorbis_comment_add_tag", fn_.vorbis_comment_add_tag) &&
                     resolveSymbol(h, "vorbis_comment_clear", fn_.vorbis_comment_clear) &&
                     resolveSymbol(h, "vorbis_analysis_init", fn_.vorbis_analysis_init) &&
                     resolveSymbol(h, "vorbis_block_init", fn_.vorbis_block_init) &&
                     resolveSymbol(h, "vorbis_block_clear", fn_.vorbis_block_clear) &&
                     resolveSymbol(h, "vorbis_dsp_clear", fn_.vorbis_dsp_clear) &&
                     resolveSymbol(h, "vorbis_analysis_headerout", fn_.vorbis_analysis_headerout) &&
                     resolveSymbol(h, "vorbis_analysis_buffer", fn_.vorbis_analysis_buffer) &&
                     resolveSymbol(h, "vorbis_analysis_wrote", fn_.vorbis_analysis_wrote) &&
                     resolveSymbol(h, "vorbis_analysis_blockout", fn_.vorbis_analysis_blockout) &&
                     resolveSymbol(h, "vorbis_analysis", fn_.vorbis_analysis) &&
                     resolveSymbol(h, "vorbis_bitrate_addblock", fn_.vorbis_bitrate_addblock) &&
                     resolveSymbol(h, "vorbis_bitrate_flushpacket", fn_.vorbis_bitrate_flushpacket);
                break;
            case 2:
                ok = resolveSymbol(h, "ov_open_callbacks", fn_.ov_open_callbacks) &&
                     resolveSymbol(h, "ov_info", fn_.ov_info) &&
                     resolveSymbol(h, "ov_comment", fn_.ov_comment) &&
                     resolveSymbol(h, "ov_pcm_total", fn_.ov_pcm_total) &&
                     resolveSymbol(h, "ov_time_total", fn_.ov_time_total) &&
                     resolveSymbol(h, "ov_read", fn_.ov_read) && resolveSymbol(h, "ov_clear", fn_.ov_clear);
                break;
            default:
                ok = resolveSymbol(h, "vorbis_encode_init_vbr", fn_.vorbis_encode_init_vbr);
                break;
            }
        }
        if (!ok) {
            unload();
            throw VorbisLibraryError(std::string(VorbisLibraryNames[i].MessageName) +
                                     " library could not be loaded.");
        }
    }
}

VorbisLibrary::~VorbisLibrary() { unload(); }

void VorbisLibrary::unload()
{
    // Later libraries depend on earlier ones: close in reverse order.
    for (auto it = handles_.rbegin(); it != handles_.rend(); ++it) {
        if (*it != nullptr) dlclose(*it);
        *it = nullptr;
    }
    fn_ = VorbisFunctions{};
}
