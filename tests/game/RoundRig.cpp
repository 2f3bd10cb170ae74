// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Wiring of the test round.
#include "RoundRig.h"

#include <stdexcept>

#include "BoardSolver.h"

// The members are built in the order the class declares them, so file_ holds the opened score file
// and clock, clips and timers exist before round is built with references to them; round's fourth
// argument must come after file_ is emplaced.
RoundRig::RoundRig(const std::string& scoreFilePath) : file_(scoreFilePath), round(clips, timers, clock, *file_)
{
    connectTimers();
}

// file_ stays empty here, so the round keeps its best score in `score` alone and no file is read
// or written.
RoundRig::RoundRig(const ScoreStorage& score) : round(clips, timers, clock, score)
{
    connectTimers();
}

// Each simulated timer calls the round's handler for that timer, just as a window would when the
// real timer fires.
void RoundRig::connectTimers()
{
    timers.connect(TimerId::Shuffle, [this] { round.shuffleTick(); });
    timers.connect(TimerId::Deal, [this] { round.dealTick(); });
    timers.connect(TimerId::Watch, [this] { round.watchTick(); });
}

// The clock is set before newGame so that newGame reads `ms` as the seed of the round's generator.
void RoundRig::newGameAt(std::uint32_t ms)
{
    clock.set(ms);
    round.newGame();
}

// The deal's ticks are counted from here on, so deal ticks from any earlier game are left out of
// the result.
int RoundRig::runUntilPlaying()
{
    // 3 s of shuffle, then a deal tick every 100 ms; a minute is far beyond any deal seen.
    const std::int64_t dealTicks = timers.ticks(TimerId::Deal);
    // The limit is 60000 ms of simulated time past the present reading, not of wall time.
    const std::int64_t giveUp = timers.now() + 60000;
    // The loop throws if simulated time passes the limit, or if step reports that no timer could
    // tick.
    while (!round.state().Playing)
        if (timers.now() > giveUp || !timers.step())
            throw std::runtime_error("the deal never opened play");
    // The other ticks due at the same moment, as the timers deliver them.
    timers.advanceBy(0);
    // For example, a deal-tick count of 40 on entry and 73 here gives 33.
    return static_cast<int>(timers.ticks(TimerId::Deal) - dealTicks);
}

// Each click is followed by 1 ms of simulated time, enough for the watch tick that a click arms.
void RoundRig::click(const std::vector<int>& tiles)
{
    for (int tile : tiles) {
        round.clickTile(tile);
        timers.advanceBy(1);
    }
}

// The snapshot leaves out the score lines, so equal snapshots before and after a handler show that
// the handler changed nothing else.
RoundRig::Snapshot RoundRig::snapshot() const
{
    const GameState& g = round.state();
    Snapshot s{g.Playing,
               g.MovedThisClick,
               g.ShuffleTicks,
               g.MoveCount,
               g.BestScore,
               g.ShuffleDirection,
               g.DealSlot,
               g.ColourFree,
               g.SlotMatched,
               arrangementOf(round.board()),
               {},
               {timerOn(TimerId::Shuffle), timerOn(TimerId::Deal), timerOn(TimerId::Watch)},
               round.movesText(),
               round.winningMovesText(),
               round.bestText(),
               round.victoryShown(),
               round.helpShown()};
    // Slot 0 is unused, so it is set to 0 and the ten-entry array still compares equal between
    // snapshots.
    for (int k = 0; k <= 9; ++k)
        s.preview[k] = k == 0 ? 0 : round.previewFill(k);
    return s;
}

// Returns -1 when the solver finds no way to the target, and 0 when the board already matches it.
// Otherwise, with clicks 4, 2, 7, tiles 4 and 2 go through click, each followed by a watch tick.
// Tile 7 is clicked directly, with no tick after it, and the result is 3.
int RoundRig::solveWithoutTheLastWatchTick()
{
    const auto clicks = BoardSolver::clicks(arrangementOf(round.board()), targetOf(round));
    if (!clicks)
        return -1;
    if (clicks->empty())
        return 0;
    click(std::vector<int>(clicks->begin(), clicks->end() - 1));
    round.clickTile(clicks->back());
    return static_cast<int>(clicks->size());
}

// Googletest calls this to print a Snapshot in a failed comparison. Optional fields print as their
// integer value or as "none".
void PrintTo(const RoundRig::Snapshot& s, std::ostream* out)
{
    const auto none = [](const auto& v) { return v ? std::to_string(static_cast<int>(*v)) : std::string("none"); };
    *out << "{Playing " << s.Playing << ", MovedThisClick " << s.MovedThisClick << ", ShuffleTicks " << s.ShuffleTicks
         << ", MoveCount " << s.MoveCount << ", BestScore " << s.BestScore << ", ShuffleDirection "
         << none(s.ShuffleDirection) << ", DealSlot " << none(s.DealSlot) << ", ColourFree ";
    // Slot 0 is unused, so the three slot arrays print slots 1 to 9 only.
    for (int k = 1; k <= 9; ++k)
        *out << s.ColourFree[k];
    *out << ", SlotMatched ";
    for (int k = 1; k <= 9; ++k)
        *out << s.SlotMatched[k];
    *out << ", tiles ";
    for (int k = 1; k <= 9; ++k)
        *out << s.tiles[k];
    *out << ", preview " << std::hex;
    for (int k = 1; k <= 9; ++k)
        *out << s.preview[k] << ' ';
    *out << std::dec << ", timers " << s.timersOn[0] << s.timersOn[1] << s.timersOn[2] << ", labels \"" << s.moves
         << "\" \"" << s.winningMoves << "\" \"" << s.best << "\", victory " << s.victory << ", help " << s.help << "}";
}
