// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The round's handlers: new game, moves, shuffle, deal and the victory watch.
#include "Round.h"

#include <algorithm>
#include <stdexcept>

#include "ScoreFile.h"

namespace {
constexpr int ShuffleLength = 150;  // shuffle ticks in one round
constexpr int DealColours = 9;      // a deal draw d stands for colour d + 1
}  // namespace

Round::Round(ClipPlayer& clips, TimerSwitch& timers, const Clock& clock, const ScoreStorage& score)
    : clips_(clips), timers_(timers), clock_(clock), score_(score)
{
}

void Round::newGame()
{
    clips_.PlayClip(ClipClick, false);
    helpShown_ = false;
    // A failure here ends the routine: none of the steps below take effect, so a round in
    // progress goes on untouched.
    readBestScore();
    victoryShown_ = false;
    state_.MoveCount = 0;
    timers_.setEnabled(TimerId::Watch, true);
    state_.SlotMatched.fill(false);
    state_.MovedThisClick = false;
    random_.reseed(clock_.millisecondsSinceMidnightUtc());
    state_.ShuffleDirection.reset();
    timers_.setEnabled(TimerId::Shuffle, true);
    state_.ShuffleTicks = 0;
    state_.DealSlot.reset();
    std::fill(state_.ColourFree.begin() + 1, state_.ColourFree.end(), true);
    target_.fill(0);
    state_.Playing = false;
}

std::int32_t Round::bestScoreIn(const ScoreStorage::Contents& contents)
{
    if (!contents.whole)
        throw std::runtime_error("Unable to insert a line");
    // The game's own message for a file without lines: keep it word for word.
    if (contents.lines.empty())
        throw std::runtime_error("List index out of bounds (0)");
    return ScoreFile::toInteger(contents.lines[0]);
}

void Round::readBestScore()
{
    const ScoreStorage::Contents contents = score_.read();
    scoreLines_ = contents.lines;  // shown even when no round can start from them
    state_.BestScore = bestScoreIn(contents);
}

void Round::clickTile(int k)
{
    if (k < 1 || k >= HoleTile || !state_.Playing)
        return;
    state_.MovedThisClick = false;
    // The order matters only for MovedThisClick: a slide makes the opposite test true, and the
    // flag keeps that test from sliding the tile straight back.
    for (Slide slide : {Slide::Right, Slide::Left, Slide::Down, Slide::Up}) {
        if (!state_.MovedThisClick && board_.slide(k, slide)) {
            ++state_.MoveCount;
            state_.MovedThisClick = true;
            clips_.PlayClip(ClipClick2, false);
        }
    }
}

void Round::shuffleTick()
{
    state_.ShuffleDirection = static_cast<Slide>(random_.draw(4));
    ++state_.ShuffleTicks;
    board_.sweep(*state_.ShuffleDirection);
    state_.ShuffleDirection.reset();
    if (state_.ShuffleTicks >= ShuffleLength) {
        timers_.setEnabled(TimerId::Shuffle, false);
        timers_.setEnabled(TimerId::Deal, true);
        state_.DealSlot = 1;
        state_.ShuffleTicks = 0;
    }
}

// One tick may deal several cells: a dealt cell moves DealSlot on to the next cell, which the same
// loop then reaches. That is the game's own pace of dealing and must stay.
void Round::dealTick()
{
    for (int cell = 1; cell <= TileCount; ++cell) {
        if (state_.DealSlot != cell)
            continue;
        // A draw in [0, 18) halved is exactly the draw in [0, 9); the half it fell in is a fair
        // coin for the one choice below that needs one.
        const std::uint32_t draw = random_.draw(2 * DealColours);
        const int colour = static_cast<int>(draw / 2) + 1;
        // Cell 1 waits only right after a new game freed every colour, so it need not look. A
        // colour that would spoil the target counts as taken.
        if ((cell != 1 && !state_.ColourFree[colour]) || !keepsTargetWinnable(cell, colour, draw % 2 != 0))
            return;  // a taken colour ends the tick; the same cell waits for the next one
        target_[cell] = colour;
        state_.ColourFree[colour] = false;
        if (cell < TileCount) {
            state_.DealSlot = cell + 1;
        } else {
            state_.DealSlot.reset();
            state_.Playing = true;
            timers_.setEnabled(TimerId::Deal, false);
        }
    }
}

// The deal must end with a target the board can reach, and every such target must be equally
// likely (Board::canReach says which are reachable). Cells 1 to 6 need no check: while two colours
// other than black are left, swapping them flips the parity, so whatever a cell takes, half of its
// completions remain winnable. With three colours left (cell 7):
// - black already dealt: each choice leaves two colours of which exactly one order wins, and cell
//   8 refuses the other;
// - black among the three: black here leaves one winning order of the other two; the colour x
//   whose completions win leaves both orders of black and the last colour winning (swapping
//   black between cells 8 and 9 flips both parities); the third colour leaves none. So cell 7
//   refuses the third colour, takes x at every hit and black at half of its hits: black with
//   chance 1/2 / (1 + 1/2) = 1/3, x with 2/3, then either order at cell 8, each target 1/3.
// Every winnable target thus has the same chance, and a deal that never meets a refusal draws and
// deals as it always did.
bool Round::keepsTargetWinnable(int cell, int colour, bool upperHalf) const
{
    const int left = static_cast<int>(std::count(state_.ColourFree.begin() + 1, state_.ColourFree.end(), true));
    if (left > 3 || (left == 3 && !state_.ColourFree[HoleTile]) || left == 1)
        return true;
    Arrangement target = target_;
    target[cell] = colour;
    std::vector<int> rest;
    for (int c = 1; c <= TileCount; ++c)
        if (state_.ColourFree[c] && c != colour)
            rest.push_back(c);
    int winning = 0;
    do {
        std::copy(rest.begin(), rest.end(), target.begin() + cell + 1);
        winning += board_.canReach(target) ? 1 : 0;
    } while (std::next_permutation(rest.begin(), rest.end()));
    if (left == 2)
        return winning == 1;
    return winning == 2 || (winning == 1 && upperHalf);
}

void Round::watchTick()
{
    movesText_ = std::to_string(state_.MoveCount);
    bestText_ = std::to_string(state_.BestScore);
    compareBoardWithTarget();
    if (std::all_of(state_.SlotMatched.begin() + 1, state_.SlotMatched.end(), [](bool m) { return m; }))
        finishVictory();
}

void Round::compareBoardWithTarget()
{
    for (int colour = 1; colour <= TileCount; ++colour) {
        for (int cell = 1; cell <= TileCount; ++cell) {
            // A white cell equals no tile's colour, so its flag keeps the value it had.
            if (target_[cell] == colour)
                state_.SlotMatched[cell] = board_.tile(colour) == TilePosition{slotLeft(cell), slotTop(cell)};
        }
    }
}

void Round::finishVictory()
{
    victoryShown_ = true;
    winningMovesText_ = std::to_string(state_.MoveCount);
    if (state_.MoveCount < state_.BestScore) {
        state_.BestScore = state_.MoveCount;
        const std::string best = std::to_string(state_.BestScore);
        if (scoreLines_.empty())
            scoreLines_.push_back(best);
        else
            scoreLines_[0] = best;
        // A failed save leaves the watch on: its next tick finds the victory again, with the
        // count now equal to the best, and finishes it without saving.
        ScoreStorage::Saved saved = score_.saveBest(scoreLines_);
        scoreLines_ = std::move(saved.lines);
        if (!saved.written) {
            // Another copy of the game, or a hand, put an equal or better record there meanwhile.
            state_.BestScore = ScoreFile::toInteger(scoreLines_[0]);
            bestText_ = std::to_string(state_.BestScore);
        }
    }
    clips_.PlayClip(ClipWin, false);
    timers_.setEnabled(TimerId::Watch, false);
}

void Round::showHelp()
{
    helpShown_ = true;
    clips_.PlayClip(ClipClick, false);
}

void Round::closeHelp()
{
    clips_.PlayClip(ClipClick, false);
    helpShown_ = false;
}

const GameState& Round::state() const
{
    return state_;
}
const Board& Round::board() const
{
    return board_;
}
Colour Round::previewFill(int k) const
{
    return target_[k] == 0 ? BlankColour : TileColour[target_[k]];
}
const std::string& Round::movesText() const
{
    return movesText_;
}
const std::string& Round::winningMovesText() const
{
    return winningMovesText_;
}
const std::string& Round::bestText() const
{
    return bestText_;
}
bool Round::victoryShown() const
{
    return victoryShown_;
}
bool Round::helpShown() const
{
    return helpShown_;
}
const std::vector<std::string>& Round::scoreLines() const
{
    return scoreLines_;
}
