// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The music input: the Ogg Vorbis file the tune is decoded from, looped.
#pragma once
#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "VorbisFunctions.h"

class VorbisLibrary;

class VorbisIn {
public:
    // A tune whose samples fit in this many bytes (0.37 s of 44.1 kHz stereo) is decoded once and
    // looped from memory; a longer one is rewound at each loop. A rewind costs about what decoding
    // 40 ms of sound does, so a tune beyond the bound is rewound at most a few times a second of
    // sound, a small part of its decoding (at 44.1 kHz stereo under 3 times, about 0.01 % of a
    // core), while what the memory holds stays far below the stream's own buffer.
    static constexpr std::size_t MemoryBytes = 64 * 1024;
    // At a loop's end the file is looked at (a stat) to see whether it was replaced, at most once for
    // this much sound, so a tune of a few samples does not look thousands of times a second.
    static constexpr int ReplacedCheckMs = 250;

    explicit VorbisIn(VorbisLibrary& library);
    ~VorbisIn();
    VorbisIn(const VorbisIn&) = delete;
    VorbisIn& operator=(const VorbisIn&) = delete;

    std::string FileName;  // opened by exactly this name, relative to the working directory
    bool Loop = false;     // at the end of the stream it goes on from the start
    // When set and raised (from any thread), reading the file fails at once: opening, probing and
    // decoding give up, and the input yields no more samples. The music output sets it.
    const std::atomic<bool>* Halt = nullptr;

    // Opens the file and the decoder and reads the stream's facts. False when the file cannot be
    // opened, is not a regular file (a FIFO would wait for a writer) or is not an Ogg Vorbis
    // stream: the input then yields no samples.
    bool open();
    void close();
    bool isOpen() const { return open_; }
    // The format of the samples read() hands out next: a chained stream's links, and a file
    // replaced at a loop, may each have their own.
    int channels() const { return channels_; }
    long sampleRate() const { return rate_; }
    ogg_int64_t pcmTotal() const { return pcmTotal_; }  // frames in the stream
    double timeTotal() const { return timeTotal_; }     // seconds

    // Fills `out` with up to `size` bytes of whole frames of 16-bit signed little-endian samples.
    // Fewer than fit only when the samples end for good (the input is then closed: without Loop at
    // the end of the stream, when the file can no longer be played, or once halted) or when the
    // format changes (channels() and sampleRate() then give the new one). A decoding failure counts
    // as the end of the stream.
    //
    // With Loop, at the end of the stream the tune goes on from its start: from memory, or rewound.
    // A file replaced meanwhile (another inode, size or modification time) is opened in its place,
    // in its own format; one that cannot be played ends the samples.
    std::size_t read(std::uint8_t* out, std::size_t size);

    // After the samples ended at a loop: opens the file when it is no longer the one last tried,
    // true when that one plays. A file that stays the same is never tried twice.
    bool openReplaced();

    // What the decoder reads through: the open file and the halt.
    struct Source {
        std::FILE* file = nullptr;
        const std::atomic<bool>* halt = nullptr;
        bool halted() const { return halt != nullptr && *halt; }
    };

private:
    // Which file the name stood for: a replaced file differs in one of these.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        bool operator==(const Identity& o) const
        {
            return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
                   modified.tv_nsec == o.modified.tv_nsec;
        }
    };
    // Where in the remembered samples a format begins.
    struct Link {
        std::size_t at = 0;
        int channels = 0;
        long rate = 0;
    };

    const VorbisFunctions& fn_;
    OggVorbis_File file_{};
    Source source_;
    Identity tried_;  // of the file last opened or tried
    bool open_ = false;
    int channels_ = 0;
    long rate_ = 0;
    ogg_int64_t pcmTotal_ = 0;
    double timeTotal_ = 0;
    int section_ = 0;                   // the decoder's link
    std::vector<std::uint8_t> carry_;   // decoded in a new format, handed out by the next read
    std::vector<std::uint8_t> memory_;  // the first pass's samples, while they fit
    std::vector<Link> links_;
    bool remembering_ = true;  // in the first pass, and within MemoryBytes
    bool fromMemory_ = false;  // looping from memory_
    std::size_t memoryAt_ = 0;
    std::size_t sinceLoop_ = 0;  // bytes handed out since the loop's start
    double sinceCheck_ = 0;      // seconds of sound handed out since the file was looked at
    static Identity identityOf(const std::string& name);

    std::size_t decode(std::uint8_t* out, std::size_t room);
    std::size_t recall(std::uint8_t* out, std::size_t room);
    bool takeFormat(int channels, long rate);
    bool nextLoop();
    bool replaced();
};
