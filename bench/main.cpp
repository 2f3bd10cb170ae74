// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Tavlo's figures in one run, next to the GTK sliding puzzle gnome-taquin where it is installed:
// time from exec to the mapped window and resident memory 5 s after mapping (interleaved pairs,
// medians), the game's and the sound server's CPU in an idle round with the tune playing and with
// it off, the delay from a click's request to the click in the server's mix (in play, and the
// first after a pause), gaps in the tune as the effects stream opens and closes, and the
// instructions run until the window's first paint. Beside them the floors the platform sets: an
// empty Qt 6 window's start-up and memory, and a click on a stream that stays open.
// Windows run on a private Xvfb with openbox and, as on a desktop, a session bus with the
// accessibility bus's launcher (no screen reader listening); the sound goes to a sound server the
// benchmark starts on a private socket with a null sink at 44.1 kHz (PulseAudio, or with --server
// pipewire PipeWire's PulseAudio service). The click's delay is taken in this process with the
// game's own sound. Prints figures, checks nothing.
// Usage: tavlo_bench [--pairs N] [--idle-pairs N] [--clicks N] [--pause-clicks N] [--clicks-only]
//                    [--program PATH] [--server pulseaudio|pipewire] [--no-session-bus]
// --program measures another build of the game (say, the one before a change) in place of this one
// (the sound's figures are always this build's: they are taken in this process);
// --clicks-only leaves out the windows;
// --no-session-bus runs the windows with no bus at all, where Qt's and GTK's accessibility wait for
// libdbus's try to start one.
// The game's layout brings Qt, which must come before Xlib: Xlib's macros clash with Qt's names.
#include "Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <thread>
#include <vector>

#include "AccessibilityBus.h"
#include "ClickLatency.h"
#include "FirstPaintCount.h"
#include "GameSound.h"
#include "OggEncoder.h"
#include "PipeWireServer.h"
#include "ProcessStats.h"
#include "PulseServer.h"
#include "RunFolder.h"
#include "ScratchFolder.h"
#include "SoundFiles.h"
#include "VorbisEncoderLibrary.h"
#include "WindowRuns.h"
#include "XServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::optional<fs::path> findPeer()
{
    for (const char* dir : {"/usr/games", "/usr/bin", "/usr/local/games", "/usr/local/bin"})
        if (fs::exists(fs::path(dir) / "gnome-taquin"))
            return fs::path(dir) / "gnome-taquin";
    return std::nullopt;
}

std::string milliseconds(const std::vector<double>& seconds)
{
    std::string ms;
    for (double t : seconds) {
        ms += ' ';
        ms += std::to_string(static_cast<int>(t * 1000 + 0.5));
    }
    return ms;
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

struct Figure {
    std::string name;
    std::string peer;  // "-" where the peer has no such figure or is not installed
    std::string tavlo;
    std::string ratio;  // tavlo / peer
    std::string goal;
};

std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The environment with the sound server's address in place of the silent one.
std::vector<std::string> withServer(std::vector<std::string> environment, const std::string& address)
{
    for (std::string& entry : environment)
        if (entry.starts_with("PULSE_SERVER="))
            entry = "PULSE_SERVER=" + address;
    return environment;
}

}  // namespace

int main(int argc, char** argv)
{
    int pairs = 11, idlePairs = 3, clickCount = 200, pauseClicks = 30;
    bool clicksOnly = false;
    std::string program = TAVLO_PROGRAM;
    std::string serverName = "pulseaudio";
    bool sessionBus = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pairs" && i + 1 < argc)
            pairs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--idle-pairs" && i + 1 < argc)
            idlePairs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--program" && i + 1 < argc)
            program = argv[++i];
        else if (a == "--server" && i + 1 < argc)
            serverName = argv[++i];
        else if (a == "--clicks" && i + 1 < argc)
            clickCount = std::max(1, std::atoi(argv[++i]));
        else if (a == "--pause-clicks" && i + 1 < argc)
            pauseClicks = std::max(1, std::atoi(argv[++i]));
        else if (a == "--clicks-only")
            clicksOnly = true;
        else if (a == "--no-session-bus")
            sessionBus = false;
        else {
            std::cerr
                << "usage: tavlo_bench [--pairs N] [--idle-pairs N] [--clicks N] [--pause-clicks N] [--clicks-only]"
                   " [--program PATH] [--server pulseaudio|pipewire] [--no-session-bus]\n";
            return 2;
        }
    }
    XServer x;
    RunFolder folder(TAVLO_ASSETS "/data");
    WindowRuns runs(x, folder);
    const ScratchFolder serverFolder{ScratchFolder::Bare{}};
    std::unique_ptr<PulseServer> pulse;
    std::unique_ptr<PipeWireServer> pipewire;
    std::string address;
    std::vector<pid_t> serverPids;
    try {
        if (serverName == "pipewire") {
            pipewire = std::make_unique<PipeWireServer>(serverFolder.path("pipewire"));
            address = pipewire->address();
            serverPids = pipewire->pids();
        } else {
            pulse = std::make_unique<PulseServer>(serverFolder.path("pulseaudio"), PulseServer::Sink::Desktop);
            address = pulse->address();
            serverPids = {pulse->pid()};
        }
    } catch (const std::exception& e) {
        std::cerr << "tavlo_bench: " << e.what() << "\n";
        return 1;
    }
    std::unique_ptr<AccessibilityBus> desktop;
    if (sessionBus) {
        try {
            desktop = std::make_unique<AccessibilityBus>(serverFolder.path("desktop"), folder.environment(x.name()),
                                                         AccessibilityBus::Reader::Off);
        } catch (const std::exception& e) {
            std::cerr << "tavlo_bench: " << e.what() << " (--no-session-bus runs without one)\n";
            return 1;
        }
    }
    std::printf("Sound server: %s at %s; %s\n", serverName.c_str(), address.c_str(),
                desktop ? "a session bus with the accessibility bus's launcher" : "no session bus");
    const auto windowEnvironment = desktop ? desktop->environment() : folder.environment(x.name());
    const auto soundEnvironment = withServer(windowEnvironment, address);
    const auto isGameWindow = [](const ClientWindow& w) {
        return w.name == "Tavlo" && w.width == Layout::WindowWidth && w.height == Layout::WindowHeight;
    };
    const WindowRuns::Program tavlo{"tavlo", {program}, soundEnvironment, isGameWindow, serverPids};
    const WindowRuns::Program tavloNoMusic{
        "tavlo --no-music", {program, "--no-music"}, soundEnvironment, isGameWindow, serverPids};
    const WindowRuns::Program bare{"bare", {TAVLO_BARE_WINDOW}, windowEnvironment, isGameWindow, {}};
    // GSettings' memory backend: the peer writes no settings database, and without a session bus
    // its dconf backend would log every write it cannot commit.
    std::optional<WindowRuns::Program> peer;
    if (const auto path = findPeer()) {
        auto environment = soundEnvironment;
        environment.push_back("GSETTINGS_BACKEND=memory");
        peer = WindowRuns::Program{
            "gnome-taquin", {path->string()}, environment, [](const ClientWindow&) { return true; }, {}};
    } else {
        std::printf("gnome-taquin is not installed (scripts/install-deps.sh --bench installs it): no ratios\n");
    }
    std::vector<Figure> figures;

    if (!clicksOnly) {
        std::printf("Exec to window mapped, %d interleaved pairs after one warm-up pair:\n", pairs);
        std::vector<double> ours, theirs, ratios, ourCpu, theirCpu, cpuRatios, floor, floorRatios;
        runs.startup(tavlo);
        if (peer)
            runs.startup(*peer);
        runs.startup(bare);
        for (int i = 0; i < pairs; ++i) {
            const auto a = runs.startup(tavlo);
            std::optional<WindowRuns::Startup> b;
            if (peer)
                b = runs.startup(*peer);
            if (const auto f = runs.startup(bare)) {
                floor.push_back(f->seconds);
                if (b)
                    floorRatios.push_back(f->seconds / b->seconds);
            }
            if (a) {
                ours.push_back(a->seconds);
                ourCpu.push_back(a->cpuSeconds);
            }
            if (b) {
                theirs.push_back(b->seconds);
                theirCpu.push_back(b->cpuSeconds);
            }
            if (a && b) {
                ratios.push_back(a->seconds / b->seconds);
                cpuRatios.push_back(a->cpuSeconds / b->cpuSeconds);
            }
        }
        std::printf("  tavlo        ms:%s\n  (on a CPU)   ms:%s\n", milliseconds(ours).c_str(),
                    milliseconds(ourCpu).c_str());
        if (peer)
            std::printf("  gnome-taquin ms:%s\n  (on a CPU)   ms:%s\n", milliseconds(theirs).c_str(),
                        milliseconds(theirCpu).c_str());
        std::printf("  bare window  ms:%s\n", milliseconds(floor).c_str());
        figures.push_back({"exec to window mapped, median", peer ? format("%.3f s", WindowRuns::median(theirs)) : "-",
                           format("%.3f s", WindowRuns::median(ours)),
                           ratios.empty() ? "-" : format("%.2f", WindowRuns::median(ratios)), "<= 0.25 x the peer"});
        figures.push_back({"  CPU time until mapped, median",
                           peer ? format("%.3f s", WindowRuns::median(theirCpu)) : "-",
                           format("%.3f s", WindowRuns::median(ourCpu)),
                           cpuRatios.empty() ? "-" : format("%.2f", WindowRuns::median(cpuRatios)), "-"});
        figures.push_back({"  floor: a bare Qt 6 window, exec to mapped", "-",
                           format("%.3f s", WindowRuns::median(floor)),
                           floorRatios.empty() ? "-" : format("%.2f", WindowRuns::median(floorRatios)), "-"});

        std::printf(
            "Idle: resident memory 5 s after mapping, CPU from 8 s to 38 s (the peer to 23 s), %d interleaved pairs:\n",
            idlePairs);
        std::vector<double> ourMemory, theirMemory, memoryRatios, ourIdleCpu, theirIdleCpu, serverCpu, quietCpu,
            quietServerCpu;
        const auto print = [](const char* label, const WindowRuns::Idle& r) {
            std::printf("  %-16s %.1f MB, CPU %.3f %% of a core, server %.3f %%:", label, r.residentMB, r.cpuPercent,
                        r.serverCpuPercent);
            for (const auto& [tid, t] : r.threads)
                if (t.cpuPercent >= 0.0005)
                    std::printf(" %s %.3f", t.name.c_str(), t.cpuPercent);
            std::printf("\n");
        };
        for (int i = 0; i < idlePairs; ++i) {
            const auto a = runs.idle(tavlo, 5s, 8s, 38s);
            const auto q = runs.idle(tavloNoMusic, 5s, 8s, 38s);
            const auto b = peer ? runs.idle(*peer, 5s, 8s, 23s) : std::nullopt;
            if (a) {
                ourMemory.push_back(a->residentMB);
                ourIdleCpu.push_back(a->cpuPercent);
                serverCpu.push_back(a->serverCpuPercent);
                print("tavlo", *a);
            }
            if (q) {
                quietCpu.push_back(q->cpuPercent);
                quietServerCpu.push_back(q->serverCpuPercent);
                print("tavlo --no-music", *q);
            }
            if (b) {
                theirMemory.push_back(b->residentMB);
                theirIdleCpu.push_back(b->cpuPercent);
                std::printf("  gnome-taquin %.1f MB, CPU %.3f %% of a core\n", b->residentMB, b->cpuPercent);
            }
            if (a && b)
                memoryRatios.push_back(a->residentMB / b->residentMB);
        }
        figures.push_back({"resident memory 5 s after mapping, median",
                           peer ? format("%.1f MB", WindowRuns::median(theirMemory)) : "-",
                           format("%.1f MB", WindowRuns::median(ourMemory)),
                           memoryRatios.empty() ? "-" : format("%.2f", WindowRuns::median(memoryRatios)), "<= 35 MB"});
        if (const auto f = runs.idle(bare, 5s, 5s, 6s)) {
            std::printf("  bare window  %.1f MB\n", f->residentMB);
            figures.push_back(
                {"  floor: a bare Qt 6 window, resident memory", "-", format("%.1f MB", f->residentMB), "-", "-"});
        }
        // The peer plays no tune, so its idle CPU is near nothing and a ratio to it says nothing.
        figures.push_back({"CPU of an idle round, tune playing, median",
                           peer ? format("%.3f %%", WindowRuns::median(theirIdleCpu)) : "-",
                           format("%.3f %%", WindowRuns::median(ourIdleCpu)), "-", "<= 0.3 % of a core"});
        figures.push_back({"  the sound server's CPU for it, median", "-",
                           format("%.3f %%", WindowRuns::median(serverCpu)), "-", "<= 0.3 % (with the game's)"});
        figures.push_back(
            {"CPU of an idle round, tune off, median", "-", format("%.3f %%", WindowRuns::median(quietCpu)), "-", "-"});
        figures.push_back({"  the sound server's CPU for it, median", "-",
                           format("%.3f %%", WindowRuns::median(quietServerCpu)), "-", "-"});
    }

    std::printf("Click request to the click in the server's mix, the tune's stream open (a silent tune):\n");
    try {
        setenv("PULSE_SERVER", address.c_str(), 1);
        const ScratchFolder tuneFolder{ScratchFolder::Bare{}};
        const auto silentTune = tuneFolder.path("silence.ogg");
        soundfiles::writeBytes(
            silentTune,
            OggEncoder(VorbisEncoderLibrary()).encode(std::vector<float>(2 * 44100 * 2, 0.0f), 2, 44100, 0.3f, 1));
        GameSound sound({silentTune.string(), soundfiles::gameClips(), {}});
        sound.effects().setWindowActive(true);
        sound.startMusic();
        const auto serverSeconds = [&] {
            double total = 0;
            for (pid_t pid : serverPids)
                total += ProcessStats::cpuSeconds(pid);
            return total;
        };
        // A p99 far above the rest is a few slow clicks: the slowest say which, the host's steal
        // time whether the machine itself paused meanwhile.
        const auto clicks = [&](const char* label, const std::function<void()>& click, int count,
                                std::chrono::milliseconds shortest, std::chrono::milliseconds longest) {
            const double stolenBefore = ProcessStats::stolenSeconds();
            const double serverBefore = serverSeconds();
            const auto start = std::chrono::steady_clock::now();
            const auto delays = ClickLatency::requestToMixMs(click, address, count, shortest, longest);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::vector<double> slowest = delays;
            std::sort(slowest.begin(), slowest.end(), std::greater<>());
            slowest.resize(std::min<std::size_t>(slowest.size(), 5));
            std::printf("  %s: %zu heard of %d, p50 / p99 %.1f / %.1f ms; the slowest ms:", label, delays.size(), count,
                        quantile(delays, 0.5), quantile(delays, 0.99));
            for (double d : slowest)
                std::printf(" %.1f", d);
            std::printf("; the host took %.0f ms of the machine's CPUs, the sound server %.2f %% of a core\n",
                        1000 * (ProcessStats::stolenSeconds() - stolenBefore),
                        100 * (serverSeconds() - serverBefore) / seconds);
            return delays;
        };
        const auto p50p99 = [](const std::vector<double>& delays) {
            return format("%.1f", quantile(delays, 0.5)) + format(" / %.1f ms", quantile(delays, 0.99));
        };
        const auto gameClick = [&] { sound.clips().PlayClip(ClipClick, false); };
        const auto inPlay = clicks("clicks in play, 0.3-0.5 s apart", gameClick, clickCount, 300ms, 500ms);
        // The floor: the click written to a stream of the effects' format and settings that stays
        // open, from where the server reads, with silence after it as the game writes it, so that
        // what the server holds back of it is silence.
        std::vector<double> floorDelays;
        {
            SoundOutput output;
            const std::unique_ptr<PcmStream> stream = output.open(EffectsDevice::Shape);
            if (!stream)
                throw std::runtime_error("no stream for the floor");
            auto samples = soundfiles::clipSamples(sound.clips().items()[ClipClick]);
            samples.resize(samples.size() + 2 * 44100 * EffectsDevice::Shape.ShortBufferMs / 1000, 0);
            const auto streamClick = [&] { stream->restart(samples.data(), samples.size() / 2); };
            floorDelays = clicks("floor: the click on a stream kept open", streamClick, clickCount, 300ms, 500ms);
        }
        const auto afterPause = clicks("the first click after a pause", gameClick, pauseClicks,
                                       EffectsDevice::CloseDelay + 500ms, EffectsDevice::CloseDelay + 1500ms);
        figures.push_back({"click in play, request to the server's mix, p50 / p99", "-", p50p99(inPlay),
                           format("%.2f", quantile(inPlay, 0.99) / quantile(floorDelays, 0.99)),
                           "p99 <= 1.25 x the floor's"});
        figures.push_back({"  floor: a stream kept open, p50 / p99", "-", p50p99(floorDelays), "-", "-"});
        figures.push_back({"first click after a pause, p50 / p99", "-", p50p99(afterPause), "-", "p50 <= 25 ms"});
    } catch (const std::exception& e) {
        std::printf("  not measured: %s\n", e.what());
    }

    std::printf("The tune while the effects stream opens and closes (a steady tone, the sink's monitor recorded):\n");
    try {
        const ScratchFolder toneFolder{ScratchFolder::Bare{}};
        const auto toneFile = toneFolder.path("tone.ogg");
        // 441 Hz: 100 samples a cycle, so the two seconds loop without a seam.
        std::vector<float> tone(2 * 44100 * 2);
        for (std::size_t f = 0; f < tone.size() / 2; ++f)
            tone[2 * f] = tone[2 * f + 1] = 0.3f * float(std::sin(2 * M_PI * double(f % 100) / 100.0));
        soundfiles::writeBytes(toneFile, OggEncoder(VorbisEncoderLibrary()).encode(tone, 2, 44100, 0.5f, 1));
        const MonitorRecording recording(address, toneFolder.path("monitor.raw"));
        GameSound sound({toneFile.string(), soundfiles::gameClips(), {}});
        sound.effects().setWindowActive(true);
        sound.startMusic();
        std::this_thread::sleep_for(1s);
        const int openings = 5;
        for (int i = 0; i < openings; ++i) {
            for (int click = 0; click < 3; ++click) {
                sound.clips().PlayClip(ClipClick, false);
                std::this_thread::sleep_for(400ms);
            }
            std::this_thread::sleep_for(EffectsDevice::CloseDelay + 1s);
        }
        // A dropout is silence in both channels for 1 ms or more after the tune began.
        const auto samples = recording.samples();
        const auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t v) { return v != 0; });
        std::size_t gaps = 0, run = 0, longest = 0;
        std::string at;  // seconds after the tune's first sound
        const auto begin = first - (first - samples.begin()) % 2;
        for (auto it = begin; it + 1 < samples.end(); it += 2) {
            run = (it[0] == 0 && it[1] == 0) ? run + 1 : 0;
            if (run == 44) {
                ++gaps;
                at += format(" %.2f s", double(it - begin) / 2 / 44100);
            }
            longest = std::max(longest, run);
        }
        std::printf("  %d openings and closings of the effects stream (3 clicks 0.4 s apart from 1 s on, again every "
                    "5.2 s): %zu gaps of 1 ms "
                    "or more in the tune (the longest silence %.1f ms)%s\n",
                    openings, gaps, double(longest) / 44.1, at.c_str());
        figures.push_back({"the tune's gaps as the effects stream opens and closes", "-",
                           format("%.0f", double(gaps)) + format(" in %.0f", double(openings)), "-", "0"});
    } catch (const std::exception& e) {
        std::printf("  not measured: %s\n", e.what());
    }

    if (!clicksOnly) {
        std::printf("Instructions to the first paint:\n");
        if (const auto ours = FirstPaintCount::perfStat(x, folder, tavlo)) {
            Figure f{"instructions to first paint (perf stat, process)", "-", format("%.1f M", *ours / 1e6), "-", "-"};
            if (const auto theirs = peer ? FirstPaintCount::perfStat(x, folder, *peer) : std::nullopt) {
                f.peer = format("%.1f M", *theirs / 1e6);
                f.ratio = format("%.2f", *ours / *theirs);
            }
            figures.push_back(f);
        } else {
            std::printf("  perf stat cannot count instructions here (linux-perf missing, or no hardware counters)\n");
        }
        if (const auto main = FirstPaintCount::callgrind(folder, tavlo))
            figures.push_back(
                {"instructions to first paint (callgrind, main thread)", "-", format("%.1f M", *main / 1e6), "-", "-"});
        else
            std::printf("  callgrind did not count (valgrind missing, or the window never painted)\n");
    }

    std::printf("\n%-52s %-14s %-16s %-7s %s\n", "figure", "gnome-taquin", "tavlo", "ratio", "goal");
    for (const auto& f : figures)
        std::printf("%-52s %-14s %-16s %-7s %s\n", f.name.c_str(), f.peer.c_str(), f.tavlo.c_str(), f.ratio.c_str(),
                    f.goal.c_str());
    return 0;
}
