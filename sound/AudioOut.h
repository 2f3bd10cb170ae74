// The music output (AudioOut1): plays its input on a playback thread of its own, on a stream of the
// sound output with a long buffer (four seconds, refilled a quarter at a time), so the server and
// the thread wake about once a second. The stream exists only while the tune plays.
//
// Everything that touches the tune's file (opening it, reading its headers, decoding) happens on
// the playback thread, so no file, however large or strange, can hold up the caller; stopping and
// destroying interrupt whatever the thread is doing.
#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "PcmStream.h"

class SoundOutput;
class VorbisIn;

class AudioOut {
public:
    // The blocks of samples decoded, scaled and handed to the output.
    static constexpr int BlockBytes = 8192;
    // The server gives its sink a latency of half what the buffer holds beyond two requests, here
    // two seconds: with requests of half the buffer it would give none, and the sink would wake
    // 2,000 times a second. A request every two seconds, not every one, halves the wake-ups of the
    // playback thread, libpulse's and the server's: most of what an idle round costs beyond decoding.
    static constexpr int BufferMs = 8000;
    static constexpr int RequestMs = 2000;

    explicit AudioOut(SoundOutput& output);
    ~AudioOut();  // destroy: stops without playing what is queued, joins the thread, closes the input
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    VorbisIn* Input = nullptr;
    int Volume = 255;  // 0..255; every sample is scaled by Volume / 255

    // Returns at once; "Component is buisy" when busy, "Input is not assigned" without an input.
    // The playback thread then opens the input and the stream; whatever fails there leaves the
    // output idle, silently.
    void StartPlayback();
    // Stops at once without playing what is queued, closes the input and goes idle: nothing is
    // decoded any more and the playback thread sleeps. Returns once it is idle; nothing when idle.
    void stopPlayback();

    // From a start until the samples end for good, playback fails or it is stopped.
    bool busy() const;
    // Blocks decoded and handed on to the output since the start.
    long blocksWritten() const;

private:
    SoundOutput& output_;

    // Shared by the callers and the playback thread.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool busy_ = false;
    bool quit_ = false;
    std::atomic<bool> halt_{false};  // stop or destroy: the input and the stream give up at once
    PcmStream* stream_ = nullptr;    // while open, for stop and destroy to interrupt
    long written_ = 0;

    // Set by StartPlayback before the playback thread is woken; owned by that thread afterwards.
    VorbisIn* input_ = nullptr;
    int volume_ = 255;

    std::thread thread_;  // last: it starts once everything above exists

    void run();
    void play();
    void interrupt();
};
