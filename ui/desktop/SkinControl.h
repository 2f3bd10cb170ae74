// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The skin control: the skin picture under everything. A left-button press on it moves the window:
// the window system's move from the press's place where it offers one, otherwise the window follows
// the pointer until it is released. Where the game moves the window for a finger (on X), the skin
// takes a touch screen's touches itself and the window follows the finger. It raises no click.
#pragma once
#include <QPoint>
#include <QPointF>
#include <QRegion>

#include "controls/PictureBox.h"

class QTouchEvent;

class SkinControl : public PictureBox {
    Q_OBJECT
public:
    SkinControl(QWidget* parent, const QImage& skin);

    // Draws only inside `shape`, for window systems where the window's shape does not clip what
    // is shown (the window is then see-through outside the shape).
    void clipTo(const QRegion& shape) { clip_ = shape; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void touch(QTouchEvent& event);
    // Starts the game's own move from the pointer or finger at `pointer`, on the screen.
    void holdAt(QPointF pointer);
    // Moves the window by the pointer's way from the press, on the screen.
    void follow(QPointF pointer);

    QRegion clip_;
    bool movingBySystem_ = false;  // the window manager was asked to move the window
    bool movingByHand_ = false;
    int finger_ = -1;       // the touch point that moves the window
    QPointF pressedAt_;     // the pointer on the screen at the press
    QPoint windowAtPress_;  // the window's place then
};
