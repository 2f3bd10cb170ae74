// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
#include "BoxCatcher.h"

#include "failures/FailureBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>

// Every 5 ms while an event loop runs, including the one a modal box runs itself, the timer looks
// for a message box. It starts in the constructor, so boxes the test provokes afterwards get
// answered.
BoxCatcher::BoxCatcher()
{
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
    poll_.start();
}

void BoxCatcher::look()
{
    // Only a visible QMessageBox that is the active modal widget is recorded; any other modal
    // window is left alone.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    const QRect screen = box->screen()->availableGeometry();
    const QSize frame = box->frameGeometry().size();
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // The text is whole when the label is at least as wide as its minimum size hint, tall enough
    // for its wrapped text at its width, and lies inside the box.
    const bool textWhole = label != nullptr && label->minimumSizeHint().width() <= label->width() &&
                           (!label->wordWrap() || label->heightForWidth(label->width()) <= label->height()) &&
                           box->rect().contains(label->geometry());
    // The places where a long word may break take no room: the text is the message as shown.
    seen_.push_back({box->windowTitle(), QString(box->text()).remove(ZeroWidthSpace), box->icon(),
                     box->standardButtons(), box->windowModality(), box->textFormat(),
                     frame.width() <= screen.width() && frame.height() <= screen.height(), textWhole});
    // Pressing OK closes the box, so the next tick does not record it a second time.
    box->button(QMessageBox::Ok)->click();
}
