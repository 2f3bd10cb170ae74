// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The guard around the window's handlers and the watch that follows them.
#include "window/HandlerGuard.h"

#include <exception>
#include <string>
#include <utility>

#include "failures/FailureBox.h"
#include "failures/FailureText.h"
#include "failures/LogCategories.h"
#include "TimerSwitch.h"

HandlerGuard::HandlerGuard(QObject& context, const TimerSwitch& timers, std::function<void()> show,
                           std::function<void()> watchTick)
    : timers_(timers), show_(std::move(show)), watchTick_(std::move(watchTick)), watch_(context, [this] { runWatch(); })
{
}

void HandlerGuard::run(const std::function<void()>& handler)
{
    guard(handler, false);
}

// The watch runs after every handler that ran while it is on; its own tick asks for another only
// when it failed, so a victory whose save failed is completed by the next tick, even while the box
// is open.
void HandlerGuard::guard(const std::function<void()>& handler, bool watchTick)
{
    std::string failure;
    bool failed = false;
    try {
        handler();
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    }
    show_();
    if (timers_.enabled(TimerId::Watch) && (!watchTick || failed))
        watch_.request();
    if (!failed)
        return;
    qCDebug(logFailures) << "failure box:" << singleByteText(failure);
    showFailureBox(QStringLiteral("Tavlo"), QString::fromStdString(shownFailureText(failure)));
}

void HandlerGuard::runWatch()
{
    if (timers_.enabled(TimerId::Watch))
        guard(watchTick_, true);
}
