// The music input: the Ogg Vorbis file the tune is decoded from.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "VorbisFunctions.h"

class VorbisLibrary;

class VorbisIn {
public:
    explicit VorbisIn(VorbisLibrary& library);
    ~VorbisIn();
    VorbisIn(const VorbisIn&) = delete;
    VorbisIn& operator=(const VorbisIn&) = delete;

    std::string FileName;  // opened by exactly this name, relative to the working directory
    bool Loop = false;     // at the end of the stream the file is opened again
    // When set and raised (from any thread), reading the file fails at once: opening, probing and
    // decoding give up, and the input yields no more samples. The music output sets it.
    const std::atomic<bool>* Halt = nullptr;

    // Opens the file and the decoder and reads the stream's facts. False when the file cannot be
    // opened, is not a regular file (a FIFO would wait for a writer) or is not an Ogg Vorbis
    // stream: the input then yields no samples.
    bool open();
    void close();
    bool isOpen() const { return open_; }
    int channels() const { return channels_; }
    long sampleRate() const { return rate_; }
    ogg_int64_t pcmTotal() const { return pcmTotal_; }  // frames in the stream
    double timeTotal() const { return timeTotal_; }     // seconds

    // Fills `out` with up to `size` bytes of 16-bit signed little-endian samples. Less than `size`
    // only when the samples have ended for good: without Loop at the end of the stream, when the
    // file could not be opened again, or once halted. A decoding failure counts as the end of the
    // stream.
    std::size_t read(std::uint8_t* out, std::size_t size);

    // What the decoder reads through: the open file and the halt.
    struct Source {
        std::FILE* file = nullptr;
        const std::atomic<bool>* halt = nullptr;
        bool halted() const { return halt != nullptr && *halt; }
    };

private:
    const VorbisFunctions& fn_;
    OggVorbis_File file_{};
    Source source_;
    bool open_ = false;
    int channels_ = 0;
    long rate_ = 0;
    ogg_int64_t pcmTotal_ = 0;
    double timeTotal_ = 0;

    bool reopen();
};
