// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Setting the shape where each window system takes it.
#include "desktop/WindowShape.h"

#include <QFile>
#include <QGuiApplication>
#include <QWidget>
#include <dlfcn.h>
#include <optional>
#include <stdexcept>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "pictures/ShapeRegion.h"
#include "desktop/SkinControl.h"
#include "desktop/X11Connection.h"

namespace {

std::optional<QRegion> storedShape(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open " + path.toStdString());
    const auto rects = ShapeRegion::parse(file.readAll());
    if (!rects)
        return std::nullopt;
    return ShapeRegion::toRegion(*rects);
}

// Qt's X platform has loaded libxcb-shape already; the game finds its request there, at 2x only,
// rather than linking it: linked, the library would be loaded before Qt's and dynamically linked
// before the first frame at 1x too.
using ShapeRectangles = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_shape_op_t, xcb_shape_kind_t, std::uint8_t,
                                              xcb_window_t, std::int16_t, std::int16_t, std::uint32_t,
                                              const xcb_rectangle_t*);

ShapeRectangles shapeRectangles()
{
    void* library = dlopen("libxcb-shape.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return library ? reinterpret_cast<ShapeRectangles>(dlsym(library, "xcb_shape_rectangles")) : nullptr;
}

void setXShape(QWidget& window, const QRegion& devicePixels)
{
    xcb_connection_t* c = x11Connection();
    const ShapeRectangles setShape = shapeRectangles();
    if (!c || !setShape)
        return;
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& r : devicePixels)
        rects.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                         static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height())});
    setShape(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED,
             static_cast<xcb_window_t>(window.winId()), 0, 0, static_cast<std::uint32_t>(rects.size()), rects.data());
    xcb_flush(c);
}

}  // namespace

void WindowShape::apply(QWidget& window, SkinControl& skin, int pictureScale)
{
    const std::optional<QRegion> shape = storedShape(QStringLiteral(":/pictures/shape.rgn"));
    if (!shape)
        return;
    window.setMask(*shape);
    // Outside the shape the window is see-through as well: a Wayland compositor takes the shape
    // for input only, and KWin draws an X window through XWayland whole, shape or not, so the
    // corners would show whatever its buffer last held there, trails of earlier places after a move.
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.setAutoFillBackground(false);
    if (pictureScale == 1)
        skin.clipTo(*shape);
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    if (pictureScale > 1 && qFuzzyCompare(window.devicePixelRatioF(), qreal(pictureScale)))
        if (const auto fine = storedShape(QStringLiteral(":/pictures/2x/shape.rgn")))
            setXShape(window, *fine);
}
