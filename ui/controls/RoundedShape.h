// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A rounded-rectangle shape: a fill and a 1-pixel outline with rounded corners whose corner
// ellipse is a quarter of the shorter side, and optionally a picture in its middle. The square
// variant is drawn as a square of the shorter side, centred in the box.
#pragma once
#include <QColor>
#include <QImage>

#include "controls/Control.h"

class RoundedShape : public Control {
    Q_OBJECT
public:
    enum class Kind { RoundRect, RoundSquare };

    RoundedShape(QWidget* parent, const QRect& box, Kind kind, QColor fill, QColor outline);

    QColor fill() const { return fill_; }
    // Repaints only when the colour changes.
    void setFill(QColor fill);
    // A picture drawn over the fill in the middle of the box (halves rounded down), or none for a
    // null picture: a preview cell's mark. Repaints only when it changes.
    void setMark(const QImage& mark);
    const QImage& mark() const { return mark_; }

    // The outline's bounds inside the box and the corner ellipse's width and height.
    QRect outlineRect() const;
    int cornerEllipse() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor fill_;
    QColor outline_;
    QImage mark_;
};
