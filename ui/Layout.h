// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Every place and size of the window, in pixels of the parent's client area, written once.
#pragma once
#include <QColor>
#include <QPoint>
#include <QRect>
#include <array>

namespace Layout {

inline constexpr int WindowWidth = 488;
inline constexpr int WindowHeight = 489;
// From the window's top down to this row lie its title (the logo strip) and every button: the part
// kept on a screen too low for the whole window (WindowPlacement).
inline constexpr int ReachableBottom = 465;

// The application's icon is drawn in each of these square sizes (the desktop's usual ones), for the
// window and for the desktop's menus; the largest is painted, the others reduced from it.
inline constexpr std::array<int, 7> IconSizes{16, 24, 32, 48, 64, 128, 256};

// Picture-like controls of the window, in creation order (lowest first).
inline constexpr QRect Skin{0, 0, WindowWidth, WindowHeight};
inline constexpr QRect PreviewFrame{194, 18, 100, 100};
inline constexpr QRect Logo{0, 408, 490, 57};  // the logo strip, 2 px wider than the window
inline constexpr QRect Pipe{293, 74, 50, 51};
inline constexpr QRect CloseButton{344, 416, 20, 20};  // the small close button
inline constexpr QRect MinimiseButton{120, 416, 20, 20};
inline constexpr QRect NewGameButton{24, 184, 82, 28};
inline constexpr QRect HelpButton{24, 232, 82, 28};
inline constexpr QRect ExitButton{24, 280, 82, 28};
inline constexpr QRect CounterFrame{392, 216, 72, 70};  // the move counter's frame
inline constexpr QRect CounterPlate{400, 225, 56, 52};  // the move counter's plate
inline constexpr QRect Moves{392, 242, 71, 23};         // the move count
inline constexpr QRect BestHeading{112, 56, 83, 37};
inline constexpr QRect Best{119, 87, 71, 23};  // the best score

// The preview: cell k in row (k - 1) / 3 and column (k - 1) % 3.
inline constexpr QPoint PreviewOrigin{200, 24};
inline constexpr int PreviewPitch = 32;
inline constexpr int PreviewCellSize = 25;
constexpr QRect previewCell(int k)
{
    return {PreviewOrigin.x() + PreviewPitch * ((k - 1) % 3), PreviewOrigin.y() + PreviewPitch * ((k - 1) / 3),
            PreviewCellSize, PreviewCellSize};
}
// The cells are created bottom row first, right to left within a row except the bottom one.
inline constexpr int PreviewCreationOrder[] = {8, 9, 7, 6, 5, 4, 3, 2, 1};

// Panels and the list box of the window, in creation order, above every picture-like control.
inline constexpr QRect Board{114, 124, 260, 260};
inline constexpr QRect VictoryOverlay{112, 120, 265, 265};
inline constexpr QRect ScoreLines{32, 8, 25, 25};  // the score file's lines, never shown
inline constexpr QRect HelpOverlay{112, 120, 265, 265};
inline constexpr int ScoreLineHeight = 13;

// Inside the board: a tile and its face. Where a tile stands comes from the round's board.
inline constexpr int TileSize = 81;

// Inside the victory overlay.
inline constexpr QRect VictoryHeading{2, 89, 261, 30};
inline constexpr QRect WinningMoves{2, 144, 261, 73};        // the winning move count
inline constexpr QRect VictoryCloseButton{13, 229, 20, 20};  // closes the overlay by starting a new game

// Inside the help overlay.
inline constexpr QRect Instructions{2, 2, 260, 260};
inline constexpr QRect HelpCloseButton{13, 229, 20, 20};

// Text: character heights of the counters (moves, best score) and of the winning move count, in pixels.
inline constexpr int CounterPixelSize = 16;
inline constexpr int WinningMovesPixelSize = 27;

// Hints: shown after the pointer rests this long, gone after that long (milliseconds).
inline constexpr int HintWakeUpDelay = 500;
inline constexpr int HintDuration = 2500;

// The keyboard's focus mark: a ring this far outside the focused control, this wide, in the
// preview frame's gold, seen on the skin, the board and the overlays alike.
inline constexpr int FocusMarkGap = 1;
inline constexpr int FocusMarkWidth = 2;
inline constexpr QRgb FocusMarkColour = 0xFFFFD700;

}  // namespace Layout
