// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Starting weston and reading its screen.
#include "Weston.h"

#include <fstream>
#include <regex>
#include <stdexcept>
#include <sys/stat.h>

#include "Poll.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A plain desktop, no panel and no animations: whatever is not a window shows as the background.
constexpr char Settings[] = R"([core]
idle-time=0
[shell]
background-color=0xffff00ff
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
)";

}  // namespace

Weston::Weston(const fs::path& folder, int scale) : folder_(folder), runtime_(folder / "weston-runtime")
{
    fs::create_directories(runtime_);
    fs::permissions(runtime_, fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(folder_ / "weston.ini") << Settings;
    // XWayland's listening socket goes into the system's X socket folder, which only an X server
    // started before would have made.
    if (!fs::exists("/tmp/.X11-unix") && mkdir("/tmp/.X11-unix", 01777) == 0)
        chmod("/tmp/.X11-unix", 01777);
    weston_ = std::make_unique<ChildProcess>(ChildProcess::Options{
        {"weston", "--backend=headless-backend.so", "--use-pixman", "--width=" + std::to_string(ScreenWidth * scale),
         "--height=" + std::to_string(ScreenHeight * scale), "--scale=" + std::to_string(scale), "--socket=" + socket_,
         "--config=" + (folder_ / "weston.ini").string(), "--debug", "--xwayland"},
        folder_,
        ChildProcess::environmentWith({"XDG_RUNTIME_DIR=" + runtime_.string()}),
        folder_ / "weston.log",
        {}});
    // Ready once it listens on both: XWayland's display number is the first free one it found.
    const std::regex listening("xserver listening on display (:[0-9]+)");
    const bool up = Poll::until(
        [&] {
            std::smatch found;
            const std::string text = log();
            if (fs::exists(runtime_ / socket_) && std::regex_search(text, found, listening))
                xDisplay_ = found[1];
            return !xDisplay_.empty() || !weston_->running();
        },
        30s, 20ms);
    if (!up || xDisplay_.empty())
        throw std::runtime_error("weston did not come up:\n" + log());
    // The shell paints its background a moment later; until then the screen is black.
    const bool painted = Poll::until(
        [&] {
            const QImage shot = screenshot();
            return !shot.isNull() && shot.pixel(0, 0) == Desktop;
        },
        30s, 50ms);
    if (!painted)
        throw std::runtime_error("weston's desktop did not show:\n" + log());
}

Weston::~Weston() = default;

std::vector<std::string> Weston::session() const
{
    std::vector<std::string> env = ChildProcess::environmentWith({
        "XDG_RUNTIME_DIR=" + runtime_.string(),
        "WAYLAND_DISPLAY=" + socket_,
        "DISPLAY=" + xDisplay_,
        "XDG_SESSION_TYPE=wayland",
    });
    std::erase_if(env, [](const std::string& e) { return e.rfind("QT_QPA_PLATFORM=", 0) == 0; });
    return env;
}

QImage Weston::screenshot() const
{
    // The screenshooter names its file after the time: each shot gets a folder of its own.
    const fs::path shots = folder_ / "shots";
    fs::remove_all(shots);
    fs::create_directories(shots);
    ChildProcess shooter(
        {{"weston-screenshooter"},
         shots,
         ChildProcess::environmentWith({"XDG_RUNTIME_DIR=" + runtime_.string(), "WAYLAND_DISPLAY=" + socket_}),
         folder_ / "screenshooter.log",
         {}});
    if (shooter.waitExit(30s) != 0)
        return {};
    for (const auto& entry : fs::directory_iterator(shots))
        if (entry.path().extension() == ".png")
            return QImage(QString::fromStdString(entry.path().string())).convertToFormat(QImage::Format_RGB32);
    return {};
}

std::string Weston::log() const
{
    std::ifstream in(folder_ / "weston.log", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
