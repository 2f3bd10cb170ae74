// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The window system's interactive move of a window, started by a left-button press as a press on a
// title bar would start it.
#pragma once
#include <QPointF>
#include <QStringView>

class QWindow;

class WindowMove {
public:
    // Whether the game moves the window for a finger on a touch screen itself, on Qt's platform
    // `platform`: on X, where a window manager moves a window only while it sees a mouse button
    // held and a finger holds none, so it would end the move at once; and where there is no window
    // system to ask (Qt's offscreen platform). Wayland compositors move a window by touch as by mouse.
    static bool gameMovesForFinger(QStringView platform);
    // Asks the window system to move `window` with the pointer from the press at `pressedAt` (in the
    // window's coordinates) until the left button is released. Returns false when the window system
    // offers no such move or the button is already up again; the caller then moves the window.
    static bool start(QWindow* window, QPointF pressedAt);
    // Calls off a move asked for whose button release reached the window instead of the window
    // system, so that the window does not go on following a pointer with no button held.
    static void cancel(QWindow* window);
};
