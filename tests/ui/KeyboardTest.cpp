// Playing by keyboard: every key presses what its click would, only where a click could reach,
// Tab walks the controls in reading order, and a whole round is won without the mouse.
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>

#include "BoardSolver.h"
#include "Round.h"
#include "ScratchRunFolder.h"
#include "TForm1.h"

namespace {

using BoardSolver::Arrangement;

Arrangement arrangementOf(const Board& board)
{
    Arrangement a{};
    for (int k = 1; k <= 9; ++k)
        for (int slot = 1; slot <= 9; ++slot)
            if (board.tile(k) == TilePosition{slotLeft(slot), slotTop(slot)})
                a[std::size_t(slot - 1)] = k;
    return a;
}

Arrangement targetOf(const Round& round)
{
    Arrangement a{};
    for (int slot = 1; slot <= 9; ++slot)
        for (int k = 1; k <= 9; ++k)
            if (TileColour[std::size_t(k)] == round.previewFill(slot))
                a[std::size_t(slot - 1)] = k;
    return a;
}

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
        form_ = std::make_unique<TForm1>();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    TForm1& form() { return *form_; }
    const Round& round() { return form_->round(); }

    // A key as the window system delivers it: to whatever holds the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form_->windowHandle(), k, modifiers);
        QApplication::processEvents();  // the watch after the handler
    }

    void dealRound()
    {
        for (int tick = 0; tick < 150 && !round().state().DealSlot; ++tick)
            form_->dispatch([&] { form_->Timer1Timer(); });
        for (int tick = 0; tick < 10000 && !round().state().Playing; ++tick)
            form_->dispatch([&] { form_->Timer2Timer(); });
        ASSERT_TRUE(round().state().Playing);
        QApplication::processEvents();
    }

    // A dealt round whose target the board can reach, and the keys that win it. While a dealt
    // target may be out of reach, new games are started until one is not: one in two is.
    std::vector<Qt::Key> dealWinnableRound()
    {
        for (int round = 0; round < 40; ++round) {
            dealRound();
            if (const auto keys = solve(arrangementOf(this->round().board()), targetOf(this->round())))
                return *keys;
            key(Qt::Key_F2);
        }
        ADD_FAILURE() << "no winnable target in 40 deals";
        return {};
    }

    bool shown(const char* name) { return form_->findChild<QWidget*>(QLatin1String(name))->isVisible(); }
    QString focused() { return QApplication::focusWidget()->objectName(); }
    void tabTo(const char* name)
    {
        for (int i = 0; i < 20 && focused() != QLatin1String(name); ++i)
            key(Qt::Key_Tab);
        ASSERT_EQ(focused(), QLatin1String(name));
    }

    ScratchRunFolder folder_;
    std::unique_ptr<TForm1> form_;
};

TEST_F(KeyboardTest, TheWindowHasTheFocusAndKeysWorkWithoutAClick)
{
    EXPECT_EQ(QApplication::focusWidget(), &form());
    key(Qt::Key_F1);
    EXPECT_TRUE(shown("Panel12"));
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
    EXPECT_TRUE(shown("Panel11"));
    EXPECT_EQ(round().winningMovesText(), std::to_string(keys.size()));
    EXPECT_EQ(form().findChild<QWidget*>(QStringLiteral("Panel11"))->accessibleDescription().toStdString(),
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
    EXPECT_FALSE(shown("Panel12"));
    EXPECT_TRUE(shown("Panel11"));
    EXPECT_TRUE(round().state().Playing);
    key(Qt::Key_Escape);
    EXPECT_FALSE(shown("Panel11"));
    EXPECT_FALSE(round().state().Playing);
    EXPECT_EQ(round().state().ShuffleTicks, 0);
    // With no reader listening the window holds only its own controls.
    EXPECT_EQ(form().findChild<QWidget*>(QStringLiteral("Announcer")), nullptr);
}

TEST_F(KeyboardTest, AnOverlayClosedUnderTheFocusGivesItBackToWhereThePlayerWas)
{
    const std::vector<Qt::Key> keys = dealWinnableRound();
    ASSERT_FALSE(keys.empty());
    tabTo("Image18");
    key(Qt::Key_Tab);  // onto the board
    const QString tile = focused();
    ASSERT_TRUE(tile.startsWith(QStringLiteral("Panel")));
    key(Qt::Key_F1);
    tabTo("Image23");
    key(Qt::Key_Escape);
    EXPECT_EQ(focused(), tile);

    for (Qt::Key k : keys)
        key(k);
    ASSERT_TRUE(shown("Panel11"));
    tabTo("Image20");
    key(Qt::Key_Space);  // closing the victory starts a new game; Space does not minimise it
    EXPECT_FALSE(shown("Panel11"));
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
    dealRound();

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
        const int mover = before[std::size_t(column + 3 * row)];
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
    dealRound();
    key(Qt::Key_Escape);  // nothing open: nothing happens
    EXPECT_TRUE(round().state().Playing);
    key(Qt::Key_F1);
    EXPECT_TRUE(shown("Panel12"));
    key(Qt::Key_Escape);  // the help's close button
    EXPECT_FALSE(shown("Panel12"));
    EXPECT_TRUE(round().state().Playing);

    for (const auto& [k, modifiers] :
         {std::pair{Qt::Key_F2, Qt::NoModifier}, std::pair{Qt::Key_N, Qt::ControlModifier}}) {
        dealRound();
        key(Qt::Key_F1);
        key(k, modifiers);
        EXPECT_FALSE(round().state().Playing) << k;
        EXPECT_EQ(round().state().ShuffleTicks, 0);
        EXPECT_FALSE(shown("Panel12"));  // the new game hides the help
    }
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(KeyboardTest, TabWalksTheReachableControlsInReadingOrderAndSpacePressesThem)
{
    dealRound();
    EXPECT_EQ(form().findChild<QWidget*>(QStringLiteral("focusMark")), nullptr);
    QStringList expected = {QStringLiteral("Image15"), QStringLiteral("Image16"), QStringLiteral("Image18")};
    const Arrangement board = arrangementOf(round().board());
    for (int tile : board)
        expected << QStringLiteral("Panel%1").arg(tile);
    expected << QStringLiteral("Image14") << QStringLiteral("Image13");
    QStringList walked;
    for (int i = 0; i < expected.size(); ++i) {
        key(Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, expected);
    key(Qt::Key_Tab);  // round again
    EXPECT_EQ(QApplication::focusWidget()->objectName(), expected.first());
    key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), expected.last());

    // The mark rings the focused control.
    auto* mark = form().findChild<QWidget*>(QStringLiteral("focusMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    auto* exit = form().findChild<QWidget*>(QStringLiteral("Image13"));
    EXPECT_TRUE(mark->geometry().contains(exit->geometry()));

    // Space on the help button, then the help's close button is the only way over the board.
    for (int i = 0; i < 14 && QApplication::focusWidget()->objectName() != QStringLiteral("Image16"); ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Image16"));
    key(Qt::Key_Space);
    EXPECT_TRUE(shown("Panel12"));
    walked.clear();
    for (int i = 0; i < 6; ++i) {
        key(Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, (QStringList{QStringLiteral("Image18"), QStringLiteral("Image23"), QStringLiteral("Image14"),
                                   QStringLiteral("Image13"), QStringLiteral("Image15"), QStringLiteral("Image16")}));
    key(Qt::Key_Tab);  // Image18
    key(Qt::Key_Tab);  // Image23
    key(Qt::Key_Return);
    EXPECT_FALSE(shown("Panel12"));

    // Enter on a tile beside the hole is its click.
    const TilePosition hole = round().board().hole();
    const int moves = round().state().MoveCount;
    bool slid = false;
    for (int i = 0; i < 14 && !slid; ++i) {
        key(Qt::Key_Tab);
        const QString name = QApplication::focusWidget()->objectName();
        if (!name.startsWith(QStringLiteral("Panel")) || name == QStringLiteral("Panel9"))
            continue;
        const int k = name.mid(5).toInt();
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
