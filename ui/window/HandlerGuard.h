// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Every handler of the window runs through here, so no failure crosses Qt's event loop: a failure
// is shown in the failure box, the rest of its handler is skipped and play goes on. After every
// handler the window shows what the round now holds, and while the watch is on its tick follows.
#pragma once
#include <QObject>
#include <functional>

#include "window/WatchQueue.h"

class TimerSwitch;

class HandlerGuard {
public:
    // `show` draws the round after every handler; `watchTick` is the watch's handler, run while
    // `timers` has the watch on. Queued ticks run on `context`'s thread.
    HandlerGuard(QObject& context, const TimerSwitch& timers, std::function<void()> show,
                 std::function<void()> watchTick);

    void run(const std::function<void()>& handler);

private:
    void guard(const std::function<void()>& handler, bool watchTick);
    void runWatch();

    const TimerSwitch& timers_;
    std::function<void()> show_;
    std::function<void()> watchTick_;
    WatchQueue watch_;
};
