// Draws the round on the window's controls: the tiles' places, the preview's colours, the
// counters, the overlays and the score file's lines.
#pragma once
#include <array>
#include <string>
#include <vector>

class BevelPanel;
class QListWidget;
class Round;
class RoundedShape;
class TextLabel;

class RoundView {
public:
    // The window's controls that show the round; the window owns them.
    struct Controls {
        std::array<BevelPanel*, 9> tiles;           // tile k at [k - 1]
        std::array<RoundedShape*, 9> previewCells;  // cell k at [k - 1]
        TextLabel* moves;
        TextLabel* winningMoves;
        TextLabel* best;
        BevelPanel* victory;      // the victory overlay
        BevelPanel* helpOverlay;  // the instructions
        QListWidget* scoreLines;  // the score file's lines, hidden
    };

    explicit RoundView(const Controls& controls) : controls_(controls) {}

    void show(const Round& round);

private:
    Controls controls_;
    // The lines the list holds, so that it is refilled only when they change.
    std::vector<std::string> shownLines_;
};
