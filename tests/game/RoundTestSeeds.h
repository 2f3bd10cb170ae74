// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Clock readings chosen by tests, found by playing the round itself, and the board a shuffle
// leaves, replayed with the round's own generator (RandomSourceTest) and board (BoardTest).
#pragma once
#include <cstdint>

#include "Arrangement.h"
#include "RandomSource.h"
#include "RoundRig.h"
#include "StoredLines.h"

// `from` after `sweeps` of the shuffle's sweeps, each in the direction drawn next from `draws`.
inline Arrangement swept(const Arrangement& from, RandomSource& draws, int sweeps)
{
    Board board;
    placeTiles(board, from);
    for (int tick = 0; tick < sweeps; ++tick)
        board.sweep(static_cast<Slide>(draws.draw(4)));
    return arrangementOf(board);
}

// The board after a whole shuffle, 150 sweeps, from `from` seeded with `ms`.
inline Arrangement shuffledFrom(const Arrangement& from, std::uint32_t ms)
{
    RandomSource draws;
    draws.reseed(ms);
    return swept(from, draws, 150);
}

// A round started from the home board at clock reading `ms`, as dealt: the board, the target and
// the deal's ticks.
struct DealtRound {
    Arrangement board;
    Arrangement target;
    int dealTicks = 0;
};

inline DealtRound dealtRoundAt(std::uint32_t ms)
{
    const StoredLines score({"500"});
    RoundRig rig(score);
    rig.timers.connect(TimerId::Watch, {});
    rig.newGameAt(ms);
    DealtRound r;
    r.dealTicks = rig.runUntilPlaying();
    r.board = arrangementOf(rig.round.board());
    r.target = targetOf(rig.round);
    return r;
}

// The first clock reading from `ms` on whose round, started from the home board, can be won, and
// whose target differs from the shuffled board (so it takes at least one move).
inline std::uint32_t winnableSeed(std::uint32_t ms)
{
    for (;; ++ms) {
        const DealtRound r = dealtRoundAt(ms);
        if (r.board != r.target && reachableByParity(r.board, r.target))
            return ms;
    }
}
