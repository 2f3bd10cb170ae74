// The X server's connection Qt holds, or null where there is none: on Wayland, and on Qt's offscreen
// platform, which offers the X interface without a connection. Every X request of the window goes
// through here, so none is sent on a null connection.
#pragma once
#include <QGuiApplication>
#include <xcb/xcb.h>

inline xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
