// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Queues the watch's tick once per burst of requests.
#include "window/WatchQueue.h"

#include <utility>

WatchQueue::WatchQueue(QObject& context, std::function<void()> tick) : context_(context), tick_(std::move(tick)) {}

void WatchQueue::request()
{
    if (pending_)
        return;
    pending_ = true;
    QMetaObject::invokeMethod(
        &context_,
        [this] {
            pending_ = false;
            tick_();
        },
        Qt::QueuedConnection);
}
