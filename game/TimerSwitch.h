// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The three timers of a round, as the round sees them: an on/off switch each.
#pragma once

enum class TimerId { Shuffle, Deal, Watch };

// Periods in milliseconds.
inline constexpr int ShuffleInterval = 20;
inline constexpr int DealInterval = 100;
inline constexpr int WatchInterval = 1;

class TimerSwitch {
public:
    virtual ~TimerSwitch() = default;
    // Switching on a timer that is already on changes nothing, not even the phase of its period;
    // switching on one that is off starts a fresh period.
    virtual void setEnabled(TimerId timer, bool on) = 0;
    virtual bool enabled(TimerId timer) const = 0;
};
