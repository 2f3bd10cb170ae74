// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Temporary working folders for the programs of the window tests.
#include "RunFolder.h"

#include "PulseServer.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "ChildProcess.h"

namespace fs = std::filesystem;

RunFolder::RunFolder(const fs::path& dataSource)
{
    // Only a non-empty source makes data/, as a recursive copy into the bare folder.
    if (!dataSource.empty())
        fs::copy(dataSource, data(), fs::copy_options::recursive);
    fs::create_directory(root() / "runtime");
    // The silent environment writes its ALSA file into the root here, so the file exists before
    // any program runs.
    silent_ = PulseServer::silentEnvironment(root());
    fs::permissions(root() / "runtime", fs::perms::owner_all);
    // Opening and flushing a stream leaves a zero-length file at emptyFile().
    std::ofstream(emptyFile()).flush();
}

std::vector<std::string> RunFolder::environment(const std::string& display, const std::string& platform) const
{
    // The silent entries come first and the display, runtime, settings and platform entries
    // follow, all handed to environmentWith().
    std::vector<std::string> changes = silent_;
    changes.insert(changes.end(), {"DISPLAY=" + display, "XDG_RUNTIME_DIR=" + (root() / "runtime").string(),
                                   "XDG_CONFIG_HOME=" + (root() / "config").string(), "QT_QPA_PLATFORM=" + platform});
    return ChildProcess::environmentWith(changes);
}

std::string RunFolder::read(const fs::path& file) const
{
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file throws instead of reading as empty.
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
