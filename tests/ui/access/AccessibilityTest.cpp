// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// What an assistive tool sees, through Qt's accessibility interfaces: names, roles, read-only
// counters, the preview's text after a deal, and presses that act as clicks.
#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <functional>
#include <QTest>
#include <gtest/gtest.h>

#include "access/AccessibleNames.h"
#include "Round.h"
#include "ScratchFolder.h"
#include "window/GameWindow.h"
#include "WindowRound.h"

namespace {

// One accessible node as the tests compare it: only role and name, so whole child lists are
// checked by vector equality.
struct Seen {
    QAccessible::Role role;
    QString name;
    bool operator==(const Seen&) const = default;
};

// Lets gtest print a Seen in failure messages, as the role's number followed by the name.
void PrintTo(const Seen& s, std::ostream* out)
{
    *out << int(s.role) << " " << s.name.toStdString();
}

// Lists direct children in index order, and checks on the way that each child reports this parent
// and that indexOfChild maps it back to the same index, so the tree agrees in both directions.
std::vector<Seen> childrenOf(QAccessibleInterface* parent)
{
    std::vector<Seen> seen;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        EXPECT_EQ(child->parent(), parent);
        EXPECT_EQ(parent->indexOfChild(child), i);
        seen.push_back({child->role(), child->text(QAccessible::Name)});
    }
    return seen;
}

// Returns the first direct child whose Name matches, or nullptr; the search does not descend, so
// nested controls are reached by chaining calls.
QAccessibleInterface* childNamed(QAccessibleInterface* parent, const QString& name)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(QAccessible::Name) == name)
            return parent->child(i);
    return nullptr;
}

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
        // The window's interface is the root from which every test walks the tree.
        window_ = QAccessible::queryAccessibleInterface(&form_);
        ASSERT_NE(window_, nullptr);
    }

    // Declared before form_, so the scratch folder is made before the window is built and removed
    // only after the window is gone.
    ScratchFolder folder_{ScratchFolder::Working{}};
    GameWindow form_;
    QAccessibleInterface* window_ = nullptr;
};

using R = QAccessible::Role;

TEST_F(AccessibilityTest, EveryControlAPlayerActsOnHasANameAndARole)
{
    EXPECT_EQ(window_->role(), R::Window);
    EXPECT_EQ(window_->text(QAccessible::Name), QStringLiteral("Tavlo"));
    // The window's description must mention the F2 key.
    EXPECT_TRUE(window_->text(QAccessible::Description).contains(QStringLiteral("F2")));
    // The window's direct children, in the order the tree reports them.
    const std::vector<Seen> top = {
        {R::StaticText, QStringLiteral("Target pattern")},
        {R::Button, QStringLiteral("Close")},
        {R::Button, QStringLiteral("Minimize")},
        {R::Button, QStringLiteral("New game")},
        {R::Button, QStringLiteral("Help")},
        {R::Button, QStringLiteral("Exit")},
        {R::StaticText, QStringLiteral("Moves")},
        {R::StaticText, QStringLiteral("Best score")},
        {R::Grouping, QStringLiteral("Board")},
        {R::Dialog, QStringLiteral("Victory")},
        {R::Dialog, QStringLiteral("How to play")},
    };
    EXPECT_EQ(childrenOf(window_), top);

    // Each tile is named by its colour and the slot where it stands now: the round's shuffle runs
    // while the window is shown, so a tile may have left its starting slot already.
    std::vector<Seen> tiles;
    // Indexed by tile number minus one; tile 9 is the hole, so its name gets no " tile" suffix.
    const char* colours[] = {"teal", "red", "green", "yellow", "purple", "aqua", "peach", "grey", "hole"};
    for (int k = 1; k <= 9; ++k) {
        // Slots run 1 to 9 by rows, e.g. slot 6 gives row (6-1)/3+1 = 2 and column (6-1)%3+1 = 3.
        const int slot = slotAt(form_.round().board().tile(k));
        tiles.push_back({R::Button, QStringLiteral("%1%2, row %3 column %4")
                                        .arg(QLatin1String(colours[k - 1]), QLatin1String(k < 9 ? " tile" : ""))
                                        .arg((slot - 1) / 3 + 1)
                                        .arg((slot - 1) % 3 + 1)});
    }
    EXPECT_EQ(childrenOf(childNamed(window_, QStringLiteral("Board"))), tiles);
    EXPECT_EQ(childrenOf(childNamed(window_, QStringLiteral("Victory"))),
              (std::vector<Seen>{{R::StaticText, QStringLiteral("Winning moves")},
                                 {R::Button, QStringLiteral("Close, new game")}}));
    EXPECT_EQ(childrenOf(childNamed(window_, QStringLiteral("How to play"))),
              (std::vector<Seen>{{R::StaticText, QStringLiteral("Instructions")},
                                 {R::Button, QStringLiteral("Close help")}}));
    // Only the window's direct children are checked here: each button must take the focus and
    // offer the press action.
    for (int i = 0; i < window_->childCount(); ++i) {
        QAccessibleInterface* child = window_->child(i);
        if (child->role() != R::Button)
            continue;
        EXPECT_TRUE(child->state().focusable) << child->text(QAccessible::Name).toStdString();
        ASSERT_NE(child->actionInterface(), nullptr);
        EXPECT_TRUE(child->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // Every name is the control's own, so a reader never offers two alike.
    QStringList names;
    // Held in a std::function so the lambda can call itself, gathering names at every depth of the
    // tree.
    const std::function<void(QAccessibleInterface*)> collect = [&](QAccessibleInterface* parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            names << parent->child(i)->text(QAccessible::Name);
            collect(parent->child(i));
        }
    };
    collect(window_);
    // Any repeated name makes the set smaller than the list, and the joined names show which.
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size())
        << names.join(QStringLiteral(" | ")).toStdString();
    QAccessibleInterface* victoryClose =
        childNamed(childNamed(window_, QStringLiteral("Victory")), QStringLiteral("Close, new game"));
    EXPECT_EQ(victoryClose->text(QAccessible::Description), QStringLiteral("Starts a new game."));
}

// The caption as a tool reads it, through the text interface.
QString captionOf(QAccessibleInterface* counter)
{
    // With no text interface a marker string is returned, so the comparison fails with a readable
    // value instead of dereferencing null.
    QAccessibleTextInterface* text = counter->textInterface();
    return text == nullptr ? QStringLiteral("(no text)") : text->text(0, text->characterCount());
}

TEST_F(AccessibilityTest, CountersAreReadOnlyTextsAndThePreviewNamesTheDealtTarget)
{
    QAccessibleInterface* moves = childNamed(window_, QStringLiteral("Moves"));
    QAccessibleInterface* preview = childNamed(window_, QStringLiteral("Target pattern"));
    ASSERT_NE(moves, nullptr);
    ASSERT_NE(preview, nullptr);
    // Before the deal no move has been made.
    EXPECT_EQ(captionOf(moves), QStringLiteral("0"));
    EXPECT_EQ(preview->text(QAccessible::Description), QStringLiteral("not dealt yet"));
    QApplication::processEvents();  // the first watch shows the best score
    QAccessibleInterface* best = childNamed(window_, QStringLiteral("Best score"));
    EXPECT_EQ(captionOf(best), QStringLiteral("60"));
    // Nothing a tool could change: no value to set (a value would bring Increase and Decrease
    // with it), no action, read-only.
    for (QAccessibleInterface* counter :
         {moves, best, childNamed(childNamed(window_, QStringLiteral("Victory")), QStringLiteral("Winning moves"))}) {
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->valueInterface(), nullptr);
        EXPECT_TRUE(counter->actionInterface() == nullptr || counter->actionInterface()->actionNames().isEmpty());
        EXPECT_TRUE(counter->state().readOnly);
    }

    dealRound(form_);
    // Indexed by colour number; index 0 is never used since c starts at 1, and colour 9 reads
    // "black" here, not "hole" as in the tile names.
    const char* colours[] = {"", "teal", "red", "green", "yellow", "purple", "aqua", "peach", "grey", "black"};
    QStringList rows;
    // Builds the expected description, e.g. "row 1: teal, red, green; row 2: ..."; the preview
    // slot is 1 + column + 3*row, so row 1 column 2 (both from zero) is slot 6.
    for (int row = 0; row < 3; ++row) {
        QStringList cells;
        for (int column = 0; column < 3; ++column)
            for (int c = 1; c <= 9; ++c)
                if (TileColour[std::size_t(c)] == form_.round().previewFill(1 + column + 3 * row))
                    cells << QLatin1String(colours[c]);
        rows << QStringLiteral("row %1: %2").arg(row + 1).arg(cells.join(QStringLiteral(", ")));
    }
    EXPECT_EQ(preview->text(QAccessible::Description), rows.join(QStringLiteral("; ")));

    // A press on a tile beside the hole is its click: the tile slides, the names follow the
    // slots, the counter's value follows the watch.
    QAccessibleInterface* board = childNamed(window_, QStringLiteral("Board"));
    const TilePosition hole = form_.round().board().hole();
    int pressed = 0;
    // Picks the first of tiles 1 to 8 whose Left and Top differ from the hole's by 88 in total,
    // the offset this test takes as one neighbouring slot; the hole itself is never chosen.
    for (int k = 1; k <= 8 && pressed == 0; ++k) {
        const TilePosition p = form_.round().board().tile(k);
        if (std::abs(p.Left - hole.Left) + std::abs(p.Top - hole.Top) == 88)
            pressed = k;
    }
    ASSERT_NE(pressed, 0);
    // Board children are in tile order, so tile k is child k-1, matching the list checked above.
    board->child(pressed - 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Lets the window's pending events run so the board, the names and the counter reflect the
    // press.
    QApplication::processEvents();
    EXPECT_EQ(form_.round().board().tile(pressed), hole);
    // Finds the slot number of the former hole, where the pressed tile now stands.
    int slot = 0;
    for (int s = 1; s <= 9; ++s)
        if (TilePosition{slotLeft(s), slotTop(s)} == hole)
            slot = s;
    // The tile's name must now give its new slot.
    EXPECT_EQ(board->child(pressed - 1)->text(QAccessible::Name), AccessibleNames::tileName(pressed, slot));
    EXPECT_EQ(captionOf(moves), QStringLiteral("1"));

    // Under the help a press moves nothing, as a click could not reach the tile.
    QAccessibleInterface* help = childNamed(window_, QStringLiteral("Help"));
    help->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    ASSERT_TRUE(form_.round().helpShown());
    // No events are processed after this press, and the count must stay at the single move made
    // above.
    board->child(pressed - 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form_.round().state().MoveCount, 1);
}

}  // namespace
