// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Work that can wait until the window is on screen, done once after its first paint: the desktop's
// larger icon sizes, and giving back the start-up's freed memory and the resources copied out.
#pragma once
#include <QObject>

class QWidget;

class AfterFirstFrame : public QObject {
public:
    // Watches `window`'s paints until the first.
    explicit AfterFirstFrame(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run();

    QWidget& window_;
};
