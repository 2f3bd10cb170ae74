// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Starting KWin and asking its scripting.
#include "KWin.h"

#include <fstream>
#include <stdexcept>

#include "Poll.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Prints each window KWin manages, one line each, into KWin's own output.
constexpr char WindowScript[] = R"(const windows = workspace.clientList();
for (let i = 0; i < windows.length; ++i)
    print("tavlo-window " + windows[i].caption + "|" + windows[i].desktopFileName);
)";

}  // namespace

KWin::KWin(const fs::path& folder, const std::string& display) : folder_(folder)
{
    fs::create_directories(folder_);
    std::ofstream(folder_ / "windows.js") << WindowScript;
    // The bus is given this process's environment with DISPLAY set to the server to manage; KWin
    // then runs under the bus's environment.
    bus_ = std::make_unique<AccessibilityBus>(folder_, ChildProcess::environmentWith({"DISPLAY=" + display}),
                                              AccessibilityBus::Reader::Off);
    // With errorFile left empty, both stdout and stderr go to kwin.log, which is where the
    // script's lines appear.
    kwin_ = std::make_unique<ChildProcess>(
        ChildProcess::Options{{"kwin_x11", "--replace"}, folder_, bus_->environment(), folder_ / "kwin.log", {}});
    // This waits up to 60 s, checking every 100 ms, until KWin answers on the bus or exits. It
    // must still be running afterwards, so a KWin that ended early throws with its log.
    if (!Poll::until([&] { return answers() || !kwin_->running(); }, 60s, 100ms) || !kwin_->running())
        throw std::runtime_error("kwin_x11 did not come up:\n" + log());
}

KWin::~KWin()
{
    // SIGTERM lets KWin end by itself; stop kills it if it is still running after its default ten
    // seconds.
    kwin_->stop(SIGTERM);
}

std::optional<std::string> KWin::desktopFileName(const std::string& caption)
{
    const std::vector<std::string> scripting = {"--session",     "--dest",     "org.kde.KWin",
                                                "--object-path", "/Scripting", "--method"};
    auto load = scripting;
    load.insert(load.end(), {"org.kde.kwin.Scripting.loadScript", (folder_ / "windows.js").string(),
                             "tavlo-windows-" + std::to_string(++scripts_)});
    auto run = scripting;
    run.push_back("org.kde.kwin.Scripting.start");
    if (!bus_->call(load) || !bus_->call(run))
        return std::nullopt;
    // The script prints as KWin runs it, a moment after the call.
    const std::string wanted = "tavlo-window " + caption + "|";
    std::optional<std::string> entry;
    Poll::until(
        [&] {
            const std::string text = log();
            // rfind takes the last matching line, so the newest print wins over one from an
            // earlier call. The entry runs from after '|' to the end of that line.
            const auto at = text.rfind(wanted);
            if (at == std::string::npos)
                return false;
            const auto from = at + wanted.size();
            entry = text.substr(from, text.find('\n', from) - from);
            return true;
        },
        30s, 50ms);
    return entry;
}

std::string KWin::log() const
{
    std::ifstream in(folder_ / "kwin.log", std::ios::binary);
    // The whole log is read again on each call, since KWin keeps appending to it.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether KWin has taken its name on the bus, the last of its start.
bool KWin::answers() const
{
    // The result is true once a Ping to KWin's scripting object succeeds.
    return bus_->call({"--session", "--dest", "org.kde.KWin", "--object-path", "/Scripting", "--method",
                       "org.freedesktop.DBus.Peer.Ping"});
}
