// The skin control: the skin picture under everything. A left-button press on it moves the window:
// the window system's move from the press's place where it offers one, otherwise the window follows
// the pointer or finger until it is released. It raises no click.
#pragma once
#include <QPoint>
#include <QPointF>
#include <QRegion>

#include "controls/PictureBox.h"

class SkinControl : public PictureBox {
    Q_OBJECT
public:
    SkinControl(QWidget* parent, const QImage& skin);

    // Draws only inside `shape`, for window systems where the window's shape does not clip what
    // is shown (the window is then see-through outside the shape).
    void clipTo(const QRegion& shape) { clip_ = shape; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Moves the window by the pointer's way from the press, on the screen.
    void follow(QPointF pointer);

    QRegion clip_;
    bool movingBySystem_ = false;  // the window manager was asked to move the window
    bool movingByHand_ = false;
    QPointF pressedAt_;     // the pointer on the screen at the press
    QPoint windowAtPress_;  // the window's place then
};
