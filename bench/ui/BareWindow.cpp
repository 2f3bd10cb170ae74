// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The floor under the game's start-up and memory figures: an empty Qt 6 window of the game's size,
// title and frame, shown as the game shows its own, with nothing drawn, loaded or played.
#include <QApplication>
#include <QWidget>

#include "Layout.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Tavlo"));
    window.setFixedSize(Layout::WindowWidth, Layout::WindowHeight);
    window.show();
    return QApplication::exec();
}
