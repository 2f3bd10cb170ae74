// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Both tools run the program as their child; the count is read from the file each one writes.
#include "FirstPaintCount.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ChildProcess.h"
#include "Poll.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool onPath(const std::string& tool)
{
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    std::string dir;
    while (std::getline(path, dir, ':'))
        if (!dir.empty() && fs::exists(fs::path(dir) / tool))
            return true;
    return false;
}

std::vector<std::string> under(std::vector<std::string> tool, const std::vector<std::string>& argv)
{
    tool.insert(tool.end(), argv.begin(), argv.end());
    return tool;
}

// Before its first paint a mapped window shows whatever lay beneath it, here the desktop.
bool painted(const XServer& x, const ClientWindow& w)
{
    const Screenshot shot = x.screenshot();
    return shot.at(w.x + w.width / 2, w.y + w.height / 2) != XServer::Desktop;
}

}  // namespace

std::optional<double> FirstPaintCount::perfStat(const XServer& x, const RunFolder& folder, const WindowRuns::Program& p)
{
    if (!onPath("perf"))
        return std::nullopt;
    const fs::path out = folder.root() / "perf-stat.csv";
    ChildProcess perf({under({"perf", "stat", "-x", ",", "-e", "instructions:u", "-o", out.string(), "--"}, p.argv),
                       folder.root(),
                       p.environment,
                       {},
                       {}});
    // The program is perf's child: its window carries its own process id.
    const auto w = Poll::until(
        [&]() -> std::optional<ClientWindow> {
            for (const auto& c : x.clientWindows())
                if (c.viewable && p.isWindow(c))
                    return c;
            return std::nullopt;
        },
        30s, 1ms);
    if (!w || !Poll::until([&] { return painted(x, *w); }, 30s, 1ms)) {
        perf.stop(SIGKILL);
        return std::nullopt;
    }
    kill(w->pid, SIGKILL);
    if (!perf.waitExit(30s))
        return std::nullopt;
    std::ifstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("instructions") == std::string::npos)
            continue;
        char* end = nullptr;
        const double count = std::strtod(line.c_str(), &end);
        return end != line.c_str() ? std::optional(count) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> FirstPaintCount::callgrind(const RunFolder& folder, const WindowRuns::Program& p)
{
    if (!onPath("valgrind"))
        return std::nullopt;
    const fs::path out = folder.root() / "callgrind.out";
    // The first dump is written when the first flush of a backing store returns.
    ChildProcess valgrind({under({"valgrind", "--tool=callgrind", "--separate-threads=yes",
                                  "--dump-after=QBackingStore::flush*", "--callgrind-out-file=" + out.string()},
                                 p.argv),
                           folder.root(),
                           p.environment,
                           {},
                           {}});
    // The totals close the dump, so a file that has them is complete.
    const auto total = [mainThread = out.string() + ".1-01"]() -> std::optional<double> {
        std::ifstream in(mainThread);
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("totals:", 0) == 0)
                return std::strtod(line.c_str() + line.find(':') + 1, nullptr);
        return std::nullopt;
    };
    const auto count = Poll::until(total, 180s, 100ms);
    valgrind.stop(SIGKILL);
    return count;
}
