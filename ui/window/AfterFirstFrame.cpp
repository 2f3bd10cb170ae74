// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The window's late icon sizes and the memory given back, after its first frame.
#include "window/AfterFirstFrame.h"

#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <malloc.h>

#include "Layout.h"
#include "pictures/ResourcePages.h"

AfterFirstFrame::AfterFirstFrame(QWidget& window) : window_(window)
{
    window_.installEventFilter(this);
}

bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Paint) {
        window_.removeEventFilter(this);
        QTimer::singleShot(0, this, &AfterFirstFrame::run);
    }
    return false;
}

void AfterFirstFrame::run()
{
    // Decoding the larger pictures is slow, and until a taskbar or switcher shows the window the
    // icon file's own sizes serve.
    QIcon icon = window_.windowIcon();
    for (int size : Layout::IconSizes)
        if (!icon.availableSizes().contains(QSize(size, size)))
            icon.addFile(QStringLiteral(":/pictures/tavlo-%1.png").arg(size), QSize(size, size));
    window_.setWindowIcon(icon);
    // The decoders' and the sound set-up's buffers are freed by now, but the C library keeps the
    // freed pages until it is told to give them back.
    malloc_trim(0);
    // The clips are in the sound's memory by now, and the icon's sizes, the digit strips and the
    // shape in the window's: what they came from is not read again. So is the 2x set, which Qt 6.4
    // copies to set its pixel ratio (at 1x it is never read). Given back here rather than as
    // they are copied, where it cost the start-up time. The 1x set stays: the window draws straight
    // from it.
    ResourcePages::release(QStringLiteral(":/pictures"));
    ResourcePages::release(QStringLiteral(":/pictures/2x"));
    // The languages' own 2x pictures: only the player's have been read.
    for (const QString& language : QDir(QStringLiteral(":/pictures/2x")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ResourcePages::release(QStringLiteral(":/pictures/2x/") + language);
    ResourcePages::release(QStringLiteral(":/clips"));
}
