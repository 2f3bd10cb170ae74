// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Playing by keyboard: every key presses what its click would, only where a click could reach,
// Tab walks the controls in reading order, and a whole round is won without the mouse.
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>

#include "Arrangement.h"
#include "BoardSolver.h"
#include "Round.h"
#include "ScratchFolder.h"
#include "window/GameWindow.h"
#include "access/WindowControls.h"
#include "WindowRound.h"

namespace {

using Role = Control* WindowControls::*;

// The keys that carry `from` to `to`, fewest first, or none when `to` cannot be reached.
std::optional<std::vector<Qt::Key>> solve(const Arrangement& from, const Arrangement& to)
{
    const auto arrows = BoardSolver::solve(from, to);
    if (!arrows)
        return std::nullopt;
    std::vector<Qt::Key> keys;
    for (BoardSolver::Arrow arrow : *arrows)
        keys.push_back(arrow == BoardSolver::Arrow::Up     ? Qt::Key_Up
                       : arrow == BoardSolver::Arrow::Down ? Qt::Key_Down
                       : arrow == BoardSolver::Arrow::Left ? Qt::Key_Left
                                                           : Qt::Key_Right);
    return keys;
}

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_ = std::make_unique<GameWindow>();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    GameWindow& form() { return *form_; }
    const Round& round() { return form_->round(); }

    // A key as the window system delivers it: to whatever holds the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form_->windowHandle(), k, modifiers);
        QApplication::processEvents();  // the watch after the handler
    }

    // A dealt round whose target the board can reach, and the keys that win it. While a dealt
    // target may be out of reach, new games are started until one is not: one in two is.
    std::vector<Qt::Key> dealWinnableRound()
    {
        for (int round = 0; round < 40; ++round) {
            dealRound(*form_);
            if (const auto keys = solve(arrangementOf(this->round().board()), targetOf(this->round())))
                return *keys;
            key(Qt::Key_F2);
        }
        ADD_FAILURE() << "no winnable target in 40 deals";
        return {};
    }

    QWidget* control(Role role) { return form_->controls().*role; }
    bool shown(Role role) { return control(role)->isVisible(); }
    QWidget* focused() { return QApplication::focusWidget(); }
    void tabTo(Role role)
    {
        for (int i = 0; i < 20 && focused() != control(role); ++i)
            key(Qt::Key_Tab);
        ASSERT_EQ(focused(), control(role));
    }
    // The tile holding the focus, 1..9; 0 when the focus is on no tile.
    int focusedTile()
    {
        const auto& tiles = form_->controls().tiles;
        const auto at = std::find(tiles.begin(), tiles.end(), focused());
        return at == tiles.end() ? 0 : int(at - tiles.begin()) + 1;
    }

    ScratchFolder folder_{ScratchFolder::Working{}};
    std::unique_ptr<GameWindow> form_;
};

TEST_F(KeyboardTest, TheWindowHasTheFocusAndKeysWorkWithoutAClick)
{
    EXPECT_EQ(QApplication::focusWidget(), &form());
    key(Qt::Key_F1);
    EXPECT_TRUE(shown(&WindowControls::helpOverlay));
}

TEST_F(KeyboardTest, AWholeRoundIsWonWithTheArrowsAndEscapeStartsTheNext)
{
    const std::vector<Qt::Key> keys = dealWinnableRound();
    ASSERT_FALSE(keys.empty());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Arrangement before = arrangementOf(round().board());
        key(keys[i]);
        ASSERT_NE(arrangementOf(round().board()), before) << "key " << i;
        EXPECT_EQ(round().state().MoveCount, int(i + 1));
    }
    EXPECT_EQ(arrangementOf(round().board()), targetOf(round()));
    EXPECT_TRUE(shown(&WindowControls::victory));
    EXPECT_EQ(round().winningMovesText(), std::to_string(keys.size()));
    EXPECT_EQ(control(&WindowControls::victory)->accessibleDescription().toStdString(),
              "Victory in " + std::to_string(keys.size()) +
                  " moves. Best score: " + std::to_string(round().state().BestScore) + ".");

    // Under the victory the arrows move nothing. With the help over it, Escape closes the help
    // first; then it is the victory's close button: a new game.
    const Arrangement won = arrangementOf(round().board());
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
        key(k);
    EXPECT_EQ(arrangementOf(round().board()), won);
    key(Qt::Key_F1);
    key(Qt::Key_Escape);
    EXPECT_FALSE(shown(&WindowControls::helpOverlay));
    EXPECT_TRUE(shown(&WindowControls::victory));
    EXPECT_TRUE(round().state().Playing);
    key(Qt::Key_Escape);
    EXPECT_FALSE(shown(&WindowControls::victory));
    EXPECT_FALSE(round().state().Playing);
    EXPECT_EQ(round().state().ShuffleTicks, 0);
    // With no reader listening the window holds only its own controls.
    EXPECT_EQ(form().findChild<QWidget*>(QStringLiteral("Announcer")), nullptr);
}

TEST_F(KeyboardTest, AnOverlayClosedUnderTheFocusGivesItBackToWhereThePlayerWas)
{
    const std::vector<Qt::Key> keys = dealWinnableRound();
    ASSERT_FALSE(keys.empty());
    tabTo(&WindowControls::exit);
    key(Qt::Key_Tab);  // onto the board
    QWidget* const tile = focused();
    ASSERT_NE(focusedTile(), 0);
    key(Qt::Key_F1);
    tabTo(&WindowControls::helpClose);
    key(Qt::Key_Escape);
    EXPECT_EQ(focused(), tile);

    for (Qt::Key k : keys)
        key(k);
    ASSERT_TRUE(shown(&WindowControls::victory));
    tabTo(&WindowControls::victoryClose);
    key(Qt::Key_Space);  // closing the victory starts a new game; Space does not minimise it
    EXPECT_FALSE(shown(&WindowControls::victory));
    EXPECT_EQ(focused(), tile);
    EXPECT_FALSE(form().isMinimized());
}

TEST_F(KeyboardTest, ArrowsSlideTheTileOnTheFarSideOfTheHoleOnlyWhileAClickWould)
{
    // During the shuffle a key slides nothing, as a click slides nothing (the shuffle's own
    // slides go on and are not moves).
    ASSERT_FALSE(round().state().Playing);
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
        key(k);
    EXPECT_EQ(round().state().MoveCount, 0);
    dealRound(*form_);

    const struct {
        Qt::Key key;
        int dx, dy;  // where the moving tile stands, from the hole
    } arrows[] = {{Qt::Key_Up, 0, 1}, {Qt::Key_Down, 0, -1}, {Qt::Key_Left, 1, 0}, {Qt::Key_Right, -1, 0}};
    for (const auto& a : arrows) {
        const TilePosition hole = round().board().hole();
        const Arrangement before = arrangementOf(round().board());
        const int moves = round().state().MoveCount;
        const int column = (hole.Left - 1) / 88 + a.dx, row = (hole.Top - 1) / 88 + a.dy;
        key(a.key);
        if (column < 0 || column > 2 || row < 0 || row > 2) {
            EXPECT_EQ(arrangementOf(round().board()), before) << a.key;
            EXPECT_EQ(round().state().MoveCount, moves);
            continue;
        }
        const int mover = before[std::size_t(1 + column + 3 * row)];
        EXPECT_EQ(round().board().tile(mover), hole) << a.key;
        EXPECT_EQ(round().state().MoveCount, moves + 1);
        key(a.key == Qt::Key_Up     ? Qt::Key_Down
            : a.key == Qt::Key_Down ? Qt::Key_Up
            : a.key == Qt::Key_Left ? Qt::Key_Right
                                    : Qt::Key_Left);  // and back
        EXPECT_EQ(arrangementOf(round().board()), before);
    }

    // Under the help nothing moves either.
    key(Qt::Key_F1);
    const Arrangement covered = arrangementOf(round().board());
    const int moves = round().state().MoveCount;
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
        key(k);
    EXPECT_EQ(arrangementOf(round().board()), covered);
    EXPECT_EQ(round().state().MoveCount, moves);
}

TEST_F(KeyboardTest, TheButtonKeysPressTheirButtons)
{
    dealRound(*form_);
    key(Qt::Key_Escape);  // nothing open: nothing happens
    EXPECT_TRUE(round().state().Playing);
    key(Qt::Key_F1);
    EXPECT_TRUE(shown(&WindowControls::helpOverlay));
    key(Qt::Key_Escape);  // the help's close button
    EXPECT_FALSE(shown(&WindowControls::helpOverlay));
    EXPECT_TRUE(round().state().Playing);

    for (const auto& [k, modifiers] :
         {std::pair{Qt::Key_F2, Qt::NoModifier}, std::pair{Qt::Key_N, Qt::ControlModifier}}) {
        dealRound(*form_);
        key(Qt::Key_F1);
        key(k, modifiers);
        EXPECT_FALSE(round().state().Playing) << k;
        EXPECT_EQ(round().state().ShuffleTicks, 0);
        EXPECT_FALSE(shown(&WindowControls::helpOverlay));  // the new game hides the help
    }
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(KeyboardTest, TabWalksTheReachableControlsInReadingOrderAndSpacePressesThem)
{
    dealRound(*form_);
    EXPECT_EQ(form().findChild<QWidget*>(QStringLiteral("focusMark")), nullptr);
    const WindowControls& c = form().controls();
    std::vector<QWidget*> expected = {c.newGame, c.help, c.exit};
    const Arrangement board = arrangementOf(round().board());
    for (int slot = 1; slot <= 9; ++slot)
        expected.push_back(c.tiles[std::size_t(board[std::size_t(slot)] - 1)]);
    expected.push_back(c.minimise);
    expected.push_back(c.close);
    std::vector<QWidget*> walked;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        key(Qt::Key_Tab);
        walked.push_back(focused());
    }
    EXPECT_EQ(walked, expected);
    key(Qt::Key_Tab);  // round again
    EXPECT_EQ(focused(), expected.front());
    key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), expected.back());

    // The mark rings the focused control.
    auto* mark = form().findChild<QWidget*>(QStringLiteral("focusMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(mark->geometry().contains(c.close->geometry()));

    // Space on the help button, then the help's close button is the only way over the board.
    for (int i = 0; i < 14 && focused() != c.help; ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(focused(), c.help);
    key(Qt::Key_Space);
    EXPECT_TRUE(shown(&WindowControls::helpOverlay));
    walked.clear();
    for (int i = 0; i < 6; ++i) {
        key(Qt::Key_Tab);
        walked.push_back(focused());
    }
    EXPECT_EQ(walked, (std::vector<QWidget*>{c.exit, c.helpClose, c.minimise, c.close, c.newGame, c.help}));
    key(Qt::Key_Tab);  // exit
    key(Qt::Key_Tab);  // the help's close button
    key(Qt::Key_Return);
    EXPECT_FALSE(shown(&WindowControls::helpOverlay));

    // Enter on a tile beside the hole is its click.
    const TilePosition hole = round().board().hole();
    const int moves = round().state().MoveCount;
    bool slid = false;
    for (int i = 0; i < 14 && !slid; ++i) {
        key(Qt::Key_Tab);
        const int k = focusedTile();
        if (k == 0 || k == HoleTile)
            continue;
        const TilePosition p = round().board().tile(k);
        if (std::abs(p.Left - hole.Left) + std::abs(p.Top - hole.Top) == 88) {
            key(Qt::Key_Enter);
            EXPECT_EQ(round().board().tile(k), hole);
            slid = true;
        }
    }
    EXPECT_TRUE(slid);
    EXPECT_EQ(round().state().MoveCount, moves + 1);
}

}  // namespace
