// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The keyboard's focus mark.
#include "access/FocusMark.h"

#include <QPainter>

#include "Layout.h"

// Stays hidden until follow() is given a target.
FocusMark::FocusMark(QWidget* form) : QWidget(form)
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusMark::follow(QWidget* target)
{
    if (target == nullptr) {
        hide();
        return;
    }
    // The widget extends this far past each side of the target. The ring fills the outer
    // FocusMarkWidth pixels and leaves FocusMarkGap pixels clear next to the target.
    const int outside = Layout::FocusMarkGap + Layout::FocusMarkWidth;
    // The target's position is mapped into the parent's coordinates. mapTo needs the parent to be
    // one of the target's ancestors.
    const QRect box(target->mapTo(parentWidget(), QPoint(0, 0)), target->size());
    setGeometry(box.adjusted(-outside, -outside, outside, outside));
    // Raised so that it is drawn above its siblings.
    raise();
    show();
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = Layout::FocusMarkWidth;
    const QColor colour = QColor::fromRgb(Layout::FocusMarkColour);
    const QRect r = rect();
    // Four full-length bars form the ring, overlapping at the corners.
    painter.fillRect(QRect(0, 0, r.width(), w), colour);
    painter.fillRect(QRect(0, r.height() - w, r.width(), w), colour);
    painter.fillRect(QRect(0, 0, w, r.height()), colour);
    painter.fillRect(QRect(r.width() - w, 0, w, r.height()), colour);
}
