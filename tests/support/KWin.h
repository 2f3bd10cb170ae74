// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// KDE's window manager for window tests: KWin on X11 as the window manager of a given X server,
// private to one test and on a session bus of its own. Its scripting says what it knows of a
// window. Everything it started ends with it.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "AccessibilityBus.h"
#include "ChildProcess.h"

class KWin {
public:
    // `folder` holds its bus, script and log; `display` is the X server it is to manage, ":N".
    // Throws std::runtime_error when KWin does not come up.
    KWin(const std::filesystem::path& folder, const std::string& display);
    KWin(const KWin&) = delete;
    KWin& operator=(const KWin&) = delete;
    ~KWin();

    // The desktop entry KWin matched with the window captioned `caption`; none when it knows no
    // such window or its scripting does not answer.
    std::optional<std::string> desktopFileName(const std::string& caption);
    std::string log() const;

private:
    bool answers() const;

    std::filesystem::path folder_;
    std::unique_ptr<AccessibilityBus> bus_;
    std::unique_ptr<ChildProcess> kwin_;
    int scripts_ = 0;
};
