// Dragging the window by its skin.
#include "SkinControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "Layout.h"
#include "WindowMove.h"

SkinControl::SkinControl(QWidget* parent, const QImage& skin) : PictureBox(parent, Layout::CoolForm1, skin, {}) {}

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
    movingBySystem_ = handle && WindowMove::start(handle, event->scenePosition());
    if (movingBySystem_)
        return;
    // No window manager to do it, or the button is already up: move the window ourselves with
    // the pointer's motion until the release.
    movingByHand_ = true;
    grabOffset_ = event->globalPosition().toPoint() - top->pos();
}

void SkinControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (movingByHand_ && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - grabOffset_);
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
