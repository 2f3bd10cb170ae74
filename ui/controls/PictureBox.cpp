// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Picture drawing: the see-through colour is resolved once, when the picture is set.
#include "controls/PictureBox.h"

#include <QPainter>

namespace {

QImage withBottomLeftColourClear(const QImage& picture)
{
    // Converting to unpremultiplied ARGB32 lets pixels be compared by their stored colour; a null
    // picture is returned unchanged.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    // The alpha is forced to opaque on both sides, so a pixel matches the bottom-left pixel by its
    // RGB alone.
    const QRgb key = image.pixel(0, image.height() - 1) | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
    }
    // Matching pixels became 0, fully clear; the result is premultiplied for drawing.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, const QRect& box, const QImage& picture, Options options)
    : Control(parent), picture_(options.transparent ? withBottomLeftColourClear(picture) : picture),
      centred_(options.centred), transparent_(options.transparent)
{
    // With auto-size the box takes the picture's device-independent size: a 100x60 picture of
    // ratio 2 makes a 50x30 box.
    setGeometry(options.autoSize ? QRect(box.topLeft(), picture.deviceIndependentSize().toSize()) : box);
}

QPoint PictureBox::pictureOffset() const
{
    if (!centred_)
        return {0, 0};
    // Halves rounded down, also when the picture is larger than the box.
    auto half = [](int d) { return d >= 0 ? d / 2 : -((-d + 1) / 2); };
    const QSize size = picture_.deviceIndependentSize().toSize();
    return {half(width() - size.width()), half(height() - size.height())};
}

void PictureBox::setPicture(const QImage& picture)
{
    // The new picture gets the same see-through treatment as the first; the box's place and size
    // stay as they were.
    picture_ = transparent_ ? withBottomLeftColourClear(picture) : picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    smoothWhereScaled(painter, picture_);
    painter.drawImage(pictureOffset(), picture_);
}
