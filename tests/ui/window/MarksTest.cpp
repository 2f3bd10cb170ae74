// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The colour marks in the window: off unless asked for; C shows each colour's mark on its tiles and
// on the dealt preview cells of its colour, none on the hole, a white or a black cell; C again gives
// back the window's picture exactly as it was.
#include <QImage>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "Board.h"
#include "Layout.h"
#include "Round.h"
#include "ScratchFolder.h"
#include "TileColour.h"
#include "WindowRound.h"
#include "controls/PictureBox.h"
#include "controls/RoundedShape.h"
#include "pictures/PictureLoader.h"
#include "window/GameWindow.h"

namespace {

class WindowMarks : public ::testing::Test {
protected:
    static void show(GameWindow& form)
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    static QImage picture(const QString& name) { return PictureLoader::load(name); }

    // The colour (1..9) a preview cell shows, 0 while it is white.
    static int colourOf(const GameWindow& form, int cell)
    {
        for (int k = 1; k <= TileCount; ++k)
            if (form.round().previewFill(cell) == TileColour[std::size_t(k)])
                return k;
        return 0;
    }

    // What the window shows of each tile and cell is its plain picture, or its marked one.
    static void expectMarks(GameWindow& form, bool shown)
    {
        const QImage window = form.grab().toImage();
        for (int k = 1; k <= TileCount; ++k) {
            SCOPED_TRACE("tile " + std::to_string(k));
            const auto* face = form.findChild<PictureBox*>(QStringLiteral("tileFace%1").arg(k));
            ASSERT_NE(face, nullptr);
            const bool marked = shown && k != HoleTile;
            EXPECT_EQ(face->drawnPicture(), picture(QString::fromLatin1(marked ? "tile%1marked" : "tile%1").arg(k)));
        }
        for (int cell = 1; cell <= TileCount; ++cell) {
            SCOPED_TRACE("preview cell " + std::to_string(cell));
            const auto* shape = form.findChild<RoundedShape*>(QStringLiteral("previewCell%1").arg(cell));
            ASSERT_NE(shape, nullptr);
            const int colour = colourOf(form, cell);
            if (!shown || colour == 0 || colour == HoleTile) {
                EXPECT_TRUE(shape->mark().isNull());
                continue;
            }
            // Drawn in the middle of the cell, pixel for pixel.
            const QImage mark = picture(QStringLiteral("cellmark%1").arg(colour));
            const QRect box = Layout::previewCell(cell);
            const QPoint at =
                box.topLeft() + QPoint((box.width() - mark.width()) / 2, (box.height() - mark.height()) / 2);
            EXPECT_EQ(window.copy(QRect(at, mark.size())).convertToFormat(mark.format()), mark);
        }
    }

    ScratchFolder scratch_{ScratchFolder::Working{}};
};

TEST_F(WindowMarks, CShowsEachColoursMarkAndCTwiceGivesBackThePicturesExactly)
{
    GameWindow form;
    show(form);
    dealRound(form);
    EXPECT_FALSE(form.settings().marks);
    expectMarks(form, false);
    const QImage plain = form.grab().toImage();

    QTest::keyClick(form.windowHandle(), Qt::Key_C);
    EXPECT_TRUE(form.settings().marks);
    expectMarks(form, true);
    EXPECT_NE(form.grab().toImage(), plain);

    QTest::keyClick(form.windowHandle(), Qt::Key_C);
    EXPECT_FALSE(form.settings().marks);
    expectMarks(form, false);
    EXPECT_EQ(form.grab().toImage(), plain);
}

// Asked for on the command line, the marks are on from the start: on the tiles at once, on each
// cell as it is dealt.
TEST_F(WindowMarks, MarksAskedForAtTheStartShowAsTheCellsAreDealt)
{
    GameWindow form({}, RunOptions{true, true, true});
    show(form);
    EXPECT_TRUE(form.settings().marks);
    expectMarks(form, true);  // every cell white
    dealRound(form);
    expectMarks(form, true);
    form.dispatch([&form] { form.startNewGame(); });
    expectMarks(form, true);  // white again
}

}  // namespace
