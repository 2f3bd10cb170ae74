// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The round's three timers over Qt. The shuffle's and the deal's are periodic QTimers. The watch is
// only a switch here: the window runs the watch right after every handler that ran while it is on,
// which sees every state a 1 ms timer would see and costs nothing while nothing happens.
#pragma once
#include <QTimer>

#include "TimerSwitch.h"

class QtTimerSwitch : public TimerSwitch {
public:
    QtTimerSwitch();

    void setEnabled(TimerId timer, bool on) override;
    bool enabled(TimerId timer) const override;

    QTimer& shuffleTimer() { return shuffle_; }
    QTimer& dealTimer() { return deal_; }

private:
    QTimer deal_;
    QTimer shuffle_;
    bool watchOn_ = false;
};
