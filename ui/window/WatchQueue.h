// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The watch's tick, queued behind the events already waiting: asked for after every handler while
// the watch is on, it sees every state a 1 ms timer would see and costs nothing while nothing
// happens. Requests made before the tick runs are one tick.
#pragma once
#include <QObject>
#include <functional>

class WatchQueue {
public:
    // The tick runs on `context`'s thread, and not at all once `context` is gone.
    WatchQueue(QObject& context, std::function<void()> tick);

    void request();

private:
    QObject& context_;
    std::function<void()> tick_;
    bool pending_ = false;  // a tick is queued
};
