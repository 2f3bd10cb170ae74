// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A text label: one line in its own font, centred across the label and aligned to its top, with
// no background. Setting the caption it already shows changes nothing and repaints nothing.
#pragma once
#include <QString>

#include "controls/Control.h"
#include "controls/DigitStrip.h"

class TextLabel : public Control {
    Q_OBJECT
public:
    // `scale`: the picture set's; at 2 the numbers come from the strip of twice the size, drawn in
    // device pixels.
    TextLabel(QWidget* parent, const QRect& box, int pixelSize, const QString& caption, int scale = 1);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    DigitStrip digits_;  // numbers are drawn without the font database
    int scale_;
};
