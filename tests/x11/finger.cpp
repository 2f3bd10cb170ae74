// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A finger on the game's window for the window tests. Xvfb has no touch screen and xdotool makes
// no touches, so this program builds the game's window as the game does, silent, shows it where
// the game shows it, and hands Qt the touches the test asks for on the socket whose number is its
// one argument: lines "press X Y", "move X Y", "release X Y" in screen pixels. Qt takes them as it
// takes a touch screen's from the X server; "done" answers each once Qt has delivered it.
#include <QApplication>
#include <QPointingDevice>
#include <QScreen>
#include <QSocketNotifier>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <unistd.h>

#include "settings/Settings.h"
#include "window/GameWindow.h"
#include "desktop/WindowPlacement.h"

namespace {

// Hands Qt one touch command; false for a line that is none.
bool touch(GameWindow& form, QPointingDevice* finger, const std::string& line)
{
    std::istringstream in(line);
    std::string action;
    int x = 0, y = 0;
    if (!(in >> action >> x >> y))
        return false;
    // Qt maps the point back to the screen through the same window position: the touch lands at
    // (x, y) on the screen wherever Qt believes the window is meanwhile.
    const QPoint at = form.mapFromGlobal(QPoint(x, y));
    auto sequence = QTest::touchEvent(&form, finger);
    if (action == "press")
        sequence.press(0, at, &form);
    else if (action == "move")
        sequence.move(0, at, &form);
    else if (action == "release")
        sequence.release(0, at, &form);
    else
        return false;
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    const int socket = std::atoi(argv[1]);
    QApplication app(argc, argv);
    GameWindow form(QStringLiteral("settings"), RunOptions{.music = false, .effects = false, .marks = {}});
    const QScreen* screen = QGuiApplication::primaryScreen();
    form.move(WindowPlacement::firstPlace(screen->geometry(), screen->availableGeometry()));
    form.show();
    QPointingDevice* finger = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);

    std::string pending;
    QSocketNotifier commands(socket, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = read(socket, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::exit(0);
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            const char* answer = touch(form, finger, line) ? "done\n" : "unknown\n";
            if (write(socket, answer, std::strlen(answer)) < 0)
                QCoreApplication::exit(1);
        }
    });
    return QApplication::exec();
}
