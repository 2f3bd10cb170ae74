// Dragging the window by its skin.
#include "desktop/SkinControl.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "Layout.h"
#include "desktop/WindowMove.h"

SkinControl::SkinControl(QWidget* parent, const QImage& skin) : PictureBox(parent, Layout::Skin, skin, {}) {}

void SkinControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!clip_.isEmpty())
        painter.setClipRegion(clip_);
    smoothWhereScaled(painter, drawnPicture());
    painter.drawImage(pictureOffset(), drawnPicture());
}

void SkinControl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    QWidget* top = window();
    QWindow* handle = top->windowHandle();
    movingBySystem_ =
        handle && WindowMove::moverFor(QGuiApplication::platformName(), *event) == WindowMove::Mover::WindowSystem &&
        WindowMove::start(handle, event->scenePosition());
    if (movingBySystem_)
        return;
    // A touch on X, no window manager to do it, or the button is already up: the window follows
    // the pointer's motion until the release.
    movingByHand_ = true;
    pressedAt_ = event->globalPosition();
    windowAtPress_ = top->pos();
}

void SkinControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (movingByHand_ && (event->buttons() & Qt::LeftButton))
        follow(event->globalPosition());
}

void SkinControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    movingByHand_ = false;
    // The window manager takes the release while it moves the window; one that reaches us came
    // before the manager took the pointer.
    if (movingBySystem_ && window()->windowHandle())
        WindowMove::cancel(window()->windowHandle());
    movingBySystem_ = false;
}

// Only the press's two places count, never where the window is now: the window system reports
// each move back a moment later, and a position read meanwhile would be an older one.
void SkinControl::follow(QPointF pointer)
{
    window()->move(windowAtPress_ + (pointer - pressedAt_).toPoint());
}
