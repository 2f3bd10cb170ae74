// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Draws the round on the window's controls.
#include "window/RoundView.h"

#include <QListWidget>

#include "controls/BevelPanel.h"
#include "controls/PictureBox.h"
#include "pictures/PictureLoader.h"
#include "failures/FailureBox.h"
#include "Layout.h"
#include "Round.h"
#include "controls/RoundedShape.h"
#include "controls/TextLabel.h"
#include "controls/ToQColor.h"

// Each call redraws the whole round. Tiles are moved to the board's coordinates. Preview cells get
// their fill and, through previewMark, their mark. The three captions and the two overlays follow
// the round. The hidden score list is rebuilt only when its lines change.
void RoundView::show(const Round& round)
{
    const Board& board = round.board();
    for (int k = 1; k <= TileCount; ++k)
        controls_.tiles[k - 1]->move(board.tile(k).Left, board.tile(k).Top);
    for (int k = 1; k <= TileCount; ++k) {
        controls_.previewCells[k - 1]->setFill(toQColor(round.previewFill(k)));
        controls_.previewCells[k - 1]->setMark(previewMark(round.previewFill(k)));
    }
    controls_.moves->setCaption(QString::fromStdString(round.movesText()));
    controls_.winningMoves->setCaption(QString::fromStdString(round.winningMovesText()));
    controls_.best->setCaption(QString::fromStdString(round.bestText()));
    controls_.victory->setVisible(round.victoryShown());
    controls_.helpOverlay->setVisible(round.helpShown());
    // Comparing with a copy of the lines last shown avoids clearing and refilling the list on
    // every show, which runs after each handler.
    if (round.scoreLines() != shownLines_) {
        shownLines_ = round.scoreLines();
        controls_.scoreLines->clear();
        for (const std::string& line : shownLines_) {
            // The list takes the item as it is built. Giving each row the same fixed height pairs
            // with the list's uniform item sizes.
            auto* item = new QListWidgetItem(singleByteText(line), controls_.scoreLines);
            item->setSizeHint(QSize(0, Layout::ScoreLineHeight));
        }
    }
}

void RoundView::showMarks(bool on)
{
    constexpr int Marked = HoleTile - 1;  // the hole has no mark
    // Loads only once, while markedFaces_ is still empty. The plain faces are read from the
    // controls at that moment, and marks_ is still false then, so what is read is the plain
    // picture.
    if (on && markedFaces_.empty()) {
        // All or nothing: a picture that fails leaves the marks as they were.
        std::vector<QImage> plain, marked, preview;
        for (int k = 1; k <= Marked; ++k) {
            plain.push_back(controls_.faces[k - 1]->drawnPicture());
            marked.push_back(PictureLoader::load(QStringLiteral("tile%1marked").arg(k), pictureScale_));
            preview.push_back(PictureLoader::load(QStringLiteral("cellmark%1").arg(k), pictureScale_));
        }
        // The members are assigned only after every load in the loop has returned. A load that
        // throws leaves them empty, so the next showMarks(true) tries again.
        plainFaces_ = std::move(plain);
        markedFaces_ = std::move(marked);
        previewMarks_ = std::move(preview);
    }
    // Already in the asked state: nothing is redrawn. showMarks(false) before any load returns
    // here because marks_ starts false, so the empty vectors are never indexed.
    if (on == marks_)
        return;
    marks_ = on;
    for (int k = 1; k <= Marked; ++k)
        controls_.faces[k - 1]->setPicture((on ? markedFaces_ : plainFaces_)[k - 1]);
}

// Searches colours 1 to HoleTile - 1 and takes the first whose TileColour equals the fill.
// previewMarks_ was loaded in that same order, so index k - 1 is colour k's mark. A fill that
// matches no colour gets an empty image.
QImage RoundView::previewMark(Colour fill) const
{
    if (!marks_)
        return {};
    for (int k = 1; k < HoleTile; ++k)
        if (TileColour[k] == fill)
            return previewMarks_[k - 1];
    return {};
}
