// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The server runs in the foreground as a child of the test, with its configuration in the test's
// folder: its own socket (anonymous access), a null sink, no modules of the desktop's.
#include "PulseServer.h"

#include <signal.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "Poll.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

PulseServer::PulseServer(const fs::path& folder, Sink sink) : folder_(folder)
{
    fs::create_directories(folder_ / "home");
    fs::create_directories(folder_ / "runtime");
    // The runtime folder is restricted to its owner before the server uses it as its
    // XDG_RUNTIME_DIR.
    fs::permissions(folder_ / "runtime", fs::perms::owner_all);
    // The configuration loads a socket in the folder with anonymous access and a 44.1 kHz s16le
    // stereo null sink that is made the default; only the Recorded sink gets norewinds.
    std::ofstream(folder_ / "default.pa")
        << "load-module module-native-protocol-unix socket=" << (folder_ / "native").string() << " auth-anonymous=1\n"
        << "load-module module-null-sink sink_name=nullsink rate=44100 format=s16le channels=2"
        << (sink == Sink::Recorded ? " norewinds=1\n" : "\n") << "set-default-sink nullsink\n";
    start();
}

PulseServer::~PulseServer() = default;

std::string PulseServer::address() const
{
    return "unix:" + (folder_ / "native").string();
}

void PulseServer::start()
{
    // A socket left behind by kill() is removed, so no stale socket stays at the path the new
    // server uses.
    fs::remove(folder_ / "native");
    // -n skips the default configuration and -F loads this one. HOME, XDG_RUNTIME_DIR, an empty
    // PULSE_SERVER and a disabled D-Bus keep the server from reaching the desktop's, and its
    // output goes to server.log.
    server_ = std::make_unique<ChildProcess>(ChildProcess::Options{
        {"pulseaudio", "-n", "-F", (folder_ / "default.pa").string(), "--daemonize=no", "--realtime=no",
         "--exit-idle-time=-1", "--use-pid-file=no", "--disallow-exit", "--system=no"},
        folder_,
        ChildProcess::environmentWith({"HOME=" + (folder_ / "home").string(),
                                       "XDG_RUNTIME_DIR=" + (folder_ / "runtime").string(),
                                       "PULSE_SERVER=", "DBUS_SESSION_BUS_ADDRESS=disabled:"}),
        folder_ / "server.log",
        std::nullopt});
    // "Server Name" appears in pactl's output only once the server answers; the check runs every
    // 50 ms for up to 20 s.
    if (!Poll::until([&] { return pactl("info").find("Server Name") != std::string::npos; }, 20s, 50ms))
        throw std::runtime_error("the test's PulseAudio did not start; see " + (folder_ / "server.log").string());
}

void PulseServer::kill()
{
    // SIGKILL ends the server as a crash would. After the reset, pid(), freeze() and thaw() need
    // start() to be called first.
    server_->stop(SIGKILL);
    server_.reset();
}

// SIGSTOP cannot be caught: the server keeps its socket and answers nothing until thaw().
void PulseServer::freeze()
{
    ::kill(server_->pid(), SIGSTOP);
}

void PulseServer::thaw()
{
    ::kill(server_->pid(), SIGCONT);
}

std::string PulseServer::pactl(const std::string& arguments) const
{
    return pactl(address(), arguments, folder_);
}

std::string PulseServer::pactl(const std::string& address, const std::string& arguments, const fs::path& folder)
{
    // The arguments are split on whitespace, so no single argument can hold a space.
    std::vector<std::string> argv{"pactl", "--server=" + address};
    std::istringstream words(arguments);
    for (std::string word; words >> word;)
        argv.push_back(word);
    const fs::path out = folder / "pactl.out";
    // The old output is removed, so a pactl that writes nothing does not return the previous
    // call's answer.
    fs::remove(out);
    // Its answers are read by their English words ("Server Name"), whatever the caller's language.
    ChildProcess run({argv, {}, ChildProcess::environmentWith({"LC_ALL=C"}), out, {}, "/dev/null"});
    // A frozen server keeps pactl waiting: it is answered once the server goes on.
    if (!run.waitExit(120s))
        return {};
    std::ifstream in(out, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int PulseServer::playbackStreams() const
{
    const std::string list = pactl("list short sink-inputs");
    // pactl prints one line per stream, so empty output counts 0.
    return int(std::count(list.begin(), list.end(), '\n'));
}

std::vector<std::string> PulseServer::silentEnvironment(const fs::path& folder)
{
    // The ALSA configuration replaces the system's: its only device is a sound card that is not there.
    std::ofstream(folder / "no-device.conf") << "pcm.!default { type hw card 31 }\n";
    // Nothing is ever made at the no-server path. The ALSA file names card 31, which the
    // configuration treats as absent.
    return {"PULSE_SERVER=unix:" + (folder / "no-server").string(),
            "ALSA_CONFIG_PATH=" + (folder / "no-device.conf").string()};
}

MonitorRecording::MonitorRecording(const PulseServer& server, const fs::path& file)
    : MonitorRecording(server.address(), file)
{
}

MonitorRecording::MonitorRecording(const std::string& serverAddress, const fs::path& file) : file_(file)
{
    fs::remove(file_);
    // exec replaces the shell with parec, so the signal from stop() reaches parec itself. The
    // shell's redirection writes the raw samples to the file.
    const std::string command = "exec parec --server=" + serverAddress +
                                " -d nullsink.monitor --raw --format=s16le --rate=44100 --channels=2"
                                " --latency-msec=10 > " +
                                file_.string();
    parec_ = std::make_unique<ChildProcess>(
        ChildProcess::Options{{"sh", "-c", command}, {}, ChildProcess::environmentWith({}), {}, std::nullopt});
    // Recording once the file has its first bytes.
    if (!Poll::until([&] { return fs::exists(file_) && fs::file_size(file_) > 0; }, 20s))
        throw std::runtime_error("parec did not record the monitor");
}

MonitorRecording::~MonitorRecording()
{
    // SIGTERM lets parec end the recording rather than being killed outright.
    parec_->stop(SIGTERM);
}

std::vector<std::int16_t> MonitorRecording::samples() const
{
    std::ifstream in(file_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A trailing odd byte, half a sample still being written, is dropped.
    std::vector<std::int16_t> out(bytes.size() / 2);
    std::copy_n(bytes.data(), out.size() * 2, reinterpret_cast<char*>(out.data()));
    return out;
}

std::vector<std::int16_t> MonitorRecording::fromFirstSound(std::size_t count) const
{
    std::vector<std::int16_t> heard;
    Poll::until(
        [&] {
            const auto all = samples();
            // From the frame that holds the first sound.
            const auto first = std::find_if(all.begin(), all.end(), [](std::int16_t s) { return s != 0; });
            // The first sound's index is rounded down to an even one, so the result starts on a
            // frame's left sample: index 7 gives 6.
            const auto start = all.begin() + (first - all.begin()) / 2 * 2;
            // A recording with no sound yet gives an empty result and keeps the wait going.
            heard.assign(first == all.end() ? all.end() : start, all.end());
            return heard.size() >= count;
        },
        20s, 20ms);
    if (heard.size() > count)
        heard.resize(count);
    return heard;
}
