// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Rounded shapes, drawn crisp (no smoothing) so outline and fill keep their exact colours.
#include "controls/RoundedShape.h"

#include <QPainter>
#include <algorithm>

RoundedShape::RoundedShape(QWidget* parent, const QRect& box, Kind kind, QColor fill, QColor outline)
    : Control(parent), kind_(kind), fill_(fill), outline_(outline)
{
    setGeometry(box);
}

void RoundedShape::setFill(QColor fill)
{
    if (fill == fill_)
        return;
    fill_ = fill;
    update();
}

void RoundedShape::setMark(const QImage& mark)
{
    // Copies of one picture share its key; a null picture's key is 0.
    if (mark.cacheKey() == mark_.cacheKey())
        return;
    mark_ = mark;
    update();
}

QRect RoundedShape::outlineRect() const
{
    const int side = std::min(width(), height());
    if (kind_ == Kind::RoundRect)
        return rect();
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

int RoundedShape::cornerEllipse() const
{
    return std::min(width(), height()) / 4;
}

void RoundedShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(outline_, 1));
    painter.setBrush(fill_);
    // A 1-pixel pen centred on the half-pixel line keeps the outline inside the box.
    const QRectF r = QRectF(outlineRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = cornerEllipse() / 2.0;
    painter.drawRoundedRect(r, radius, radius);
    if (mark_.isNull())
        return;
    const QSize size = mark_.deviceIndependentSize().toSize();
    smoothWhereScaled(painter, mark_);
    painter.drawImage(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), mark_);
}
