// The round's handlers: new game, moves, shuffle, deal and the victory watch.
#include "Round.h"

#include <algorithm>
#include <stdexcept>

#include "ScoreFile.h"

namespace {
constexpr int ShuffleLength = 150;  // shuffle ticks in one round
constexpr int DealColours = 9;      // a deal draw d stands for colour d + 1
}  // namespace

Round::Round(ClipPlayer& clips, TimerSwitch& timers, const Clock& clock, std::string scoreFilePath)
    : clips_(clips), timers_(timers), clock_(clock), scoreFilePath_(std::move(scoreFilePath))
{
    preview_.fill(BlankColour);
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
    preview_.fill(BlankColour);
    state_.Playing = false;
}

void Round::readBestScore()
{
    scoreLines_ = ScoreFile(scoreFilePath_).load();
    if (scoreLines_.empty())
        throw std::runtime_error("List index out of bounds (0)");
    state_.BestScore = ScoreFile::toInteger(scoreLines_[0]);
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

void Round::dealTick()
{
    for (int cell = 1; cell <= TileCount; ++cell) {
        if (state_.DealSlot != cell)
            continue;
        const int colour = static_cast<int>(random_.draw(DealColours)) + 1;
        // Cell 1 waits only right after a new game freed every colour, so it need not look.
        if (cell != 1 && !state_.ColourFree[colour])
            return;  // a taken colour ends the tick; the same cell waits for the next one
        preview_[cell] = TileColour[colour];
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
            if (preview_[cell] == TileColour[colour])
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
        ScoreFile(scoreFilePath_).save(scoreLines_);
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

const GameState& Round::state() const { return state_; }
const Board& Round::board() const { return board_; }
Colour Round::previewFill(int k) const { return preview_[k]; }
const std::string& Round::movesText() const { return movesText_; }
const std::string& Round::winningMovesText() const { return winningMovesText_; }
const std::string& Round::bestText() const { return bestText_; }
bool Round::victoryShown() const { return victoryShown_; }
bool Round::helpShown() const { return helpShown_; }
const std::vector<std::string>& Round::scoreLines() const { return scoreLines_; }
