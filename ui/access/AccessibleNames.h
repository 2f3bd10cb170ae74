// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The names an assistive tool reads, and what a screen reader is told as the round goes on.
// Every control a player acts on is named and given a role: the tiles by colour and slot, the
// buttons by what they do, the overlays and their close buttons; the move counter, the last win's
// moves and the best score are read-only texts; the preview is one object whose description names
// the target's colours row by row, or "not dealt yet". A slide, the dealt target, the victory and
// the help are announced as they happen (see Announcer).
#pragma once
#include <QString>
#include <array>
#include <optional>

#include "TileColour.h"
#include "access/WindowControls.h"

class Announcer;
class QWidget;
class Round;
struct Settings;

class AccessibleNames {
public:
    // Names what never changes; `round` and `controls` outlive this object, as `form` does.
    AccessibleNames(QWidget& form, const WindowControls& controls, const Round& round);

    // After every handler: the tiles' names follow their slots, the preview's text follows the
    // deal, and a slide, a completed deal and the victory are announced.
    void refresh();
    // The T key: the target, or that it is not dealt yet.
    void announceTarget();
    // The M and S keys: what is heard now.
    void announceSound(const Settings& heard);
    // The C key: whether the marks are shown now.
    void announceMarks(bool shown);

    // "red tile, row 2 column 3"; the hole is "hole, row 3 column 3".
    static QString tileName(int k, int slot);
    // "row 1: red, teal, green; row 2: ...; row 3: ..." once every cell is dealt.
    static QString previewText(const Round& round);
    // What is announced for each event.
    static QString slideMessage(int k, int slot, int moves);
    static QString victoryMessage(int moves, int best);
    static QString soundMessage(const Settings& heard);
    static QString marksMessage(bool shown);

private:
    // Made at the first message while a reader listens, so without one the window is as it was.
    void announce(const QString& message);

    // Refreshed after every tick of the watch too: only what changed costs anything.
    QWidget& form_;
    const WindowControls controls_;
    const Round& round_;
    Announcer* announcer_ = nullptr;                       // a child of the window, made when first needed
    std::array<int, 9> namedSlots_{};                      // the slot each tile's name says; 0 before the first
    std::optional<std::array<Colour, 9>> describedFills_;  // none until first described
    int seenMoves_ = 0;
    bool victorySeen_ = false;
};
