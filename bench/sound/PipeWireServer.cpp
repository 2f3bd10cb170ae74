// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The daemons run in the foreground as the benchmark's children, with a session bus of their own
// (WirePlumber ends without one).
#include "PipeWireServer.h"

#include <stdexcept>

#include "Poll.h"
#include "PulseServer.h"

namespace fs = std::filesystem;

// Starts a private session bus, then pipewire, wireplumber and pipewire-pulse in that order, waits
// for the PulseAudio service to answer, and makes nullsink the default sink.
PipeWireServer::PipeWireServer(const fs::path& folder) : folder_(folder)
{
    fs::create_directories(folder_ / "home");
    fs::create_directories(folder_ / "runtime");
    // The runtime folder holds the bus, PipeWire's and the PulseAudio sockets; it is made
    // owner-only.
    fs::permissions(folder_ / "runtime", fs::perms::owner_all);
    const std::string bus = "unix:path=" + (folder_ / "runtime" / "bus").string();
    // HOME and XDG_RUNTIME_DIR point into the folder, so each daemon keeps its state and sockets
    // there.
    const auto environment = ChildProcess::environmentWith({"HOME=" + (folder_ / "home").string(),
                                                            "XDG_RUNTIME_DIR=" + (folder_ / "runtime").string(),
                                                            "DBUS_SESSION_BUS_ADDRESS=" + bus});
    processes_.push_back(std::make_unique<ChildProcess>(
        ChildProcess::Options{{"dbus-daemon", "--session", "--address=" + bus, "--nofork", "--nopidfile"},
                              folder_,
                              environment,
                              folder_ / "dbus.log",
                              std::nullopt}));
    // The wait's result is ignored: a bus that never appears shows up later as the PulseAudio
    // service not answering.
    Poll::until([&] { return fs::exists(folder_ / "runtime" / "bus"); }, std::chrono::seconds(10));
    for (const char* program : {"pipewire", "wireplumber", "pipewire-pulse"}) {
        processes_.push_back(std::make_unique<ChildProcess>(ChildProcess::Options{
            {program}, folder_, environment, folder_ / (std::string(program) + ".log"), std::nullopt}));
        // WirePlumber and pipewire-pulse connect to the pipewire-0 socket, so they start only once
        // it exists or 10 s have passed.
        if (std::string(program) == "pipewire")
            Poll::until([&] { return fs::exists(folder_ / "runtime" / "pipewire-0"); }, std::chrono::seconds(10));
    }
    const auto pactl = [&](const std::string& arguments) { return PulseServer::pactl(address(), arguments, folder_); };
    // Polls every 100 ms for up to 20 s until the service's info names the server.
    const bool answers = Poll::until([&] { return pactl("info").find("Server Name") != std::string::npos; },
                                     std::chrono::seconds(20), std::chrono::milliseconds(100));
    // load-module prints the new module's number; the default sink shows in the server's info.
    if (!answers || pactl("load-module module-null-sink sink_name=nullsink rate=44100 channels=2").empty() ||
        !pactl("set-default-sink nullsink").empty() ||
        pactl("info").find("Default Sink: nullsink\n") == std::string::npos)
        throw std::runtime_error("PipeWire's PulseAudio service did not answer; see " + folder_.string());
}

PipeWireServer::~PipeWireServer()
{
    // Stops in reverse order of starting, so dbus-daemon, which the others use, goes last.
    for (auto it = processes_.rbegin(); it != processes_.rend(); ++it)
        (*it)->stop(SIGTERM);
}

std::string PipeWireServer::address() const
{
    // pipewire-pulse puts its native socket under XDG_RUNTIME_DIR, which here is the folder's
    // runtime directory.
    return "unix:" + (folder_ / "runtime" / "pulse" / "native").string();
}

std::vector<pid_t> PipeWireServer::pids() const
{
    std::vector<pid_t> out;
    // Index 0 is dbus-daemon, started first; it is left out, leaving pipewire, wireplumber and
    // pipewire-pulse.
    for (std::size_t i = 1; i < processes_.size(); ++i)
        out.push_back(processes_[i]->pid());
    return out;
}
