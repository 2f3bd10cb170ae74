// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A round wired to a fake clock, a recording clip player and simulated timers, as the window
// wires the real ones.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Arrangement.h"

#include "FakeClock.h"
#include "RecordingClipPlayer.h"
#include "Round.h"
#include "ScoreFile.h"
#include "SimulatedTimers.h"

class RoundRig {
public:
    // The round reads and saves the score file at `scoreFilePath`.
    explicit RoundRig(const std::string& scoreFilePath);
    // The round keeps its best score in `score`.
    explicit RoundRig(const ScoreStorage& score);
    RoundRig(const RoundRig&) = delete;
    RoundRig& operator=(const RoundRig&) = delete;

    // A new game with the clock reading `ms`, the seed of the round's generator.
    void newGameAt(std::uint32_t ms);
    // Runs the timers tick by tick until the deal has opened play, and the other ticks due at that
    // moment; returns the deal's ticks. Throws if that takes longer than a deal possibly can with
    // this generator.
    int runUntilPlaying();
    // Clicks each tile in turn, letting the watch tick after each.
    void click(const std::vector<int>& tiles);

    bool timerOn(TimerId timer) const { return timers.enabled(timer); }

    // Everything of the round but the score lines, to show that a handler changed nothing.
    struct Snapshot {
        bool Playing, MovedThisClick;
        std::int32_t ShuffleTicks, MoveCount, BestScore;
        std::optional<Slide> ShuffleDirection;
        std::optional<int> DealSlot;
        std::array<bool, 10> ColourFree, SlotMatched;
        Arrangement tiles;
        std::array<Colour, 10> preview;
        std::array<bool, 3> timersOn;
        std::string moves, winningMoves, best;
        bool victory, help;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
        friend void PrintTo(const Snapshot& s, std::ostream* out);
    };
    Snapshot snapshot() const;

    // Plays the dealt round to its victory by a shortest solution, stopping before the watch tick
    // that follows the last click. Returns the number of clicks, or -1 if the target cannot be
    // reached from the board.
    int solveWithoutTheLastWatchTick();

private:
    void connectTimers();

    std::optional<ScoreFile> file_;

public:
    FakeClock clock;
    RecordingClipPlayer clips;
    SimulatedTimers timers;
    Round round;
};
