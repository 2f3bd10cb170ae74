// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The whole window on the offscreen platform: the layout, start-up, click routing, the overlays
// and the failure box.
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

#include "BoxCatcher.h"
#include "Layout.h"
#include "controls/PictureBox.h"
#include "pictures/PictureLoader.h"
#include "Round.h"
#include "controls/RoundedShape.h"
#include "ScratchFolder.h"
#include "window/GameWindow.h"
#include "controls/TextLabel.h"
#include "WindowRound.h"

namespace {

// Each test runs in a scratch folder holding the run folder's data/.
class WindowTest : public ::testing::Test {
protected:
    void writeScoreFile(const QByteArray& bytes) { scratch_.writeScore(bytes.toStdString()); }

    // A control the window does not hand out by role, by its object name.
    template <class T = QWidget> static T* control(GameWindow& form, const QString& name)
    {
        T* found = form.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    static void show(GameWindow& form)
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    static void clickAt(GameWindow& form, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(form.windowHandle(), button, {}, at);
    }

    // The middle of a control, in window coordinates.
    static QPoint centreOf(GameWindow& form, const QWidget* control)
    {
        return control->mapTo(&form, control->rect().center());
    }

    // Window coordinates of the middle of tile k where it stands now.
    static QPoint tileCentre(const GameWindow& form, int k)
    {
        const TilePosition p = form.round().board().tile(k);
        return Layout::Board.topLeft() + QPoint(p.Left, p.Top) + QPoint(Layout::TileSize / 2, Layout::TileSize / 2);
    }

    // A coloured tile beside the hole, and one that is not.
    static std::pair<int, int> besideAndAway(const GameWindow& form)
    {
        const TilePosition hole = form.round().board().hole();
        int beside = 0, away = 0;
        for (int k = 1; k <= 8; ++k) {
            const TilePosition p = form.round().board().tile(k);
            const int distance = std::abs(p.Left - hole.Left) + std::abs(p.Top - hole.Top);
            (distance == SlotPitch ? beside : away) = k;
        }
        return {beside, away};
    }

    ScratchFolder scratch_{ScratchFolder::Working{}};
};

struct Placed {
    QString name;
    QString parent;
    QRect box;  // read from the layout
    bool hidden = false;
    const char* hint = "";
};

QString numbered(const char* stem, int k)
{
    return QLatin1String(stem) + QString::number(k);
}

// Every control in creation order within its parent, which is also the stacking order, lowest
// first, with the box the layout gives it.
std::vector<Placed> creationOrder()
{
    const QString window = QStringLiteral("gameWindow");
    std::vector<Placed> order = {{QStringLiteral("skin"), window, Layout::Skin},
                                 {QStringLiteral("previewFrame"), window, Layout::PreviewFrame}};
    for (int k : Layout::PreviewCreationOrder)
        order.push_back({numbered("previewCell", k), window, Layout::previewCell(k)});
    const Placed rest[] = {
        {QStringLiteral("logo"), window, Layout::Logo},
        {QStringLiteral("pipe"), window, Layout::Pipe},
        {QStringLiteral("closeButton"), window, Layout::CloseButton, false, "Exit"},
        {QStringLiteral("minimiseButton"), window, Layout::MinimiseButton, false, "Minimize"},
        {QStringLiteral("newGameButton"), window, Layout::NewGameButton},
        {QStringLiteral("helpButton"), window, Layout::HelpButton},
        {QStringLiteral("exitButton"), window, Layout::ExitButton},
        {QStringLiteral("counterFrame"), window, Layout::CounterFrame},
        {QStringLiteral("counterPlate"), window, Layout::CounterPlate},
        {QStringLiteral("moves"), window, Layout::Moves},
        {QStringLiteral("bestHeading"), window, Layout::BestHeading},
        {QStringLiteral("best"), window, Layout::Best},
        {QStringLiteral("board"), window, Layout::Board},
        {QStringLiteral("victoryOverlay"), window, Layout::VictoryOverlay, true},
        {QStringLiteral("scoreLines"), window, Layout::ScoreLines, true},
        {QStringLiteral("helpOverlay"), window, Layout::HelpOverlay, true},
    };
    order.insert(order.end(), std::begin(rest), std::end(rest));
    for (int k = 1; k <= 9; ++k)
        order.push_back({numbered("tile", k), QStringLiteral("board"),
                         QRect(slotLeft(k), slotTop(k), Layout::TileSize, Layout::TileSize)});
    for (int k = 1; k <= 9; ++k)
        order.push_back(
            {numbered("tileFace", k), numbered("tile", k), QRect(0, 0, Layout::TileSize, Layout::TileSize)});
    const Placed overlays[] = {
        {QStringLiteral("victoryHeading"), QStringLiteral("victoryOverlay"), Layout::VictoryHeading},
        {QStringLiteral("winningMoves"), QStringLiteral("victoryOverlay"), Layout::WinningMoves},
        {QStringLiteral("victoryCloseButton"), QStringLiteral("victoryOverlay"), Layout::VictoryCloseButton, false,
         "Exit"},
        {QStringLiteral("instructions"), QStringLiteral("helpOverlay"), Layout::Instructions},
        {QStringLiteral("helpCloseButton"), QStringLiteral("helpOverlay"), Layout::HelpCloseButton, false, "Exit"},
    };
    order.insert(order.end(), std::begin(overlays), std::end(overlays));
    return order;
}

TEST_F(WindowTest, EveryControlStandsWhereTheLayoutPutsIt)
{
    GameWindow form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tavlo"));
    EXPECT_EQ(form.size(), QSize(Layout::WindowWidth, Layout::WindowHeight));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.testAttribute(Qt::WA_AlwaysShowToolTips));
    for (const Placed& row : creationOrder()) {
        QWidget* w = control(form, row.name);
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(row.name.toStdString());
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), row.parent);
        EXPECT_EQ(w->geometry(), row.box);
        EXPECT_EQ(w->isHidden(), row.hidden);
        EXPECT_EQ(w->toolTip(), QLatin1String(row.hint));
        if (*row.hint) {
            EXPECT_EQ(w->toolTipDuration(), Layout::HintDuration);
        }
    }
}

// The keyboard and the screen reader act on the controls the window hands out by role: each must
// be the control that plays that part on the screen.
TEST_F(WindowTest, TheControlsByRoleAreTheOnesOnTheScreen)
{
    GameWindow form;
    const WindowControls& c = form.controls();
    const std::pair<const QWidget*, const char*> roles[] = {
        {c.preview, "previewFrame"},
        {c.close, "closeButton"},
        {c.minimise, "minimiseButton"},
        {c.newGame, "newGameButton"},
        {c.help, "helpButton"},
        {c.exit, "exitButton"},
        {c.moves, "moves"},
        {c.best, "best"},
        {c.board, "board"},
        {c.victory, "victoryOverlay"},
        {c.winningMoves, "winningMoves"},
        {c.victoryClose, "victoryCloseButton"},
        {c.helpOverlay, "helpOverlay"},
        {c.instructions, "instructions"},
        {c.helpClose, "helpCloseButton"},
    };
    for (const auto& [byRole, name] : roles)
        EXPECT_EQ(byRole, control(form, QLatin1String(name))) << name;
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(c.tiles[std::size_t(k - 1)], control(form, numbered("tile", k))) << k;
}

// Every control lies inside its parent and, where it is ever shown on the window itself, inside the
// round shape; only the logo strip reaches past both at its empty sides.
TEST_F(WindowTest, EveryControlLiesInsideItsParentAndTheRoundShape)
{
    GameWindow form;
    const QRegion shape = form.mask();
    for (const Placed& row : creationOrder()) {
        if (row.name == QLatin1String("logo") || row.name == QLatin1String("skin"))
            continue;
        QWidget* w = control(form, row.name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << row.name.toStdString();
        if (row.name == QLatin1String("scoreLines"))
            continue;  // never shown
        const QRect onWindow(w->mapTo(&form, QPoint(0, 0)), w->size());
        EXPECT_EQ(shape.intersected(onWindow), QRegion(onWindow)) << row.name.toStdString();
    }
    const QRect logo = control(form, QStringLiteral("logo"))->geometry();
    EXPECT_EQ(logo.width() - form.width(), 2);
    EXPECT_TRUE(form.rect().contains(logo.adjusted(0, 0, -2, 0)));
}

// Overlaps of controls of one parent, each meant; any other overlap is a box out of place. The skin
// lies under everything.
TEST_F(WindowTest, ControlsOverlapOnlyWhereTheyAreMeantTo)
{
    std::set<std::pair<QString, QString>> meant = {
        {QStringLiteral("bestHeading"), QStringLiteral("previewFrame")},  // the heading's last column
        {QStringLiteral("best"), QStringLiteral("bestHeading")},          // over the heading's lowest rows
        {QStringLiteral("pipe"), QStringLiteral("previewFrame")},         // the pipe leaves the frame's side
        {QStringLiteral("board"), QStringLiteral("pipe")},                // and reaches the board's top edge
        {QStringLiteral("pipe"), QStringLiteral("victoryOverlay")},
        {QStringLiteral("helpOverlay"), QStringLiteral("pipe")},
        {QStringLiteral("closeButton"), QStringLiteral("logo")},  // the small buttons on the logo strip
        {QStringLiteral("logo"), QStringLiteral("minimiseButton")},
        {QStringLiteral("counterFrame"), QStringLiteral("counterPlate")},  // the move counter's layers
        {QStringLiteral("counterFrame"), QStringLiteral("moves")},
        {QStringLiteral("counterPlate"), QStringLiteral("moves")},
        {QStringLiteral("board"), QStringLiteral("victoryOverlay")},  // the overlays cover the board
        {QStringLiteral("board"), QStringLiteral("helpOverlay")},
        {QStringLiteral("helpOverlay"), QStringLiteral("victoryOverlay")},
        {QStringLiteral("helpCloseButton"), QStringLiteral("instructions")},  // over the instructions' corner
    };
    for (int k = 1; k <= 9; ++k)  // the preview's cells in its frame
        meant.insert({QStringLiteral("previewCell%1").arg(k), QStringLiteral("previewFrame")});
    const std::vector<Placed> order = creationOrder();
    std::set<std::pair<QString, QString>> seen;
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            const Placed& a = order[i];
            const Placed& b = order[j];
            if (a.parent != b.parent || a.name == QLatin1String("skin") || !a.box.intersects(b.box))
                continue;
            const auto pair = std::minmax(a.name, b.name);
            seen.insert(pair);
            EXPECT_TRUE(meant.count(pair)) << a.name.toStdString() << " overlaps " << b.name.toStdString();
        }
    EXPECT_EQ(seen, meant);  // a meant overlap that is gone is a box out of place too
}

TEST_F(WindowTest, TheIconHasTheDesktopsSizesOnceTheFirstFrameIsShown)
{
    GameWindow form;
    EXPECT_EQ(form.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}}));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.windowIcon().availableSizes().size() == 7; }));
    const QList<QSize> iconSizes = form.windowIcon().availableSizes();
    for (int size : Layout::IconSizes) {
        EXPECT_TRUE(iconSizes.contains(QSize(size, size))) << size;
        EXPECT_EQ(form.windowIcon().pixmap(size, size).size(), QSize(size, size)) << size;
    }
}

TEST_F(WindowTest, ControlsStackInCreationOrderWithNothingElseBesideThem)
{
    GameWindow form;
    const std::vector<Placed> order = creationOrder();
    QList<QWidget*> parents = form.findChildren<QWidget*>();
    parents << &form;
    for (QWidget* parent : parents) {
        QStringList expected;
        for (const Placed& row : order)
            if (parent->objectName() == row.parent)
                expected << row.name;
        if (expected.isEmpty() && parent != &form)
            continue;
        QStringList stacked;
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            stacked << child->objectName();
        EXPECT_EQ(stacked, expected) << parent->objectName().toStdString();
    }
}

// Each picture control draws its own picture, whole, inside its box: at the box's corner or, where
// centred, in its middle; the transparent ones leave out their bottom-left pixel's colour.
TEST_F(WindowTest, PicturesAreDrawnWithTheirOptions)
{
    GameWindow form;
    const struct {
        const char* name;
        const char* picture;
        bool centred;
        bool transparent;
    } pictures[] = {
        {"skin", "skin", false, false},
        {"previewFrame", "frame", true, false},
        {"logo", "logo", true, false},
        {"pipe", "pipe", false, true},
        {"closeButton", "close", false, false},
        {"minimiseButton", "minimize", false, false},
        {"newGameButton", "newgame", false, false},
        {"helpButton", "help", false, false},
        {"exitButton", "exit", false, true},
        {"counterPlate", "counter", false, true},
        {"bestHeading", "best", true, false},
        {"tileFace1", "tile1", true, false},
        {"tileFace9", "tile9", true, false},
        {"victoryHeading", "victory", true, false},
        {"victoryCloseButton", "close", false, false},
        {"instructions", "instructions", false, false},
        {"helpCloseButton", "close", false, false},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        auto* box = control<PictureBox>(form, QLatin1String(p.name));
        ASSERT_NE(box, nullptr);
        const QImage& drawn = box->drawnPicture();
        const QImage own = PictureLoader::load(QLatin1String(p.picture));
        EXPECT_EQ(drawn.size(), own.size());
        EXPECT_TRUE(box->rect().contains(QRect(box->pictureOffset(), drawn.size())));
        const QSize room = box->size() - drawn.size();
        EXPECT_EQ(box->pictureOffset(), p.centred ? QPoint(room.width() / 2, room.height() / 2) : QPoint(0, 0));
        int clear = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                clear += qAlpha(drawn.pixel(x, y)) == 0;
        EXPECT_EQ(qAlpha(drawn.pixel(0, drawn.height() - 1)) == 0, p.transparent);
        EXPECT_EQ(clear > 0, p.transparent);
        EXPECT_LT(clear, drawn.width() * drawn.height());
    }
    // The two pictures narrower than their boxes, centred.
    EXPECT_GT(control(form, QStringLiteral("logo"))->width(), PictureLoader::load(QStringLiteral("logo")).width());
    EXPECT_GT(control(form, QStringLiteral("victoryHeading"))->width(),
              PictureLoader::load(QStringLiteral("victory")).width());
}

// Each row's span runs from the first non-lime pixel of the skin + 1 to the last non-lime pixel,
// and on to column 488 where the run reaches the right edge.
TEST_F(WindowTest, TheWindowShapeAgreesWithTheSkin)
{
    GameWindow form;
    const QRegion mask = form.mask();
    const QImage skin = PictureLoader::load(QStringLiteral("skin"));
    const QRgb lime = skin.pixel(0, 0);
    ASSERT_EQ(skin.size(), QSize(488, 489));
    for (int y = 0; y < skin.height(); ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < skin.width(); ++x)
            if (skin.pixel(x, y) != lime) {
                first = first < 0 ? x : first;
                last = x;
            }
        ASSERT_GE(first, 0) << "row " << y;
        const int right = last == 487 ? 488 : last;  // inclusive
        for (int x = 0; x <= 489; ++x) {
            const bool inside = x >= first + 1 && x <= right;
            if (mask.contains(QPoint(x, y)) != inside) {
                ADD_FAILURE() << "row " << y << " column " << x << " expected inside " << inside;
                return;
            }
        }
    }
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(487, 488)));
}

TEST_F(WindowTest, StartsWithAWhitePreviewZeroCountersAndTheWatchAfterTheNewGame)
{
    GameWindow form;
    const WindowControls& c = form.controls();
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(control<RoundedShape>(form, numbered("previewCell", k))->fill(), QColor(255, 255, 255));
        EXPECT_EQ(c.tiles[std::size_t(k - 1)]->pos(), QPoint(slotLeft(k), slotTop(k)));
    }
    for (const TextLabel* label : {c.moves, c.winningMoves, c.best})
        EXPECT_EQ(label->caption(), QStringLiteral("0"));
    auto* scoreLines = control<QListWidget>(form, QStringLiteral("scoreLines"));
    EXPECT_TRUE(scoreLines->isHidden());
    // The new game switched the watch on; its first run shows the best score read from the file.
    QApplication::processEvents();
    EXPECT_EQ(c.best->caption(), QStringLiteral("60"));
    EXPECT_EQ(scoreLines->count(), 1);
}

TEST_F(WindowTest, ClicksReachTheTopmostVisibleControl)
{
    GameWindow form;
    show(form);
    dealRound(form);
    QApplication::processEvents();
    const Board before = form.round().board();
    const auto [beside, away] = besideAndAway(form);
    ASSERT_NE(beside, 0);
    ASSERT_NE(away, 0);

    // Nothing moves: a tile two away, the hole, the gap between tiles, a right click beside the
    // hole, the preview, the counter and the logo strip's empty side.
    const QPoint idle[] = {tileCentre(form, away),
                           tileCentre(form, 9),
                           Layout::Board.topLeft() + QPoint(Layout::TileSize + 3, Layout::TileSize / 2),
                           Layout::Board.topLeft() + QPoint(Layout::TileSize / 2, Layout::TileSize + 3),
                           Layout::previewCell(1).center(),
                           Layout::CounterPlate.center(),
                           Layout::Logo.topLeft() + QPoint(60, 22)};
    for (const QPoint& at : idle)
        clickAt(form, at);
    clickAt(form, tileCentre(form, beside), Qt::RightButton);
    EXPECT_TRUE(form.round().board().tile(beside) == before.tile(beside));
    EXPECT_EQ(form.round().state().MoveCount, 0);

    // The tile's picture covers the tile: a click on it slides the tile into the hole, and the
    // watch then shows the count.
    clickAt(form, tileCentre(form, beside));
    EXPECT_TRUE(form.round().board().tile(beside) == before.hole());
    EXPECT_TRUE(form.round().board().hole() == before.tile(beside));
    QApplication::processEvents();
    EXPECT_EQ(form.controls().moves->caption(), QStringLiteral("1"));
    EXPECT_EQ(form.controls().tiles[HoleTile - 1]->pos(), QPoint(before.tile(beside).Left, before.tile(beside).Top));
}

TEST_F(WindowTest, TheVictoryOverlayCoversTheBoardAndItsCloseButtonStartsANewGame)
{
    GameWindow form;
    show(form);
    dealRound(form);
    QApplication::processEvents();  // the watch after the deal, which draws the round once more
    QWidget* victory = form.controls().victory;
    victory->show();
    const Board before = form.round().board();
    const int beside = besideAndAway(form).first;
    clickAt(form, tileCentre(form, beside));
    EXPECT_TRUE(form.round().board().tile(beside) == before.tile(beside));
    EXPECT_EQ(form.childAt(tileCentre(form, beside)), victory);

    clickAt(form, centreOf(form, form.controls().victoryClose));
    EXPECT_TRUE(victory->isHidden());
    EXPECT_FALSE(form.round().state().Playing);
    // The new game's shuffle runs. Its count is not read at once: the click's own event processing
    // may already have let a 20 ms tick through on a loaded machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.round().state().ShuffleTicks > 0; }, 5000));
}

TEST_F(WindowTest, TheHelpOverlayLiesAboveTheVictoryOverlayAndClosesWithItsButton)
{
    GameWindow form;
    show(form);
    dealRound(form);
    QApplication::processEvents();
    form.controls().victory->show();
    clickAt(form, Layout::HelpButton.center());
    QWidget* help = form.controls().helpOverlay;
    EXPECT_FALSE(help->isHidden());
    QWidget* top = form.childAt(Layout::HelpOverlay.center());
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(help->isAncestorOf(top));
    const Board before = form.round().board();
    const int beside = besideAndAway(form).first;
    clickAt(form, tileCentre(form, beside));
    EXPECT_TRUE(form.round().board().tile(beside) == before.tile(beside));

    clickAt(form, Layout::HelpButton.center());  // help again: stays shown
    EXPECT_FALSE(help->isHidden());
    clickAt(form, centreOf(form, form.controls().helpClose));
    EXPECT_TRUE(help->isHidden());
    EXPECT_TRUE(form.round().state().Playing);  // closing the help starts nothing
}

struct BadScoreFile {
    const char* name;
    std::optional<QByteArray> bytes;  // none: no file at all
    const char* shown;
};

void PrintTo(const BadScoreFile& file, std::ostream* out)
{
    *out << file.name;
}

class StartupFailureTest : public WindowTest, public ::testing::WithParamInterface<BadScoreFile> {};

TEST_P(StartupFailureTest, ShowsTheBoxBeforeTheWindowAndLeavesTheRoundNotStarted)
{
    if (GetParam().bytes)
        writeScoreFile(*GetParam().bytes);
    else
        ASSERT_TRUE(QFile::remove(QStringLiteral("data/data.iso")));
    BoxCatcher boxes;
    GameWindow form;
    ASSERT_EQ(boxes.seen().size(), 1u);
    const SeenBox& box = boxes.seen()[0];
    EXPECT_EQ(box.caption, QStringLiteral("Tavlo"));
    EXPECT_EQ(box.text, QLatin1String(GetParam().shown));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_FALSE(form.isVisible());

    show(form);
    QTest::qWait(60);  // three shuffle periods: nothing may move
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(form.controls().tiles[std::size_t(k - 1)]->pos(), QPoint(slotLeft(k), slotTop(k)));
    EXPECT_EQ(control<RoundedShape>(form, QStringLiteral("previewCell5"))->fill(), QColor(255, 255, 255));
    EXPECT_EQ(form.controls().moves->caption(), QStringLiteral("0"));
    EXPECT_EQ(form.controls().best->caption(), QStringLiteral("0"));
    EXPECT_FALSE(form.round().state().Playing);
    EXPECT_EQ(boxes.seen().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(ScoreFiles, StartupFailureTest,
                         ::testing::Values(BadScoreFile{"Missing", std::nullopt, "Cannot open file data/data.iso."},
                                           BadScoreFile{"Empty", QByteArray(), "List index out of bounds (0)"},
                                           BadScoreFile{"NotANumber", QByteArray("abc\r\n60\r\n"),
                                                        "'abc' is not a valid integer value."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, AFailedNewGameShowsTheBoxAndTheRoundGoesOn)
{
    GameWindow form;
    show(form);
    clickAt(form, Layout::HelpButton.center());
    ASSERT_FALSE(form.controls().helpOverlay->isHidden());
    writeScoreFile("x\r\n");
    BoxCatcher boxes;
    clickAt(form, Layout::NewGameButton.center());
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, QStringLiteral("'x' is not a valid integer value."));
    EXPECT_TRUE(form.controls().helpOverlay->isHidden());
    EXPECT_EQ(control<QListWidget>(form, QStringLiteral("scoreLines"))->item(0)->text(), QStringLiteral("x"));
    // The shuffle of the first new game runs on. Waited for, not timed: on a loaded machine the
    // test itself may sleep through a fixed wait's whole span and see no tick.
    const int ticks = form.round().state().ShuffleTicks;
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.round().state().ShuffleTicks > ticks; }, 5000));
}

TEST_F(WindowTest, ExitButtonsAndTheWindowSystemCloseTheWindow)
{
    // The small close button, the exit button and the exit button's see-through corner.
    for (QPoint exitAt :
         {Layout::CloseButton.center(), Layout::ExitButton.center(), Layout::ExitButton.bottomLeft() + QPoint(2, -1)}) {
        GameWindow form;
        show(form);
        clickAt(form, exitAt);
        EXPECT_FALSE(form.isVisible()) << exitAt.x() << "," << exitAt.y();
        // A second close finds no music output and still closes.
        EXPECT_TRUE(form.close());
    }
}

}  // namespace
