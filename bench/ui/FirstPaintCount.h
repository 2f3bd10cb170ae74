// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Instructions a program runs from exec until its window's first paint, counted two ways:
// perf stat (hardware counters, whole process, user space; unsupported in many virtual machines)
// and callgrind (the main thread, until its first flush of the window's pixels; slow but exact
// and the same every run, so it serves to compare one change with the next).
#pragma once
#include <optional>

#include "RunFolder.h"
#include "WindowRuns.h"
#include "XServer.h"

class FirstPaintCount {
public:
    // Nothing when the tool is missing, cannot count here, or the window never painted.
    static std::optional<double> perfStat(const XServer& x, const RunFolder& folder, const WindowRuns::Program& p);
    static std::optional<double> callgrind(const RunFolder& folder, const WindowRuns::Program& p);
};
