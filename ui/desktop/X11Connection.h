// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The X server's connection Qt holds, or null where there is none: on Wayland, and on Qt's offscreen
// platform, which offers the X interface without a connection. Every X request of the window goes
// through here, so none is sent on a null connection.
#pragma once
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

inline xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A reply of the server, which xcb allocates with malloc.
struct X11ReplyFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T> using X11Reply = std::unique_ptr<T, X11ReplyFree>;

// The atom of `name`, made if the server has none yet; XCB_ATOM_NONE where the server does not answer.
inline xcb_atom_t x11Atom(xcb_connection_t* c, const char* name)
{
    const X11Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}
