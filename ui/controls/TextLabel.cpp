// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Labels in Liberation Sans Bold, the metric match of Arial, white; numbers from the digit strips.
#include "controls/TextLabel.h"

#include <QPainter>

#include "controls/LabelFont.h"

TextLabel::TextLabel(QWidget* parent, const QRect& box, int pixelSize, const QString& caption, int scale)
    : Control(parent), caption_(caption), digits_(DigitStrip::load(pixelSize * scale)), scale_(scale)
{
    setGeometry(box);
    setFont(LabelFont::face(pixelSize));
}

void TextLabel::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void TextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.save();
    if (scale_ != 1) {
        // The strip's glyphs are device pixels: drawn 1:1 at the scale, smoothed where it differs.
        painter.scale(1.0 / scale_, 1.0 / scale_);
        if (!qFuzzyCompare(devicePixelRatioF(), qreal(scale_)))
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    const bool drawn = digits_.draw(painter, QRect(rect().topLeft() * scale_, rect().size() * scale_), caption_);
    painter.restore();
    if (drawn)
        return;
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, caption_);
}
