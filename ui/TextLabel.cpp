// Labels in Liberation Sans Bold, the metric match of Arial, white; numbers from the digit strips.
#include "TextLabel.h"

#include <QPainter>

#include "LabelFont.h"

TextLabel::TextLabel(QWidget* parent, const QRect& box, int pixelSize, const QString& caption)
    : Control(parent), caption_(caption), digits_(DigitStrip::load(pixelSize))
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
    if (digits_.draw(painter, rect(), caption_))
        return;
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, caption_);
}
