// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A fresh working folder for one run of a program under test: a copy of the game's data folder,
// so no player's score file is ever touched, no sound server and no ALSA device, so nothing is
// played anywhere, and the file that collects the program's output.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"

class RunFolder {
public:
    // dataSource: a folder whose files are copied into data/; empty for no data folder.
    explicit RunFolder(const std::filesystem::path& dataSource);
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& root() const { return folder_.root(); }
    std::filesystem::path data() const { return folder_.dataFolder(); }
    std::filesystem::path output() const { return root() / "output.txt"; }
    std::filesystem::path emptyFile() const { return root() / "empty"; }
    // DISPLAY, the silent sound of PulseServer::silentEnvironment, XDG_RUNTIME_DIR, a settings
    // folder of its own (XDG_CONFIG_HOME, so no player's settings are read or written) and the Qt
    // platform for a program run here.
    std::vector<std::string> environment(const std::string& display, const std::string& platform = "xcb") const;
    std::string read(const std::filesystem::path& file) const;

private:
    ScratchFolder folder_{ScratchFolder::Bare{}};
    std::vector<std::string> silent_;  // made with the folder, so a run finds nothing new in it
};
