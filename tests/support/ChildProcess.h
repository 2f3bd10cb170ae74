// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A program started by a test or benchmark, or a piece of a test run in a forked copy of the test:
// its exit awaited with a time limit, and never left running when the owner goes. A program gets
// its own working directory, environment and output file.
#pragma once
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <sys/types.h>

class ChildProcess {
public:
    struct Options {
        std::vector<std::string> argv;           // argv[0] is looked up in PATH
        std::filesystem::path workingDirectory;  // empty: the caller's
        std::vector<std::string> environment;    // "NAME=value"; the whole environment
        std::filesystem::path outputFile;        // stdout and stderr; empty: /dev/null
        std::optional<int> passedDescriptor;     // kept open across exec under its own number
        std::filesystem::path errorFile = {};    // stderr apart from stdout; empty: with stdout
    };

    // Throws std::runtime_error when the program cannot be started.
    explicit ChildProcess(const Options& options);
    // Runs `body` in a forked copy of this process; its exit code is what `body` returns.
    explicit ChildProcess(const std::function<int()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills the program if it still runs, and reaps it.
    ~ChildProcess();

    pid_t pid() const { return pid_; }
    std::chrono::steady_clock::time_point started() const { return started_; }

    // The exit code (128 + signal number when a signal ended it), or nothing when the program is
    // still running after the timeout.
    std::optional<int> waitExit(std::chrono::milliseconds timeout);
    bool running();
    // Whether the program has a handler of its own for the signal, as the system reports it: the
    // mark that a program which takes the signal is ready for it.
    bool handles(int signal) const;
    // Sends the signal (if still running) and reaps the program; returns its exit code.
    std::optional<int> stop(int signal = SIGKILL, std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // This process's environment with the given "NAME=value" entries replacing or adding to it.
    static std::vector<std::string> environmentWith(const std::vector<std::string>& changes);

private:
    bool reap(int flags);
    void fork();

    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point started_;
    std::optional<int> exitCode_;
};
