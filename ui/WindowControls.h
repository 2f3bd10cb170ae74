// The controls of the window that the keyboard and the screen-reader code act on, as the window
// built them; the window owns them. Named as in the layout.
#pragma once
#include <array>

class Control;
class TextLabel;

struct WindowControls {
    Control* Image11 = nullptr;       // the preview's frame, standing for the preview
    Control* Image13 = nullptr;       // the small close button
    Control* Image14 = nullptr;       // minimise
    Control* Image15 = nullptr;       // new game
    Control* Image16 = nullptr;       // help
    Control* Image18 = nullptr;       // exit
    TextLabel* Label1 = nullptr;      // moves
    TextLabel* Label3 = nullptr;      // best score
    Control* Panel10 = nullptr;       // the board
    std::array<Control*, 9> tiles{};  // Panel1 .. Panel9
    Control* Panel11 = nullptr;       // the victory overlay
    TextLabel* Label2 = nullptr;      // the winning moves
    Control* Image20 = nullptr;       // the victory's close button: a new game
    Control* Panel12 = nullptr;       // the help overlay
    Control* Image22 = nullptr;       // the instructions
    Control* Image23 = nullptr;       // the help's close button
};
