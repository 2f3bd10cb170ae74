// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Launching, waiting for the window and sampling /proc while the program runs.
#include "WindowRuns.h"

#include <algorithm>
#include <thread>

#include "ChildProcess.h"
#include "Poll.h"

namespace {

using namespace std::chrono_literals;

// How long to wait for a window to map before a run counts as failed.
constexpr auto Patience = 30s;

std::unique_ptr<ChildProcess> launch(const WindowRuns::Program& p, const RunFolder& folder)
{
    return std::make_unique<ChildProcess>(ChildProcess::Options{p.argv, folder.root(), p.environment, {}, {}});
}

// Polls every 1 ms for a window of the child's process that passes the program's filter; false
// after Patience without one.
bool waitMapped(const XServer& x, pid_t pid, const WindowRuns::Program& p)
{
    return Poll::until([&] { return x.findWindow(pid, p.isWindow).has_value(); }, Patience, 1ms);
}

}  // namespace

std::optional<WindowRuns::Startup> WindowRuns::startup(const Program& p) const
{
    auto child = launch(p, folder_);
    const bool mapped = waitMapped(x_, child->pid(), p);
    Startup s;
    // The time is taken after the wait ends, so a run that never maps still measures about
    // Patience; the CPU is summed before the child is stopped, while its threads can still be
    // read.
    s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - child->started()).count();
    for (const auto& [tid, t] : ProcessStats::threads(child->pid()))
        s.cpuSeconds += t.cpuSeconds;
    // The child is stopped whether or not the window mapped, so no run outlives this call.
    child->stop(SIGTERM);
    if (!mapped)
        return std::nullopt;
    return s;
}

std::optional<WindowRuns::Idle> WindowRuns::idle(const Program& p, std::chrono::seconds memoryAt,
                                                 std::chrono::seconds cpuFrom, std::chrono::seconds cpuTo) const
{
    auto child = launch(p, folder_);
    const pid_t pid = child->pid();
    if (!waitMapped(x_, pid, p))
        return std::nullopt;
    const auto mapped = std::chrono::steady_clock::now();
    Idle result;
    // All three moments count from the mapping, so the spans never drift with how long the samples
    // take; with memoryAt 5 s, cpuFrom 8 s and cpuTo 28 s, the CPU is divided by 20 s.
    std::this_thread::sleep_until(mapped + memoryAt);
    result.residentMB = static_cast<double>(ProcessStats::residentKiB(pid)) / 1024;

    std::this_thread::sleep_until(mapped + cpuFrom);
    const auto threadsBefore = ProcessStats::threads(pid);
    const double totalBefore = ProcessStats::cpuSeconds(pid);
    const auto serverCpu = [&] {
        double s = 0;
        for (pid_t server : p.server)
            s += ProcessStats::cpuSeconds(server);
        return s;
    };
    const double serverBefore = serverCpu();
    std::this_thread::sleep_until(mapped + cpuTo);
    // The nominal span, not the measured one, is the divisor.
    const double seconds = std::chrono::duration<double>(cpuTo - cpuFrom).count();
    result.cpuPercent = 100 * (ProcessStats::cpuSeconds(pid) - totalBefore) / seconds;
    result.serverCpuPercent = 100 * (serverCpu() - serverBefore) / seconds;
    for (const auto& [tid, t] : ProcessStats::threads(pid)) {
        const auto was = threadsBefore.find(tid);
        // A thread born during the span counts from zero; one that ended during it is left out.
        const double used = t.cpuSeconds - (was == threadsBefore.end() ? 0 : was->second.cpuSeconds);
        result.threads[tid] = {t.name, 100 * used / seconds};
    }
    child->stop(SIGTERM);
    return result;
}

double WindowRuns::median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    // Even counts average the middle two: {3, 1, 2, 4} gives 2.5.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
