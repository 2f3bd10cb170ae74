// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A PulseAudio server of a test's own, never the desktop's: a private folder and socket, and one
// null sink at 44.1 kHz, 16-bit stereo, whose monitor carries exactly what the server mixed. The
// sound tests point libpulse at it (PULSE_SERVER) and record the monitor to hear what the game
// played. Also: how to make sure no server and no ALSA device is reached at all.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"

class PulseServer {
public:
    // The null sink as the tests record it, or as a desktop's sound card plays. A sink rewinds to
    // mix a new stream in at once, and its monitor cannot take back what it has already handed
    // out, so a recording would lose the new stream's first milliseconds (which a sound card
    // plays): the tests' sink does not rewind. The benchmark measures what a player has.
    enum class Sink { Recorded, Desktop };

    // Starts the server and waits until it answers; throws when it does not.
    explicit PulseServer(const std::filesystem::path& folder, Sink sink = Sink::Recorded);
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // What PULSE_SERVER is set to for this server.
    std::string address() const;
    pid_t pid() const { return server_->pid(); }
    // The server goes away (killed, as a crash would) and comes back on the same socket.
    void kill();
    void start();
    // The server hangs (stopped, as a debugger or a suspended session leaves one: its socket
    // open, nothing answered) and goes on again. pactl waits while it hangs.
    void freeze();
    void thaw();

    // pactl's output for the given arguments, run against this server.
    std::string pactl(const std::string& arguments) const;
    // The same against the PulseAudio service at `address`, with pactl's output kept in `folder`.
    static std::string pactl(const std::string& address, const std::string& arguments,
                             const std::filesystem::path& folder);
    // The playback streams connected now.
    int playbackStreams() const;

    // "NAME=value" entries that keep a program or this process away from every sound server and
    // ALSA device: an address where no server listens and an ALSA configuration with no device.
    static std::vector<std::string> silentEnvironment(const std::filesystem::path& folder);

private:
    std::filesystem::path folder_;
    std::unique_ptr<ChildProcess> server_;
};

// The null sink's monitor recorded into a file by parec, from its making until stop().
class MonitorRecording {
public:
    explicit MonitorRecording(const PulseServer& server, const std::filesystem::path& file);
    // On another server with such a sink, as PULSE_SERVER names it (the benchmark's PipeWire).
    MonitorRecording(const std::string& serverAddress, const std::filesystem::path& file);
    ~MonitorRecording();
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;

    // The interleaved stereo samples recorded so far.
    std::vector<std::int16_t> samples() const;
    // Waits (up to 20 s) until the recording holds `count` samples after its first sample that is
    // not zero; returns the recording from that first sound on (shorter when the time ran out).
    std::vector<std::int16_t> fromFirstSound(std::size_t count) const;

private:
    std::filesystem::path file_;
    std::unique_ptr<ChildProcess> parec_;
};
