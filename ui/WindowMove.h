// The window system's interactive move of a window, started by a left-button press as a press on a
// title bar would start it.
#pragma once
#include <QPointF>

class QWindow;

class WindowMove {
public:
    // Asks the window system to move `window` with the pointer from the press at `pressedAt` (in the
    // window's coordinates) until the left button is released. Returns false when the window system
    // offers no such move or the button is already up again; the caller then moves the window.
    static bool start(QWindow* window, QPointF pressedAt);
    // Calls off a move asked for whose button release reached the window instead of the window
    // system, so that the window does not go on following a pointer with no button held.
    static void cancel(QWindow* window);
};
