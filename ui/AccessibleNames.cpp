// The names an assistive tool reads.
#include "AccessibleNames.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

#include "AccessibleControl.h"
#include "Control.h"
#include "Round.h"
#include "TextLabel.h"

namespace {

// By colour number 1..9; [0] unused.
constexpr const char* ColourNames[] = {"", "teal", "red", "green", "yellow", "purple",
                                       "aqua", "peach", "grey", "black"};

// Same order as counters_ and announced_: index i of each refers to the same label.
constexpr const char* Counters[] = {"Label1", "Label2", "Label3"};

// One fixed naming: the control's object name, with the role, name and description the constructor
// gives it once.
struct Naming {
    const char* control;
    QAccessible::Role role;
    const char* name;
    const char* description;
};

// The hints' texts name the buttons that have one.
const Naming Fixed[] = {
    {"Image11", QAccessible::StaticText, "Target pattern", "not dealt yet"},
    {"Image13", QAccessible::Button, "Exit", "Closes the game."},
    {"Image14", QAccessible::Button, "Minimize", ""},
    {"Image15", QAccessible::Button, "New game", "Scrambles the board and deals a new target."},
    {"Image16", QAccessible::Button, "Help", "Shows the instructions."},
    {"Image18", QAccessible::Button, "Exit", "Closes the game."},
    {"Label1", QAccessible::StaticText, "Moves", ""},
    {"Label3", QAccessible::StaticText, "Best score", "The fewest moves of a win so far."},
    {"Panel10", QAccessible::Grouping, "Board", ""},
    {"Panel11", QAccessible::Dialog, "Victory", "The board matches the target."},
    {"Label2", QAccessible::StaticText, "Winning moves", ""},
    {"Image20", QAccessible::Button, "Exit", "Starts a new game."},
    {"Panel12", QAccessible::Dialog, "How to play", ""},
    {"Image22", QAccessible::StaticText, "Instructions",
     "Click a tile next to the empty space to slide it in. Keep sliding until the board matches "
     "the pattern above, in as few moves as possible."},
    {"Image23", QAccessible::Button, "Exit", "Closes the instructions."},
};

// Set as the window's description, so the keys are read with the window itself.
const char* const Keys =
    "Keys: arrows slide a tile into the hole, F2 or Ctrl+N new game, F1 help, Escape closes "
    "the help or the victory, Tab and Space reach every button, M tune on or off, S effects on "
    "or off, Ctrl+Q exit.";

// Maps a fill back to its colour number by searching TileColour 1..TileCount. It gives 0 when no
// tile colour matches, which previewText takes as a cell not yet dealt.
int colourOf(Colour fill)
{
    for (int c = 1; c <= TileCount; ++c)
        if (TileColour[std::size_t(c)] == fill)
            return c;
    return 0;
}

}  // namespace

AccessibleNames::AccessibleNames(QWidget& form, const Round& round) : round_(round)
{
    // The factory is installed first, so the interfaces built for these controls come from
    // AccessibleControl, which reads the roles set below.
    QAccessible::installFactory(&AccessibleControl::create);
    form.setAccessibleDescription(QLatin1String(Keys));
    for (const Naming& n : Fixed) {
        auto* control = form.findChild<Control*>(QLatin1String(n.control));
        control->setAccessibleRole(n.role);
        control->setAccessibleName(QLatin1String(n.name));
        control->setAccessibleDescription(QLatin1String(n.description));
    }
    // The tiles Panel1..Panel9 become buttons, and refresh() names them, because their names
    // depend on each tile's slot.
    for (int k = 1; k <= TileCount; ++k) {
        auto* tile = form.findChild<Control*>(QStringLiteral("Panel%1").arg(k));
        tile->setAccessibleRole(QAccessible::Button);
        tiles_[std::size_t(k - 1)] = tile;
    }
    preview_ = form.findChild<QWidget*>(QStringLiteral("Image11"));
    for (std::size_t i = 0; i < counters_.size(); ++i)
        counters_[i] = form.findChild<TextLabel*>(QLatin1String(Counters[i]));
    // The first refresh names every tile, since no slot has been named yet, and it describes the
    // preview only if the text differs from the fixed one.
    refresh();
}

QString AccessibleNames::tileName(int k, int slot)
{
    // Slots run 1..9 row by row: slot 6 gives (6 - 1) / 3 + 1 = 2 and (6 - 1) % 3 + 1 = 3, so row
    // 2 column 3.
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
            // The cell number is 1 + column + 3 * row, so row 1 column 0 is cell 4; a single
            // undealt cell makes the whole text "not dealt yet".
            const int colour = colourOf(round.previewFill(1 + column + 3 * row));
            if (colour == 0)
                return QStringLiteral("not dealt yet");
            colours << QLatin1String(ColourNames[colour]);
        }
        rows << QStringLiteral("row %1: ").arg(row + 1) + colours.join(QStringLiteral(", "));
    }
    return rows.join(QStringLiteral("; "));
}

void AccessibleNames::refresh()
{
    // Setting a name or a description announces it, so only what changed is set.
    for (int k = 1; k <= TileCount; ++k) {
        // A tile is renamed only when its slot differs from the one its name already says.
        const int slot = slotAt(round_.board().tile(k));
        if (namedSlots_[std::size_t(k - 1)] == slot)
            continue;
        namedSlots_[std::size_t(k - 1)] = slot;
        tiles_[std::size_t(k - 1)]->setAccessibleName(tileName(k, slot));
    }
    std::array<Colour, 9> fills{};
    for (int slot = 1; slot <= TileCount; ++slot)
        fills[std::size_t(slot - 1)] = round_.previewFill(slot);
    // The fills are compared before the text is built, and the text again before it is set, so a
    // change that reads the same, such as one undealt preview following another, announces
    // nothing.
    if (describedFills_ != fills) {
        describedFills_ = fills;
        const QString text = previewText(round_);
        if (preview_->accessibleDescription() != text)
            preview_->setAccessibleDescription(text);
    }
    for (std::size_t i = 0; i < counters_.size(); ++i) {
        TextLabel* label = counters_[i];
        // announced_ starts as empty strings, so the first refresh records each caption that is
        // not empty. It is updated even when no tool is active, so a tool that starts later is not
        // told of older changes.
        if (label->caption() == announced_[i])
            continue;
        announced_[i] = label->caption();
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(label, label->caption().toInt());
            QAccessible::updateAccessibility(&event);
        }
    }
}
