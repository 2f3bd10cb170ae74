// The window system's interactive move of a window, started by a left-button press as a press on a
// title bar would start it.
#pragma once
#include <QPointF>
#include <QStringView>

class QMouseEvent;
class QWindow;

class WindowMove {
public:
    enum class Mover {
        WindowSystem,  // the window system's interactive move (start below)
        Game,          // the game moves the window with the press's own motion
    };
    // Who moves the window for a left press on Qt's platform `platform`. An X window manager moves
    // a window only while it sees a mouse button held, and a finger holds none: it ends the move
    // at once. So on X a press that Qt made from a touch screen's touch is moved by the game;
    // Wayland compositors move a window by touch as by mouse.
    static Mover moverFor(QStringView platform, const QMouseEvent& press);
    // Asks the window system to move `window` with the pointer from the press at `pressedAt` (in the
    // window's coordinates) until the left button is released. Returns false when the window system
    // offers no such move or the button is already up again; the caller then moves the window.
    static bool start(QWindow* window, QPointF pressedAt);
    // Calls off a move asked for whose button release reached the window instead of the window
    // system, so that the window does not go on following a pointer with no button held.
    static void cancel(QWindow* window);
};
