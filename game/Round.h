// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// One round of Tavlo and everything the window shows of it. The window forwards every click and
// timer tick to the handlers here, then draws what the accessors say. Failures (the score file)
// leave a handler as exceptions derived from std::exception, carrying the exact message. The best
// score is kept in the storage it is handed, as its clock, clips and timers are.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Board.h"
#include "ClipPlayer.h"
#include "Clock.h"
#include "GameState.h"
#include "RandomSource.h"
#include "ScoreStorage.h"
#include "TileColour.h"
#include "TimerSwitch.h"

class Round {
public:
    Round(ClipPlayer& clips, TimerSwitch& timers, const Clock& clock, const ScoreStorage& score);

    // Handlers of the window's events.
    void newGame();
    void clickTile(int k);  // a click on coloured tile k (1..8)
    void shuffleTick();
    void dealTick();
    void watchTick();
    void showHelp();
    void closeHelp();

    // What the window shows.
    const GameState& state() const;
    const Board& board() const;
    Colour previewFill(int k) const;  // preview cell k (1..9); BlankColour until dealt
    const std::string& movesText() const;
    const std::string& winningMovesText() const;  // on the victory overlay
    const std::string& bestText() const;
    bool victoryShown() const;
    bool helpShown() const;
    const std::vector<std::string>& scoreLines() const;  // the score file's lines, as last read

    // The best score a new game reads from the score file's contents; throws the new game's own
    // message when no round can start from them (cut at the size limit, no line, or a first line
    // that is no integer). The launcher asks the game this through --check-score-file.
    static std::int32_t bestScoreIn(const ScoreStorage::Contents& contents);

private:
    void readBestScore();
    bool keepsTargetWinnable(int cell, int colour, bool upperHalf) const;
    void compareBoardWithTarget();
    void finishVictory();

    ClipPlayer& clips_;
    TimerSwitch& timers_;
    const Clock& clock_;
    const ScoreStorage& score_;
    RandomSource random_;
    GameState state_;
    Board board_;
    Arrangement target_{};  // the colour dealt into each preview cell; 0 while it is white
    std::string movesText_ = "0";
    std::string winningMovesText_ = "0";
    std::string bestText_ = "0";
    bool victoryShown_ = false;
    bool helpShown_ = false;
    std::vector<std::string> scoreLines_;
};
