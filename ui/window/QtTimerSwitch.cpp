// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Switching a running QTimer on again would restart its period, so an active timer is left alone.
#include "window/QtTimerSwitch.h"

QtTimerSwitch::QtTimerSwitch()
{
    deal_.setInterval(DealInterval);
    shuffle_.setInterval(ShuffleInterval);
    // The shuffle's 20 ms steps are what the player sees move; keep them even.
    shuffle_.setTimerType(Qt::PreciseTimer);
}

void QtTimerSwitch::setEnabled(TimerId timer, bool on)
{
    if (timer == TimerId::Watch) {
        watchOn_ = on;
        return;
    }
    QTimer& t = timer == TimerId::Shuffle ? shuffle_ : deal_;
    if (!on)
        t.stop();
    else if (!t.isActive())
        t.start();
}

bool QtTimerSwitch::enabled(TimerId timer) const
{
    switch (timer) {
    case TimerId::Shuffle:
        return shuffle_.isActive();
    case TimerId::Deal:
        return deal_.isActive();
    case TimerId::Watch:
        break;
    }
    return watchOn_;
}
