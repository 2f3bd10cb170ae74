// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The names an assistive tool reads, and what a screen reader is told.
#include "access/AccessibleNames.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

#include "access/AccessibleControl.h"
#include "access/Announcer.h"
#include "controls/Control.h"
#include "access/KeyTable.h"
#include "Round.h"
#include "settings/Settings.h"
#include "controls/TextLabel.h"
#include "translations/Translate.h"

namespace {

// By colour number 1..9, each colour with its tile's noun, since the colour agrees with the noun
// in many languages; [0] unused.
constexpr const char* TileNames[] = {"",
                                     // TRANSLATORS: a tile by its colour, as a screen reader names it.
                                     N_("teal tile"), N_("red tile"), N_("green tile"), N_("yellow tile"),
                                     N_("purple tile"), N_("aqua tile"), N_("peach tile"), N_("grey tile"),
                                     // TRANSLATORS: the empty slot, where a tile can slide in.
                                     N_("hole")};
// The target's colours, in a list by rows.
constexpr const char* ColourNames[] = {"",
                                       // TRANSLATORS: a colour of the target pattern, read in a list.
                                       N_("teal"), N_("red"), N_("green"), N_("yellow"), N_("purple"), N_("aqua"),
                                       N_("peach"), N_("grey"), N_("black")};

const char* const NotDealt = N_("not dealt yet");
const char* const Instructions =
    N_("Click a tile next to the empty space to slide it in. Keep sliding until the board matches the "
       "pattern above, in as few moves as possible.");

struct Naming {
    Control* WindowControls::*control;
    QAccessible::Role role;
    const char* name;
    const char* description;
};

// Each button's name says what it does; the hints ("Exit") are the layout's own and stay.
const Naming Fixed[] = {
    {&WindowControls::preview, QAccessible::StaticText, N_("Target pattern"), NotDealt},
    {&WindowControls::close, QAccessible::Button, N_("Close"), N_("Closes the game.")},
    {&WindowControls::minimise, QAccessible::Button, N_("Minimize"), ""},
    {&WindowControls::newGame, QAccessible::Button, N_("New game"), N_("Scrambles the board and deals a new target.")},
    {&WindowControls::help, QAccessible::Button, N_("Help"), N_("Shows the instructions.")},
    {&WindowControls::exit, QAccessible::Button, N_("Exit"), N_("Closes the game.")},
    {&WindowControls::board, QAccessible::Grouping, N_("Board"), ""},
    {&WindowControls::victory, QAccessible::Dialog, N_("Victory"), N_("The board matches the target.")},
    {&WindowControls::victoryClose, QAccessible::Button, N_("Close, new game"), N_("Starts a new game.")},
    {&WindowControls::helpOverlay, QAccessible::Dialog, N_("How to play"), ""},
    {&WindowControls::instructions, QAccessible::StaticText, N_("Instructions"), Instructions},
    {&WindowControls::helpClose, QAccessible::Button, N_("Close help"), N_("Closes the instructions.")},
};

struct Counter {
    TextLabel* WindowControls::*label;
    const char* name;
    const char* description;
};

const Counter Counters[] = {
    {&WindowControls::moves, N_("Moves"), ""},
    {&WindowControls::best, N_("Best score"), N_("The fewest moves of a win so far.")},
    {&WindowControls::winningMoves, N_("Winning moves"), ""},
};

QString text(const char* english)
{
    return QString::fromStdString(translate(english));
}

int colourOf(Colour fill)
{
    for (int c = 1; c <= TileCount; ++c)
        if (TileColour[std::size_t(c)] == fill)
            return c;
    return 0;
}

void name(Control* control, QAccessible::Role role, const char* name, const char* description)
{
    control->setAccessibleRole(role);
    control->setAccessibleName(text(name));
    control->setAccessibleDescription(text(description));
}

}  // namespace

AccessibleNames::AccessibleNames(QWidget& form, const WindowControls& controls, const Round& round)
    : form_(form), controls_(controls), round_(round)
{
    QAccessible::installFactory(&AccessibleControl::create);
    form.setAccessibleDescription(QString::fromStdString(keySentence()));
    for (const Naming& n : Fixed)
        name(controls_.*n.control, n.role, n.name, n.description);
    for (const Counter& c : Counters)
        name(controls_.*c.label, QAccessible::StaticText, c.name, c.description);
    for (Control* tile : controls_.tiles)
        tile->setAccessibleRole(QAccessible::Button);
    // Every press of the help button reads the help, also when it is shown already. The window's
    // own handler was connected first, so the help is shown by now.
    QObject::connect(controls_.help, &Control::clicked, &form_,
                     [this] { announce(text("How to play") + QStringLiteral(". ") + text(Instructions)); });
    refresh();
}

QString AccessibleNames::tileName(int k, int slot)
{
    // TRANSLATORS: %1 is a tile ("red tile") or the hole, %2 and %3 its row and column, 1 to 3.
    return text(N_("%1, row %2 column %3")).arg(text(TileNames[k])).arg((slot - 1) / 3 + 1).arg((slot - 1) % 3 + 1);
}

QString AccessibleNames::previewText(const Round& round)
{
    QStringList rows;
    for (int row = 0; row < 3; ++row) {
        QStringList colours;
        for (int column = 0; column < 3; ++column) {
            const int colour = colourOf(round.previewFill(1 + column + 3 * row));
            if (colour == 0)
                return text(NotDealt);
            colours << text(ColourNames[colour]);
        }
        // TRANSLATORS: %1 is the row's number, %2 its three colours ("red, teal, green").
        rows << text(N_("row %1: %2")).arg(row + 1).arg(colours.join(QStringLiteral(", ")));
    }
    return rows.join(QStringLiteral("; "));
}

QString AccessibleNames::slideMessage(int k, int slot, int moves)
{
    // TRANSLATORS: %1 is the tile that slid and where it stands now, %2 the moves of the round so far.
    return text(N_("%1. Moves: %2")).arg(tileName(k, slot)).arg(moves);
}

QString AccessibleNames::victoryMessage(int moves, int best)
{
    // TRANSLATORS: %1 is the moves of the win, %2 the best score, both in moves.
    return QString::fromStdString(translate("Victory in %1 moves. Best score: %2.",
                                            "Victory in %1 moves. Best score: %2.", static_cast<unsigned long>(moves)))
        .arg(moves)
        .arg(best);
}

void AccessibleNames::refresh()
{
    // Setting a name or a description sends the reader an event, so only what changed is set.
    int slid = 0;
    for (int k = 1; k <= TileCount; ++k) {
        const int slot = slotAt(round_.board().tile(k));
        if (namedSlots_[std::size_t(k - 1)] == slot)
            continue;
        namedSlots_[std::size_t(k - 1)] = slot;
        controls_.tiles[std::size_t(k - 1)]->setAccessibleName(tileName(k, slot));
        if (k != HoleTile)
            slid = k;
    }
    // The shuffle moves tiles too, but only the player's slides count.
    const int moves = round_.state().MoveCount;
    if (moves > seenMoves_ && slid != 0)
        announce(slideMessage(slid, namedSlots_[std::size_t(slid - 1)], moves));
    seenMoves_ = moves;

    std::array<Colour, 9> fills{};
    for (int slot = 1; slot <= TileCount; ++slot)
        fills[std::size_t(slot - 1)] = round_.previewFill(slot);
    if (describedFills_ != fills) {
        const bool first = !describedFills_;
        describedFills_ = fills;
        const QString description = previewText(round_);
        if (controls_.preview->accessibleDescription() != description) {
            controls_.preview->setAccessibleDescription(description);
            if (!first && description != text(NotDealt))
                announceTarget();
        }
    }
    // The counters' texts are read when asked for (AccessibleControl).

    // The overlay says it too, for a reader that reaches it by Tab.
    if (round_.victoryShown() && !victorySeen_) {
        const QString message = victoryMessage(moves, round_.state().BestScore);
        controls_.victory->setAccessibleDescription(message);
        announce(message);
    }
    victorySeen_ = round_.victoryShown();
}

void AccessibleNames::announce(const QString& message)
{
    if (!QAccessible::isActive())
        return;
    if (announcer_ == nullptr)
        announcer_ = new Announcer(&form_);
    announcer_->announce(message);
}

void AccessibleNames::announceTarget()
{
    // TRANSLATORS: %1 is the target, row by row.
    announce(text(N_("Target: %1")).arg(previewText(round_)));
}

void AccessibleNames::announceSound(const Settings& heard)
{
    announce(soundMessage(heard));
}

QString AccessibleNames::soundMessage(const Settings& heard)
{
    // Whole sentences, since "on" and "off" agree with the noun in many languages.
    const char* const Sentences[2][2] = {{N_("Tune off, effects off."), N_("Tune off, effects on.")},
                                         {N_("Tune on, effects off."), N_("Tune on, effects on.")}};
    return text(Sentences[heard.music][heard.effects]);
}

void AccessibleNames::announceMarks(bool shown)
{
    announce(marksMessage(shown));
}

QString AccessibleNames::marksMessage(bool shown)
{
    // TRANSLATORS: said when C shows or hides the colours' marks on the tiles and the preview.
    return text(shown ? N_("Marks on.") : N_("Marks off."));
}
