// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The interactive move through the X window manager's _NET_WM_MOVERESIZE, elsewhere through Qt.
//
// Qt's own QWindow::startSystemMove() gives an X window manager the last pointer position Qt has
// read from the server, not the press being handled. When the game handles a press late, the
// pointer's later motion has been read already, so the manager starts the move from where the
// pointer is by then: the window falls behind the pointer by whatever the pointer travelled
// meanwhile, and does not move at all when that was the whole drag. Here the request carries the
// press's own place.
#include "desktop/WindowMove.h"

#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <xcb/xcb.h>

#include "desktop/X11Connection.h"

namespace {

constexpr std::uint32_t MoveDirection = 8;     // _NET_WM_MOVERESIZE_MOVE
constexpr std::uint32_t CancelDirection = 11;  // _NET_WM_MOVERESIZE_CANCEL
constexpr std::uint32_t LeftButton = 1;
constexpr std::uint32_t FromApplication = 1;  // the request comes from a normal application

// Whether the window manager lists the feature in the root window's _NET_SUPPORTED.
bool managerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t feature)
{
    const xcb_atom_t supported = x11Atom(c, "_NET_SUPPORTED");
    if (feature == XCB_ATOM_NONE || supported == XCB_ATOM_NONE)
        return false;
    const X11Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* end = atoms + xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, end, feature) != end;
}

void sendMoveResize(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, xcb_atom_t moveResize, std::int32_t x,
                    std::int32_t y, std::uint32_t direction)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = moveResize;
    message.data.data32[0] = static_cast<std::uint32_t>(x);
    message.data.data32[1] = static_cast<std::uint32_t>(y);
    message.data.data32[2] = direction;
    message.data.data32[3] = LeftButton;
    message.data.data32[4] = FromApplication;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

}  // namespace

bool WindowMove::gameMovesForFinger(QStringView platform)
{
    return !platform.startsWith(u"wayland");
}

bool WindowMove::start(QWindow* window, QPointF pressedAt)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return window->startSystemMove();
    const auto id = static_cast<xcb_window_t>(window->winId());
    // One question gives the root window, where the window is on it now, and whether the button
    // is still held: a manager's move started after the release would follow a pointer with no
    // button held until the next click.
    const X11Reply<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(c, xcb_query_pointer(c, id), nullptr));
    if (!pointer || !(pointer->mask & XCB_BUTTON_MASK_1))
        return false;
    const xcb_atom_t moveResize = x11Atom(c, "_NET_WM_MOVERESIZE");
    if (!managerSupports(c, pointer->root, moveResize))
        return false;
    const qreal scale = window->devicePixelRatio();
    const auto x = static_cast<std::int32_t>(pointer->root_x - pointer->win_x + std::lround(pressedAt.x() * scale));
    const auto y = static_cast<std::int32_t>(pointer->root_y - pointer->win_y + std::lround(pressedAt.y() * scale));
    // The press's implicit grab goes, or the manager could not take the pointer.
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    sendMoveResize(c, pointer->root, id, moveResize, x, y, MoveDirection);
    return true;
}

void WindowMove::cancel(QWindow* window)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const X11Reply<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(c, xcb_query_pointer(c, id), nullptr));
    if (pointer)
        sendMoveResize(c, pointer->root, id, x11Atom(c, "_NET_WM_MOVERESIZE"), 0, 0, CancelDirection);
}
