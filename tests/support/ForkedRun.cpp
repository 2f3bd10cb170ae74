// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Forked pieces of tests with limits, and what they return.
#include "ForkedRun.h"

#include <csignal>
#include <exception>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ChildProcess.h"

namespace {

// This value serves as both the group and the user id when rights are dropped.
constexpr uid_t Nobody = 65534;

std::string applyLimits(const ChildLimits& limits)
{
    if (limits.fileSizeLimit) {
        std::signal(SIGXFSZ, SIG_IGN);
        // The soft and hard limits are set to the same number of bytes.
        const rlimit size{*limits.fileSizeLimit, *limits.fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0)
            return "child failed: setrlimit";
    }
    // The limits are applied in the child before the body runs; a failure message takes the place
    // of the body's result.
    if (limits.ordinaryUser && !becomeOrdinaryUser())
        return "child failed: cannot drop to an ordinary user";
    return {};
}

void writeAll(int fd, const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const ssize_t n = write(fd, text.data() + at, text.size() - at);
        // Writing stops on an error or a zero-byte write, so the parent then sees a shorter
        // answer.
        if (n <= 0)
            return;
        at += static_cast<std::size_t>(n);
    }
}

}  // namespace

bool becomeOrdinaryUser()
{
    // Groups are dropped before the user, because after setuid the process may no longer change
    // them. When not running as root, nothing changes and the result is true.
    return geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0);
}

std::string runInChild(const ChildLimits& limits, const std::function<std::string()>& body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return "child failed: pipe";
    std::optional<int> code;
    std::string result;
    try {
        // An exception's message becomes the answer and the exit code stays 0. Anything else
        // thrown ends the child with 127.
        ChildProcess child([&] {
            close(channel[0]);
            std::string answer = applyLimits(limits);
            if (answer.empty()) {
                try {
                    answer = body();
                } catch (const std::exception& e) {
                    answer = e.what();
                }
            }
            writeAll(channel[1], answer);
            return 0;
        });
        // Closing the write end lets read see end of file once the child exits. Reading everything
        // before waiting keeps a long answer from filling the pipe and stalling the child.
        close(channel[1]);
        char buffer[256];
        for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
            result.append(buffer, static_cast<std::size_t>(n));
        code = child.waitExit(std::chrono::minutes(5));
    } catch (const std::exception&) {
        close(channel[1]);
        close(channel[0]);
        return "child failed: fork";
    }
    close(channel[0]);
    // A missing code counts as well: that is a child still running after five minutes, which the
    // ChildProcess destructor has already killed at the end of the try block.
    if (code != 0)
        return "child failed: ended abnormally";
    return result;
}
