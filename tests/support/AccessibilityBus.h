// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The buses of a desktop session, private to one test or benchmark: a D-Bus session bus, the
// accessibility bus and its registry (started by at-spi-bus-launcher, as GNOME and KDE start it),
// and the session's screen-reader switch, turned on where a screen reader is to listen as a reader
// turns it on. Everything it started ends with it.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"

class AccessibilityBus {
public:
    enum class Reader { Off, On };

    // `folder` holds the buses' sockets and output; `environment` is the X test's, with DISPLAY
    // and XDG_RUNTIME_DIR. Throws std::runtime_error when a bus does not come up.
    AccessibilityBus(const std::filesystem::path& folder, const std::vector<std::string>& environment, Reader reader);
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;
    ~AccessibilityBus();

    // The given environment with the session bus in it, for the programs run on this desktop.
    const std::vector<std::string>& environment() const { return environment_; }
    // Calls a method through `gdbus call` with these arguments; whether it answered.
    bool call(const std::vector<std::string>& gdbusArguments) const;

private:
    void set(const std::string& name, const std::string& value);

    std::filesystem::path folder_;
    std::vector<std::string> environment_;
    std::unique_ptr<ChildProcess> sessionBus_;
    std::unique_ptr<ChildProcess> launcher_;
};
