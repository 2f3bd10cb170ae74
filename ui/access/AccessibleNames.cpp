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
#include "settings/SoundSettings.h"
#include "controls/TextLabel.h"

namespace {

// By colour number 1..9; [0] unused.
constexpr const char* ColourNames[] = {"",       "teal", "red",   "green", "yellow",
                                       "purple", "aqua", "peach", "grey",  "black"};

const char* const NotDealt = "not dealt yet";
const char* const Instructions =
    "Click a tile next to the empty space to slide it in. Keep sliding until the board matches the "
    "pattern above, in as few moves as possible.";

struct Naming {
    Control* WindowControls::*control;
    QAccessible::Role role;
    const char* name;
    const char* description;
};

// Each button's name says what it does; the hints ("Exit") are the layout's own and stay.
const Naming Fixed[] = {
    {&WindowControls::preview, QAccessible::StaticText, "Target pattern", NotDealt},
    {&WindowControls::close, QAccessible::Button, "Close", "Closes the game."},
    {&WindowControls::minimise, QAccessible::Button, "Minimize", ""},
    {&WindowControls::newGame, QAccessible::Button, "New game", "Scrambles the board and deals a new target."},
    {&WindowControls::help, QAccessible::Button, "Help", "Shows the instructions."},
    {&WindowControls::exit, QAccessible::Button, "Exit", "Closes the game."},
    {&WindowControls::board, QAccessible::Grouping, "Board", ""},
    {&WindowControls::victory, QAccessible::Dialog, "Victory", "The board matches the target."},
    {&WindowControls::victoryClose, QAccessible::Button, "Close, new game", "Starts a new game."},
    {&WindowControls::helpOverlay, QAccessible::Dialog, "How to play", ""},
    {&WindowControls::instructions, QAccessible::StaticText, "Instructions", Instructions},
    {&WindowControls::helpClose, QAccessible::Button, "Close help", "Closes the instructions."},
};

struct Counter {
    TextLabel* WindowControls::*label;
    const char* name;
    const char* description;
};

const Counter Counters[] = {
    {&WindowControls::moves, "Moves", ""},
    {&WindowControls::best, "Best score", "The fewest moves of a win so far."},
    {&WindowControls::winningMoves, "Winning moves", ""},
};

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
    control->setAccessibleName(QLatin1String(name));
    control->setAccessibleDescription(QLatin1String(description));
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
                     [this] { announce(QStringLiteral("How to play. ") + QLatin1String(Instructions)); });
    refresh();
}

QString AccessibleNames::tileName(int k, int slot)
{
    const QString where = QStringLiteral("row %1 column %2").arg((slot - 1) / 3 + 1).arg((slot - 1) % 3 + 1);
    if (k == HoleTile)
        return QStringLiteral("hole, ") + where;
    return QLatin1String(ColourNames[k]) + QStringLiteral(" tile, ") + where;
}

QString AccessibleNames::previewText(const Round& round)
{
    QStringList rows;
    for (int row = 0; row < 3; ++row) {
        QStringList colours;
        for (int column = 0; column < 3; ++column) {
            const int colour = colourOf(round.previewFill(1 + column + 3 * row));
            if (colour == 0)
                return QLatin1String(NotDealt);
            colours << QLatin1String(ColourNames[colour]);
        }
        rows << QStringLiteral("row %1: ").arg(row + 1) + colours.join(QStringLiteral(", "));
    }
    return rows.join(QStringLiteral("; "));
}

QString AccessibleNames::slideMessage(int k, int slot, int moves)
{
    return tileName(k, slot) + QStringLiteral(". Moves: %1").arg(moves);
}

QString AccessibleNames::victoryMessage(int moves, int best)
{
    return QStringLiteral("Victory in %1 moves. Best score: %2.").arg(moves).arg(best);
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
        const QString text = previewText(round_);
        if (controls_.preview->accessibleDescription() != text) {
            controls_.preview->setAccessibleDescription(text);
            if (!first && text != QLatin1String(NotDealt))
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
    announce(QStringLiteral("Target: ") + previewText(round_));
}

void AccessibleNames::announceSound(const SoundSettings& heard)
{
    announce(QStringLiteral("Tune %1, effects %2.")
                 .arg(QLatin1String(heard.music ? "on" : "off"), QLatin1String(heard.effects ? "on" : "off")));
}
