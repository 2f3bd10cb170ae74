// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A private headless weston for window tests: the desktop shell on a plain magenta desktop with no
// panel, drawn by the CPU renderer at the given output scale, with XWayland for X programs, and
// screenshots through weston's own screenshooter. Everything it started ends with it.
#pragma once
#include <QImage>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"

class Weston {
public:
    static constexpr int ScreenWidth = 1024;  // in the desktop's logical pixels
    static constexpr int ScreenHeight = 768;
    static constexpr QRgb Desktop = 0xFFFF00FF;

    // Throws std::runtime_error when weston or its X server does not come up.
    Weston(const std::filesystem::path& folder, int scale);
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;
    ~Weston();

    // A desktop session's environment on this weston: WAYLAND_DISPLAY and DISPLAY both set, the
    // session type Wayland, and no Qt platform asked for.
    std::vector<std::string> session() const;
    // The whole screen in device pixels; a null image when the screenshooter fails.
    QImage screenshot() const;
    std::string log() const;

private:
    std::filesystem::path folder_;
    std::filesystem::path runtime_;
    std::string socket_ = "wayland-tavlo";
    std::string xDisplay_;
    std::unique_ptr<ChildProcess> weston_;
};
