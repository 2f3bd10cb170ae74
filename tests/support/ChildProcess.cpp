// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Starting and ending the programs and the forked pieces of the tests.
#include "ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// The pointers point into `strings`, which must outlive the result and not change size. The
// trailing null ends the list as exec expects.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> result;
    for (auto& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// In the child between fork and exec: only async-signal-safe calls. Reports errno on the pipe.
[[noreturn]] void failInChild(int reportFd)
{
    // errno is saved before write can change it. _exit skips the forked copy's destructors and
    // exit handlers, and 127 marks a start that failed.
    const int error = errno;
    [[maybe_unused]] auto written = write(reportFd, &error, sizeof error);
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const Options& options)
{
    if (options.argv.empty())
        throw std::runtime_error("no program to start");
    // Every string and pointer is built before the fork, because between fork and exec the child
    // may make only async-signal-safe calls, and allocation is not one of them.
    std::vector<std::string> argvStrings = options.argv;
    std::vector<std::string> envStrings = options.environment;
    std::vector<char*> argv = pointers(argvStrings);
    std::vector<char*> envp = pointers(envStrings);
    const std::string cwd = options.workingDirectory.string();
    const std::string output = options.outputFile.empty() ? "/dev/null" : options.outputFile.string();
    const std::string errors = options.errorFile.string();
    int report[2];
    // The pipe is close-on-exec: a successful exec closes the child's write end, so the parent
    // reads end of file, while a failure writes errno first.
    if (pipe2(report, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));

    // The member fork throws when ::fork fails; both pipe ends are closed first so they do not
    // leak.
    try {
        fork();
    } catch (...) {
        close(report[0]);
        close(report[1]);
        throw;
    }
    if (pid_ == 0) {
        close(report[0]);
        setpgid(0, 0);
        if (!cwd.empty() && chdir(cwd.c_str()) != 0)
            failInChild(report[1]);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const int err = errors.empty() ? out : open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            failInChild(report[1]);
        // Clearing FD_CLOEXEC keeps the passed descriptor open across exec under the same number.
        if (options.passedDescriptor && fcntl(*options.passedDescriptor, F_SETFD, 0) != 0)
            failInChild(report[1]);
        execvpe(argv[0], argv.data(), envp.data());
        failInChild(report[1]);
    }
    close(report[1]);
    // Reads cut short by a signal are retried. 0 bytes means exec succeeded; any bytes mean the
    // child reported errno.
    int error = 0;
    ssize_t got;
    do
        got = read(report[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got > 0) {
        // The failed child exits with 127, and waiting without WNOHANG reaps it before the throw,
        // so nothing is left behind.
        reap(0);
        throw std::runtime_error("cannot start " + options.argv[0] + ": " + std::strerror(error));
    }
}

ChildProcess::ChildProcess(const std::function<int()>& body)
{
    fork();
    if (pid_ != 0)
        return;
    try {
        // The child uses _exit rather than returning, so it never unwinds into the test runner's
        // frames or runs its exit handlers. An exception leaving `body` gives 127.
        _exit(body());
    } catch (...) {
        _exit(127);
    }
}

void ChildProcess::fork()
{
    const pid_t parent = getpid();
    started_ = std::chrono::steady_clock::now();
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("fork: " + std::string(std::strerror(errno)));
    // A test killed by its time limit must not leave an X server behind.
    if (pid_ == 0 && (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent))
        _exit(127);
}

ChildProcess::~ChildProcess()
{
    stop(SIGKILL);
}

bool ChildProcess::reap(int flags)
{
    // The exit code is kept once known, so later calls and the destructor never wait again on a
    // pid already reaped.
    if (exitCode_)
        return true;
    int status = 0;
    const pid_t r = waitpid(pid_, &status, flags);
    if (r < 0 && errno == ECHILD) {
        // Reaped already by a caller that waits for it itself, as a tracer does: no exit code.
        exitCode_ = -1;
        return true;
    }
    // With WNOHANG, a result of 0 means the program still runs, which returns false.
    if (r != pid_)
        return false;
    // A normal exit gives its status, and a signal gives 128 plus its number; for example, SIGKILL
    // (9) gives 137.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

std::optional<int> ChildProcess::waitExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!reap(WNOHANG)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return exitCode_;
}

bool ChildProcess::running()
{
    return !reap(WNOHANG);
}

bool ChildProcess::handles(int signal) const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
    return false;
}

std::optional<int> ChildProcess::stop(int signal, std::chrono::milliseconds timeout)
{
    if (running()) {
        // The program gets `timeout` to end on `signal`; then it is killed and waited for without
        // a limit. A program already ended just returns its kept code.
        kill(pid_, signal);
        if (!waitExit(timeout)) {
            kill(pid_, SIGKILL);
            reap(0);
        }
    }
    return exitCode_;
}

std::vector<std::string> ChildProcess::environmentWith(const std::vector<std::string>& changes)
{
    std::vector<std::string> result;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& change : changes)
            replaced = replaced || change.substr(0, change.find('=')) == name;
        if (!replaced)
            result.push_back(entry);
    }
    result.insert(result.end(), changes.begin(), changes.end());
    return result;
}
