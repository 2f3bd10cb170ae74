// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Setting the desktop id where each window system looks for it.
#include "desktop/DesktopIdentity.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <xcb/xcb.h>

#include "desktop/X11Connection.h"

namespace {

void setText(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const QByteArray& value)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, type, 8, static_cast<std::uint32_t>(value.size()),
                        value.constData());
}

}  // namespace

void DesktopIdentity::claimForApplication()
{
    QGuiApplication::setDesktopFileName(QLatin1String(Id));
}

void DesktopIdentity::claimForWindow(QWidget& window)
{
    xcb_connection_t* c = x11Connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // WM_CLASS is two strings, each ending in a zero byte: the instance, then the class.
    const X11Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr));
    QByteArray windowClass;
    if (reply && reply->format == 8) {
        const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
        windowClass = QByteArray(text, qstrnlen(text, static_cast<uint>(xcb_get_property_value_length(reply.get()))));
    }
    if (windowClass.isEmpty())
        windowClass = "tavlo";
    windowClass += '\0';
    windowClass += Id;
    windowClass += '\0';
    setText(c, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, windowClass);
    // KWin matches a window with its entry by the first, GNOME Shell and others by the second;
    // both are read when the window is first managed.
    const xcb_atom_t utf8 = x11Atom(c, "UTF8_STRING");
    const QByteArray entry(Id);
    for (const char* name : {"_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID"})
        setText(c, id, x11Atom(c, name), utf8, entry);
    xcb_flush(c);
}
