// The names an assistive tool reads. Every control a player acts on is named and given a role:
// the tiles by colour and slot, the buttons by what they do, the overlays and their close buttons;
// the move counter, the last win's moves and the best score are labelled values; the preview is
// one object whose description names the target's colours row by row, or "not dealt yet".
#pragma once
#include <QString>
#include <array>
#include <optional>

#include "TileColour.h"

class QWidget;
class Round;
class TextLabel;

class AccessibleNames {
public:
    // Names what never changes; `round` outlives this object, as `form` does.
    AccessibleNames(QWidget& form, const Round& round);

    // After every handler: the tiles' names follow their slots, the preview's text follows the
    // deal, and a changed counter is announced.
    void refresh();

    // "red tile, row 2 column 3"; the hole is "hole, row 3 column 3".
    static QString tileName(int k, int slot);
    // "row 1: red, teal, green; row 2: ...; row 3: ..." once every cell is dealt.
    static QString previewText(const Round& round);

private:
    // Refreshed after every tick of the watch too: only what changed costs anything.
    const Round& round_;
    std::array<QWidget*, 9> tiles_{};  // Panel1 .. Panel9
    std::array<int, 9> namedSlots_{};  // the slot each tile's name says; 0 before the first
    QWidget* preview_ = nullptr;
    std::optional<std::array<Colour, 9>> describedFills_;  // none until first described
    std::array<TextLabel*, 3> counters_{};  // Label1, Label2, Label3
    std::array<QString, 3> announced_;      // their captions as last announced
};
