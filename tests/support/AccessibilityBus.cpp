// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A private desktop session's buses.
#include "AccessibilityBus.h"

#include <stdexcept>

#include "Poll.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Debian's launcher; it starts the accessibility bus and, through it, the registry.
const char* const BusLauncher = "/usr/libexec/at-spi-bus-launcher";

}  // namespace

AccessibilityBus::AccessibilityBus(const fs::path& folder, const std::vector<std::string>& environment, Reader reader)
    : folder_(folder), environment_(environment)
{
    const fs::path socket = folder_ / "session-bus";
    // A home of its own, so nothing the buses or the programs run on them keep leaves the folder.
    const fs::path home = folder_ / "home";
    fs::create_directories(home);
    set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket.string());
    set("HOME", home.string());
    set("XDG_CONFIG_HOME", (home / ".config").string());
    set("XDG_CACHE_HOME", (home / ".cache").string());
    set("XDG_DATA_HOME", (home / ".local/share").string());
    sessionBus_ = std::make_unique<ChildProcess>(ChildProcess::Options{
        {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + socket.string()},
        folder_,
        environment_,
        folder_ / "session-bus.txt",
        {}});
    if (!Poll::until([&] { return fs::exists(socket); }, 30s))
        throw std::runtime_error("the session bus did not come up");
    launcher_ = std::make_unique<ChildProcess>(ChildProcess::Options{
        {BusLauncher, "--launch-immediately"}, folder_, environment_, folder_ / "bus-launcher.txt", {}});
    const std::vector<std::string> bus = {"--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus"};
    auto getAddress = bus;
    getAddress.insert(getAddress.end(), {"--method", "org.a11y.Bus.GetAddress"});
    if (!Poll::until([&] { return call(getAddress); }, 30s, 50ms))
        throw std::runtime_error("the accessibility bus did not come up");
    if (reader == Reader::Off)
        return;
    // What a screen reader does when it starts: toolkits turn their accessibility on.
    auto enable = bus;
    enable.insert(enable.end(), {"--method", "org.freedesktop.DBus.Properties.Set", "org.a11y.Status",
                                 "ScreenReaderEnabled", "<true>"});
    if (!call(enable))
        throw std::runtime_error("the screen-reader switch could not be set");
}

AccessibilityBus::~AccessibilityBus()
{
    // The launcher takes its bus and registry with it; the session bus goes last.
    launcher_->stop(SIGTERM);
    sessionBus_->stop(SIGTERM);
}

void AccessibilityBus::set(const std::string& name, const std::string& value)
{
    std::erase_if(environment_, [&](const std::string& entry) { return entry.rfind(name + "=", 0) == 0; });
    environment_.push_back(name + "=" + value);
}

bool AccessibilityBus::call(const std::vector<std::string>& gdbusArguments) const
{
    std::vector<std::string> argv = {"gdbus", "call"};
    argv.insert(argv.end(), gdbusArguments.begin(), gdbusArguments.end());
    ChildProcess gdbus(ChildProcess::Options{argv, folder_, environment_, folder_ / "gdbus.txt", {}});
    return gdbus.waitExit(30s) == 0;
}
