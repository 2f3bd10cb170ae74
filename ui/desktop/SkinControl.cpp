// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Dragging the window by its skin.
#include "desktop/SkinControl.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWindow>

#include "Layout.h"
#include "desktop/WindowMove.h"

SkinControl::SkinControl(QWidget* parent, const QImage& skin) : PictureBox(parent, Layout::Skin, skin, {})
{
    // Elsewhere Qt makes a mouse press of the finger, and the window system moves the window.
    setAttribute(Qt::WA_AcceptTouchEvents, WindowMove::gameMovesForFinger(QGuiApplication::platformName()));
}

bool SkinControl::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touch(static_cast<QTouchEvent&>(*event));
        return event->isAccepted();
    default:
        return PictureBox::event(event);
    }
}

void SkinControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!clip_.isEmpty())
        painter.setClipRegion(clip_);
    smoothWhereScaled(painter, drawnPicture());
    painter.drawImage(pictureOffset(), drawnPicture());
}

// The finger's way is read from its motions alone. A lifted finger has no place of its own: the
// device reports none, and X gives the end of the touch the finger's last place within the window,
// which XWayland adds to where the window stands by then. The game has moved the window since
// that last place was measured, so the end would carry the finger's last step a second time.
void SkinControl::touch(QTouchEvent& event)
{
    // A touch pad drives the pointer, which the mouse's handlers follow.
    if (event.device()->type() != QInputDevice::DeviceType::TouchScreen) {
        event.ignore();
        return;
    }
    event.accept();
    if (event.type() == QEvent::TouchBegin) {
        const QEventPoint& first = event.points().front();
        finger_ = first.id();
        holdAt(first.globalPosition());
        return;
    }
    const QEventPoint* finger = event.pointById(finger_);
    if (event.type() == QEvent::TouchCancel || !finger || finger->state() == QEventPoint::State::Released) {
        movingByHand_ = false;
        finger_ = -1;
    } else if (movingByHand_ && finger->state() == QEventPoint::State::Updated) {
        follow(finger->globalPosition());
    }
}

void SkinControl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    QWindow* handle = window()->windowHandle();
    movingBySystem_ = handle && WindowMove::start(handle, event->scenePosition());
    // No window manager to do it, or the button is already up: the window follows the pointer's
    // motion until the release.
    if (!movingBySystem_)
        holdAt(event->globalPosition());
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

void SkinControl::holdAt(QPointF pointer)
{
    movingByHand_ = true;
    pressedAt_ = pointer;
    windowAtPress_ = window()->pos();
}

// Only the press's two places count, never where the window is now: the window system reports
// each move back a moment later, and a position read meanwhile would be an older one.
void SkinControl::follow(QPointF pointer)
{
    window()->move(windowAtPress_ + (pointer - pressedAt_).toPoint());
}
