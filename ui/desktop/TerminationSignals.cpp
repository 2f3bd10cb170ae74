// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Termination signals through a pipe into the event loop.
#include "desktop/TerminationSignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr std::array Signals = {SIGTERM, SIGINT, SIGHUP};

// A signal handler can reach only what is global: the pipe's writing end.
volatile std::sig_atomic_t wakeDescriptor = -1;

void wake(int)
{
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t ignored = ::write(wakeDescriptor, &byte, 1);
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("Cannot watch for termination signals");
    wakeDescriptor = wake_[1];
    notifier_ = new QSocketNotifier(wake_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::take);
    struct sigaction action {};
    action.sa_handler = wake;
    // Restarted, so a read or write of the score file goes on as if nothing had come.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : Signals)
        ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    for (int signal : Signals)
        std::signal(signal, SIG_DFL);
    wakeDescriptor = -1;
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void TerminationSignals::take()
{
    char bytes[64];
    while (::read(wake_[0], bytes, sizeof bytes) > 0) {
    }
    emit received();
}
