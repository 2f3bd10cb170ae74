// Draws the round on the window's controls.
#include "window/RoundView.h"

#include <QListWidget>

#include "controls/BevelPanel.h"
#include "failures/FailureBox.h"
#include "Layout.h"
#include "Round.h"
#include "controls/RoundedShape.h"
#include "controls/TextLabel.h"
#include "controls/ToQColor.h"

void RoundView::show(const Round& round)
{
    const Board& board = round.board();
    for (int k = 1; k <= TileCount; ++k)
        controls_.tiles[k - 1]->move(board.tile(k).Left, board.tile(k).Top);
    for (int k = 1; k <= TileCount; ++k)
        controls_.previewCells[k - 1]->setFill(toQColor(round.previewFill(k)));
    controls_.moves->setCaption(QString::fromStdString(round.movesText()));
    controls_.winningMoves->setCaption(QString::fromStdString(round.winningMovesText()));
    controls_.best->setCaption(QString::fromStdString(round.bestText()));
    controls_.victory->setVisible(round.victoryShown());
    controls_.helpOverlay->setVisible(round.helpShown());
    if (round.scoreLines() != shownLines_) {
        shownLines_ = round.scoreLines();
        controls_.scoreLines->clear();
        for (const std::string& line : shownLines_) {
            auto* item = new QListWidgetItem(singleByteText(line), controls_.scoreLines);
            item->setSizeHint(QSize(0, Layout::ScoreLineHeight));
        }
    }
}
