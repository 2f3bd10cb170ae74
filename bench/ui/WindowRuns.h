// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Runs of a windowed program on the benchmark's private X server, one at a time: how long from
// exec until its window is mapped, and what it holds and spends once it idles.
#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ClientWindow.h"
#include "ProcessStats.h"
#include "RunFolder.h"
#include "XServer.h"

class WindowRuns {
public:
    struct Program {
        std::string label;
        std::vector<std::string> argv;
        std::vector<std::string> environment;
        std::function<bool(const ClientWindow&)> isWindow;
        std::vector<pid_t> server;  // the sound server's processes, whose CPU is taken beside
    };

    struct ThreadShare {
        std::string name;
        double cpuPercent = 0;
    };
    struct Idle {
        double residentMB = 0;        // VmRSS at the memory moment
        double cpuPercent = 0;        // of one core, whole process, over the CPU span
        double serverCpuPercent = 0;  // the sound server's over the same span
        std::map<pid_t, ThreadShare> threads;
    };

    WindowRuns(const XServer& x, const RunFolder& folder) : x_(x), folder_(folder) {}

    struct Startup {
        double seconds = 0;     // from just before exec to the window seen mapped
        double cpuSeconds = 0;  // on a CPU by then, every thread: what a busy machine cannot inflate
    };
    // Nothing when the window never mapped.
    std::optional<Startup> startup(const Program& p) const;
    // Resident memory `memoryAt` after mapping, then CPU from `cpuFrom` to `cpuTo` after mapping.
    std::optional<Idle> idle(const Program& p, std::chrono::seconds memoryAt, std::chrono::seconds cpuFrom,
                             std::chrono::seconds cpuTo) const;

    static double median(std::vector<double> v);

private:
    const XServer& x_;
    const RunFolder& folder_;
};
