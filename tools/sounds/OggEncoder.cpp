// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The usual libvorbis analysis loop: headers first, then blocks, pages written as they fill.
#include "OggEncoder.h"

#include <algorithm>
#include <stdexcept>

#include "VorbisEncoderLibrary.h"

OggEncoder::OggEncoder(const VorbisEncoderLibrary& library) : library_(library) {}

std::vector<std::uint8_t> OggEncoder::encode(const std::vector<float>& samples, int channels, int sampleRate,
                                             float quality, int serial) const
{
    // Every libogg and libvorbis call goes through these resolved pointers, and only a reference
    // to the library is kept, so it must outlive this encoder.
    const VorbisEncoderFunctions& f = library_.functions();
    vorbis_info vi;
    vorbis_comment vc;
    vorbis_dsp_state vd;
    vorbis_block vb;
    ogg_stream_state os;
    ogg_page og;
    ogg_packet op;

    f.vorbis_info_init(&vi);
    // At this point only vi has been initialised, so it is the only state cleared before throwing.
    if (f.vorbis_encode_init_vbr(&vi, channels, sampleRate, quality) != 0) {
        f.vorbis_info_clear(&vi);
        throw std::runtime_error("the Vorbis encoder refused the format");
    }
    f.vorbis_comment_init(&vc);
    f.vorbis_comment_add_tag(&vc, "TITLE", "Tavlo");
    f.vorbis_analysis_init(&vd, &vi);
    f.vorbis_block_init(&vd, &vb);
    // The serial is written into every page, so a fixed serial is part of what gives the same
    // bytes on each run.
    f.ogg_stream_init(&os, serial);

    std::vector<std::uint8_t> out;
    const auto writePage = [&] {
        out.insert(out.end(), og.header, og.header + og.header_len);
        out.insert(out.end(), og.body, og.body + og.body_len);
    };

    ogg_packet header, comments, codebooks;
    f.vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    f.ogg_stream_packetin(&os, &header);
    f.ogg_stream_packetin(&os, &comments);
    f.ogg_stream_packetin(&os, &codebooks);
    // Flushing here forces the three header packets out onto pages of their own, so the first
    // audio packet starts on a fresh page.
    while (f.ogg_stream_flush(&os, &og) != 0)
        writePage();

    const auto drain = [&] {
        // Each ready block is analysed and passed through bitrate management; pageout returns only
        // full pages, so a partial page waits for later packets or the final flush.
        while (f.vorbis_analysis_blockout(&vd, &vb) == 1) {
            f.vorbis_analysis(&vb, nullptr);
            f.vorbis_bitrate_addblock(&vb);
            while (f.vorbis_bitrate_flushpacket(&vd, &op) != 0) {
                f.ogg_stream_packetin(&os, &op);
                while (f.ogg_stream_pageout(&os, &og) != 0)
                    writePage();
            }
        }
    };
    // Integer division drops any trailing partial frame; with no samples the loop is skipped and
    // only the headers and the end marker are encoded.
    const std::size_t frames = samples.size() / std::size_t(channels);
    constexpr std::size_t Chunk = 4096;
    for (std::size_t at = 0; at < frames; at += Chunk) {
        const std::size_t n = std::min(Chunk, frames - at);
        float** buffer = f.vorbis_analysis_buffer(&vd, int(n));
        for (std::size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = samples[(at + i) * std::size_t(channels) + std::size_t(c)];
        f.vorbis_analysis_wrote(&vd, int(n));
        drain();
    }
    f.vorbis_analysis_wrote(&vd, 0);  // the end of the samples
    // Once the encoder knows no more samples are coming, this drain pulls out the blocks it was
    // still holding back.
    drain();
    while (f.ogg_stream_flush(&os, &og) != 0)
        writePage();

    // State is released in the reverse order of its initialisation.
    f.ogg_stream_clear(&os);
    f.vorbis_block_clear(&vb);
    f.vorbis_dsp_clear(&vd);
    f.vorbis_comment_clear(&vc);
    f.vorbis_info_clear(&vi);
    return out;
}
