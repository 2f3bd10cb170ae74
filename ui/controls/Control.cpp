// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Click detection shared by every control of the window.
#include "controls/Control.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

Control::Control(QWidget* parent) : QWidget(parent) {}

void Control::smoothWhereScaled(QPainter& painter, const QImage& picture)
{
    if (!qFuzzyCompare(painter.device()->devicePixelRatioF(), picture.devicePixelRatio()))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void Control::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    event->accept();
}

// The second press of a double click is a press like any other.
void Control::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void Control::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !leftPressed_)
        return;
    leftPressed_ = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

bool Control::reachable() const
{
    if (!isVisible())
        return false;
    QWidget* form = window();
    const QWidget* top = form->childAt(mapTo(form, rect().center()));
    return top == this || isAncestorOf(top);
}

void Control::press()
{
    if (reachable())
        emit clicked();
}
