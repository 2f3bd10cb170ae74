// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Draws the round on the window's controls: the tiles' places, the preview's colours, the
// counters, the overlays and the score file's lines; and, when asked, each colour's mark on its
// tiles and preview cells.
#pragma once
#include <QImage>
#include <array>
#include <string>
#include <vector>

#include "TileColour.h"

class BevelPanel;
class PictureBox;
class QListWidget;
class Round;
class RoundedShape;
class TextLabel;

class RoundView {
public:
    // The window's controls that show the round; the window owns them.
    struct Controls {
        std::array<BevelPanel*, 9> tiles;           // tile k at [k - 1]
        std::array<PictureBox*, 9> faces;           // tile k's picture at [k - 1]
        std::array<RoundedShape*, 9> previewCells;  // cell k at [k - 1]
        TextLabel* moves;
        TextLabel* winningMoves;
        TextLabel* best;
        BevelPanel* victory;      // the victory overlay
        BevelPanel* helpOverlay;  // the instructions
        QListWidget* scoreLines;  // the score file's lines, hidden
    };

    // `pictureScale`: the picture set the window draws (PictureLoader::scaleFor).
    RoundView(const Controls& controls, int pictureScale) : controls_(controls), pictureScale_(pictureScale) {}

    void show(const Round& round);
    // The marks on the tiles at once, and on the preview cells from the next show(). Their pictures
    // are loaded when the marks are first shown, so a window without marks never reads them; a
    // picture that cannot be loaded fails with std::runtime_error.
    void showMarks(bool on);

private:
    // The mark a preview cell of this fill shows: none on white, on black, or with the marks off.
    QImage previewMark(Colour fill) const;

    Controls controls_;
    int pictureScale_;
    bool marks_ = false;
    // Loaded at the first showMarks(true): for colour k at [k - 1], the tile's plain face and its
    // marked face, and the preview cell's mark.
    std::vector<QImage> plainFaces_, markedFaces_, previewMarks_;
    // The lines the list holds, so that it is refilled only when they change.
    std::vector<std::string> shownLines_;
};
