// Setting the desktop id where each window system looks for it.
#include "desktop/DesktopIdentity.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

#include "desktop/X11Connection.h"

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
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr),
        &std::free);
    QByteArray value;
    if (reply && reply->format == 8) {
        const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
        value = QByteArray(text, qstrnlen(text, static_cast<uint>(xcb_get_property_value_length(reply.get()))));
    }
    if (value.isEmpty())
        value = "tavlo";
    value += '\0';
    value += Id;
    value += '\0';
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(value.size()), value.constData());
    xcb_flush(c);
}
